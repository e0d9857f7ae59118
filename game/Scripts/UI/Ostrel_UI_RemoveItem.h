#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"
#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"
#include "game/Scripts/Ostrel.h"

/// Takes whatever the cart holds of one type out of it.
class Ostrel_UI_RemoveItem : public AOstrel_Component {
    COMPONENT(Ostrel_UI_RemoveItem, AOstrel_Component)
public:
    Ostrel_CartItem item;  ///< only its type matters

    /// Bind it to a button, ahead of any widget that changes the vehicle.
    void OnPointerClick() {
        if (auto* garage = Ostrel_MainMenuManager::Instance()) return garage->RemoveItemFromCart(item);
        Ostrel::DebugLogWarning("Ostrel_MainMenuManager.Instance is null! Cannot remove item from cart.");
    }

    FIELDS(item)
};
