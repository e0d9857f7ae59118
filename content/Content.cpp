#include "content/Content.h"

#include "content/cars/CarGallery.h"
#include "content/cars/CarModel.h"
#include "content/city/CityScene.h"
#include "content/game/GameManagers.h"
#include "content/sound/Sounds.h"
#include "content/ui/WidgetGallery.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "online/client/Network.h"

namespace {

/// The order gives each scene its index.
void RegisterScenes() {
    Scenes::Add("Empty", [] {});
    Scenes::Add("Ostrel_City", [] { BuildCityScene(TimeOfDay::Day); });
    Scenes::Add("Ostrel_CityNight", [] { BuildCityScene(TimeOfDay::Night); });
    Scenes::Add("CarGallery", BuildCarGallery);
    Scenes::Add("WidgetGallery", BuildWidgetGallery);
}

void RegisterOnlineSettings(const LaunchOptions& options) {
    Resources::AddData<NetSettings>("online");
    if (const auto settings = Resources::Load<NetSettings>("online")) Net().settings = settings;
    if (!options.server.empty()) Net().settings->server = options.server;
}

}  // namespace

void RegisterContent(const LaunchOptions& options) {
    RegisterOnlineSettings(options);
    RegisterSounds();
    AddCarShapes();
    RegisterGameData();
    RegisterCity();
    RegisterScenes();
}

SceneObject* FindPlayer() { return nullptr; }
