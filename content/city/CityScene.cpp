#include "content/city/CityScene.h"

#include "content/city/CitySites.h"
#include "content/game/GameManagers.h"
#include "content/props/Props.h"
#include "content/vehicles/CameraRig.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

void BuildCityScene(TimeOfDay time) {
    AddGameManagers(Ostrel_SceneManager::LevelType::Gameplay);
    BuildCity(time);
    Props::AddToCity();
    AddDrivingCamera();
    Resources::Load<Template>("Player Vehicles/Hatchback")->Instantiate({.pose = CitySites::OfCity().spawn});
}
