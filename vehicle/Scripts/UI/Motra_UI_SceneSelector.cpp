/*
 * Turns the chosen demo scene into a path from the scene list asset, and on a click asks the demo
 * object to load it. An empty path stands for no scene, and a click then does nothing, as it does
 * without a demo object.
 */
#include "vehicle/Scripts/UI/Motra_UI_SceneSelector.h"

#include "vehicle/Data/Motra_DemoScenes.h"
#include "vehicle/Scripts/Demo/Motra_DemoAIO.h"

std::string Motra_UI_SceneSelector::ScenePath() const {
    const Shared<Motra_DemoScenes> list = Motra_DemoScenes::Instance();
    if (!list) return "";
    using enum DemoScene;
    switch (demoScene) {
        case AIO: return list->path_city_AIO;
        case City: return list->path_demo_City;
        case CitySelectVehicle: return list->path_demo_CarSelection;
        case Damage: return list->path_demo_Damage;
        case Transport: return list->path_demo_Transport;
        case Blank: return list->path_demo_BlankMobile;
        case BlankAPI: return list->path_demo_APIBlank;
        case BlankCustomization: return list->path_demo_Customization;
        case BlankOverrideInputs: return list->path_demo_OverrideInputs;
        case CityTraffic: return list->path_demo_CityWithTraffic;
        case CityAI: return list->path_demo_CityWithAI;
        // The online scenes and those for entering and leaving a vehicle end up here.
        default: return "";
    }
}

void Motra_UI_SceneSelector::OnClick() {
    const std::string path = ScenePath();
    if (Motra_DemoAIO::Instance && !path.empty()) Motra_DemoAIO::Instance->LoadScene(path);
}
