#pragma once

#include "content/ui/Kit.h"
#include "vehicle/Scripts/UI/Motra_UI_DashboardButton.h"

namespace Dashboard {

using Switch = Motra_UI_DashboardButton::ButtonType;

/// Has a button of the kit work one of the vehicle's switches.
inline Motra_UI_DashboardButton& MakeSwitch(Button& button, Switch type) {
    return button.Object().Add<Motra_UI_DashboardButton>([&](auto& made) { made.buttonType = type; });
}

/// Rims the button while its switch is on.
inline void ShowState(Motra_UI_DashboardButton& button) {
    const float radius = button.Object().Get<Image>()->cornerRadius;
    Image& rim = Ui::AddImage(button, "On", Spot::Fill().Floating(), Theme::accent, radius);
    rim.ringWidth = 3;
    button.imageOn = &rim.Object();
    button.imageOn->SetActive(false);
}

}  // namespace Dashboard
