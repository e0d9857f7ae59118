#include "content/city/CityScene.h"

#include "content/city/CitySites.h"
#include "content/dashboard/Dashboard.h"
#include "content/debug/DebugTools.h"
#include "content/game/GameManagers.h"
#include "content/game/Gameplay.h"
#include "content/game/Hud.h"
#include "content/game/Police.h"
#include "content/game/ReplayPanel.h"
#include "content/game/Stations.h"
#include "content/indicators/Indicators.h"
#include "content/minimap/Minimap.h"
#include "content/missions/Missions.h"
#include "content/props/Props.h"
#include "content/rooms/Rooms.h"
#include "content/traffic/Traffic.h"
#include "content/vehicles/CameraRig.h"

namespace {

/// For a scene that starts in the lobby, with no car to follow yet.
Pose ViewOver(const Pose& spawn) { return {spawn.ToWorld({0, 6, -12}), spawn.rotation * FromEuler(6, 0, 0)}; }

}  // namespace

// Network views are numbered in the order in which they are made, so nothing here may depend on the player.
void BuildCityScene(TimeOfDay time) {
    AddGameManagers(Ostrel_SceneManager::LevelType::Gameplay);
    BuildCity(time);
    AddCityTraffic(time);
    Props::AddToCity();
    SceneObject& camera = AddDrivingCamera();
    camera.SetPose(ViewOver(CitySites::OfCity().spawn));
    AddGameCamera(camera);
    AddDashboard();
    AddGameplay(CitySites::OfCity().spawn, CitySites::OfCity().roomSpawns).isDay = time == TimeOfDay::Day;
    AddLobby(CitySites::OfCity().lobbyMarker);
    AddHud();
    AddReplay();
    AddMissionsToCity();
    AddMinimap(CitySites::OfCity().spawn.position);
    AddStations(time);
    AddRoomScreens();
    AddPolice(CitySites::OfCity().policeBays);
    AddDebugTools();
}
