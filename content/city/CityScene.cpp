#include "content/city/CityScene.h"

#include "content/city/CitySites.h"
#include "content/game/GameManagers.h"
#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "engine/scene/SceneObject.h"

void BuildCityScene(TimeOfDay time) {
    AddGameManagers(Ostrel_SceneManager::LevelType::Gameplay);
    BuildCity(time);
    SceneObject& camera = SceneObject::Create("Camera");
    camera.SetPose(Within(CitySites::OfCity().spawn, {0, 2.4f, -6}));
    camera.Add<Camera>();
    camera.Add<PostVolume>();
}
