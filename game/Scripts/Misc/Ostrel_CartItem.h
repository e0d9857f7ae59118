#pragma once

#include "engine/core/Fields.h"

/// Something that the garage sells for a vehicle.
struct Ostrel_CartItem {
    enum class CartItemType {
        Paint,
        Wheel,
        Spoiler,
        Decal,
        Neon,
        UpgradeEngine,
        UpgradeHandling,
        UpgradeSpeed,
        UpgradeBrake,
        Siren
    };

    CartItemType itemType = CartItemType::Paint;
    std::string saveKey;  ///< of the purchase; an upgrade's follows the vehicle's `saveFileName`
    std::string itemName;
    int price = 0;

    bool IsUpgrade() const { return itemType >= CartItemType::UpgradeEngine && itemType <= CartItemType::UpgradeBrake; }

    FIELDS(itemType, saveKey, itemName, price)
};
