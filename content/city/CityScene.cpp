#include "content/city/CityScene.h"

#include "content/city/CitySites.h"
#include "content/dashboard/Dashboard.h"
#include "content/game/GameManagers.h"
#include "content/game/Gameplay.h"
#include "content/game/Hud.h"
#include "content/game/Police.h"
#include "content/game/Stations.h"
#include "content/indicators/Indicators.h"
#include "content/minimap/Minimap.h"
#include "content/missions/Missions.h"
#include "content/props/Props.h"
#include "content/traffic/Traffic.h"
#include "content/vehicles/CameraRig.h"

// Network views are numbered in the order in which they are made, so nothing here may depend on the player.
void BuildCityScene(TimeOfDay time) {
    AddGameManagers(Ostrel_SceneManager::LevelType::Gameplay);
    BuildCity(time);
    AddCityTraffic(time);
    Props::AddToCity();
    AddGameCamera(AddDrivingCamera());
    AddDashboard();
    AddGameplay(CitySites::OfCity().spawn, CitySites::OfCity().roomSpawns).isDay = time == TimeOfDay::Day;
    AddHud();
    AddMissionsToCity();
    AddMinimap();
    AddStations(time);
    AddPolice(CitySites::OfCity().policeBays);
}
