#pragma once

#include "vehicle/Scripts/Customization/Motra_CustomizationData.h"
#include "vehicle/Scripts/Interface/IMotra_LoadoutComponent.h"

/// All that has been done to one vehicle. An index of -1 is none, or the vehicle's own.
struct Motra_CustomizationLoadout final : IMotra_LoadoutComponent {
    /// The paint that leaves the vehicle its own colours.
    static constexpr Color kUnpainted{1, 1, 1, 0};

    Color paint = kUnpainted;
    int spoiler = -1, siren = -1, wheel = -1;
    int engineLevel = 0, handlingLevel = 0, brakeLevel = 0, speedLevel = 0;  ///< 0..5
    int decalIndexFront = -1, decalIndexBack = -1, decalIndexLeft = -1, decalIndexRight = -1;
    int neonIndex = -1;
    Motra_CustomizationData customizationData;

    /// By location: front, back, left, right.
    std::array<int, 4> Decals() const { return {decalIndexFront, decalIndexBack, decalIndexLeft, decalIndexRight}; }
    void SetDecals(const std::array<int, 4>& indices);

    bool HasChanges(const Motra_CustomizationLoadout* other) const;
    /// Takes in one manager's part. Any other component, or none, changes nothing.
    void UpdateLoadout(const Component* component) override;

    FIELDS(paint, spoiler, siren, wheel, engineLevel, handlingLevel, brakeLevel, speedLevel, decalIndexFront,
           decalIndexBack, decalIndexLeft, decalIndexRight, neonIndex, customizationData)
};
