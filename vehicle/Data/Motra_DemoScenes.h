#pragma once

#include "engine/storage/Resources.h"

/// The scenes behind the buttons of the demo menu. The first is the menu's own.
struct Motra_DemoScenes : Asset {
    static Shared<Motra_DemoScenes> Instance() { return Resources::Load<Motra_DemoScenes>("Motra_DemoScenes"); }

    std::string path_city_AIO, path_demo_City, path_demo_CarSelection, path_demo_APIBlank, path_demo_BlankMobile;
    std::string path_demo_Damage, path_demo_Customization, path_demo_OverrideInputs, path_demo_Transport;
    std::string path_demo_CityWithTraffic, path_demo_CityWithAI;

    FIELDS(path_city_AIO, path_demo_City, path_demo_CarSelection, path_demo_APIBlank, path_demo_BlankMobile,
           path_demo_Damage, path_demo_Customization, path_demo_OverrideInputs, path_demo_Transport,
           path_demo_CityWithTraffic, path_demo_CityWithAI)
};
