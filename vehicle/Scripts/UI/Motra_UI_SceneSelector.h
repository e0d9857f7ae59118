#pragma once

#include "vehicle/Scripts/Base/Motra_UIComponent.h"

/// A button of the demo menu.
class Motra_UI_SceneSelector : public Motra_UIComponent {
    COMPONENT(Motra_UI_SceneSelector, Motra_UIComponent)
public:
    // clang-format off
    enum class DemoScene {
        AIO, City, CitySelectVehicle, Damage, Transport, Blank, BlankAPI, BlankCustomization, BlankOverrideInputs,
        OnlineLobby, OnlineCity, CityEnterExitFPS, CityEnterExitTPS, BlankEnterExitFPS, BlankEnterExitTPS, CityTraffic,
        OnlineOther, CityAI
    };
    // clang-format on

    DemoScene demoScene = DemoScene::AIO;

    /// Empty for a scene that the demo does not have.
    std::string ScenePath() const;
    void OnClick();

    FIELDS(demoScene)
};
