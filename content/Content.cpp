/*
 * Puts together everything the game is made of: settings, layers, resources and scenes are
 * registered here at launch, by calls into each part of the content. Scenes are handed over as
 * functions, so nothing is built until one is asked for. The same code tells the engine which
 * vehicle belongs to the local player, whichever kind of scene is running.
 */
#include "content/Content.h"

#include "content/GameLayers.h"
#include "content/cars/CarGallery.h"
#include "content/cars/CarModel.h"
#include "content/city/CityScene.h"
#include "content/demo/Demo.h"
#include "content/game/GameManagers.h"
#include "content/game/Police.h"
#include "content/game/ReplayPanel.h"
#include "content/garage/Garage.h"
#include "content/minimap/Minimap.h"
#include "content/missions/Missions.h"
#include "content/props/Props.h"
#include "content/proving/Benches.h"
#include "content/proving/ProvingGround.h"
#include "content/rooms/Rooms.h"
#include "content/sound/Sounds.h"
#include "content/traffic/Traffic.h"
#include "content/traffic/TrafficDemo.h"
#include "content/ui/WidgetGallery.h"
#include "content/vehicles/Vehicles.h"
#include "engine/core/Services.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "engine/ui/TextField.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"
#include "online/server/Nicknames.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

/// The order gives each scene its index.
void RegisterScenes() {
    Scenes::Add("Ostrel_MainMenu", Garage::BuildScene);
    Scenes::Add("Ostrel_City", [] { BuildCityScene(TimeOfDay::Day); });
    Scenes::Add("Ostrel_CityNight", [] { BuildCityScene(TimeOfDay::Night); });
    Scenes::Add("ProvingGround", ProvingGround::BuildScene);
    Scenes::Add("TrafficDemo", TrafficDemo::BuildScene);
    Scenes::Add("CarGallery", BuildCarGallery);
    Scenes::Add("WidgetGallery", BuildWidgetGallery);
    Demo::AddScenes();
    Benches::AddScenes();
}

// Three steps whose order matters: the data is declared under its name, then loaded under that
// name, and last the server given at launch replaces the loaded one. With the last two swapped,
// the loaded settings would win over the launch option.
void RegisterOnlineSettings(const LaunchOptions& options) {
    Resources::AddData<NetSettings>("online");
    if (const auto settings = Resources::Load<NetSettings>("online")) Net().settings = settings;
    if (!options.server.empty()) Net().settings->server = options.server;
}

}  // namespace

void RegisterContent(const LaunchOptions& options) {
    // A field writes what the typeface lacks as a member's name is written for the others, by sound in Latin letters.
    Service<TextField::Spelling>().spell = Nicknames::Spelled;
    RegisterOnlineSettings(options);
    DefineLayers();
    RegisterSounds();
    AddCarShapes();
    RegisterVehicles();
    Props::Register();
    RegisterGameData();
    RegisterPolice();
    RegisterRoomScreens();
    Garage::Register();
    RegisterCity();
    RegisterMissions();
    RegisterMinimap();
    RegisterTraffic();
    RegisterReplay();
    ProvingGround::Register();
    Demo::Register();
    RegisterScenes();
}

// Where a gameplay manager exists its answer is final: if it has no player the result is null, and
// the registry is not asked.
SceneObject* FindPlayer() {
    // A wreck is still the player's, although the vehicle registry has let go of it.
    if (const auto* game = Ostrel_GameplayManager::Instance()) return game->player ? &game->player->Object() : nullptr;
    // Reached only in scenes without a gameplay manager, where the active vehicle of the registry
    // counts as the player.
    const Motra_SceneManager* registry = Motra_SceneManager::Existing();
    return registry && registry->activePlayerVehicle ? &registry->activePlayerVehicle->Object() : nullptr;
}
