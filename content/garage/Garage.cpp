/*
 * Assembles the main menu scene in the order its parts depend on each other: the managers and the
 * showroom, then the garage component with its spawn point and sounds, then a camera that orbits
 * that spawn point, and last the screens, which bind to the garage. Register supplies the
 * catalogue and has to run before anything asks for it.
 */
#include "content/garage/Garage.h"

#include "content/game/GameManagers.h"
#include "content/garage/Catalogue.h"
#include "content/garage/Showroom.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Screen.h"
#include "game/Scripts/Cameras/Ostrel_Camera_Orbit.h"
#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"
#include "game/Scripts/Missions/Ostrel_SpawnPoint.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"

namespace {

SoundSource& AddSound(SceneObject& object, const std::string& name) {
    SoundSource& source = object.Add<SoundSource>();
    source.clip = Resources::Load<SoundClip>("Sounds/" + name);
    source.volume = 0.6f;
    // Otherwise the purchase and denied sounds would both play as the scene opens.
    source.playOnEnable = false;
    return source;
}

Ostrel_MainMenuManager& AddGarage() {
    SceneObject& object = SceneObject::Create("Ostrel_MainMenuManager");
    auto& garage = object.Add<Ostrel_MainMenuManager>();
    garage.spawnPoint = &SceneObject::Create("Ostrel_SpawnPoint").Add<Ostrel_SpawnPoint>();
    // The camera's first swing, from a yaw of 0, ends on the car's front quarter.
    garage.spawnPoint->Object().SetEuler({0, 180, 0});
    garage.purchaseSound = &AddSound(object, "Purchase");
    garage.deniedSound = &AddSound(object, "Denied");
    return garage;
}

void AddCamera(SceneObject& target) {
    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.tag = "MainCamera";
    eye.SetEuler({9, 28, 0});
    eye.Add<Camera>();
    eye.Add<PostVolume>().vignette = 0.35f;
    eye.Add<SoundListener>();

    auto& orbit = eye.Add<Ostrel_Camera_Orbit>();
    orbit.target = &target;
    // On a tablet the view grows taller, not narrower, or the cart would hide the car's nose.
    const float tallness = std::max(1.f, 16.f / 9 * Screen::Height() / Screen::Width());
    // At 16:9 or wider tallness is 1. At 1024 x 768 it is 16 / 9 * 768 / 1024 = 1.33, which gives
    // 40 degrees idle and 37.3 focused. The size is read once, as the scene is built.
    orbit.idleFOV = 30 * tallness;
    orbit.focusedFOV = 28 * tallness;
    orbit.ApplyDefaults();
    // These follow ApplyDefaults so that no default can overwrite them.
    orbit.distance = 10.4f;
    orbit.minDistance = 7;
    orbit.maxDistance = 14;
    orbit.zoomSpeed = 0.6f;
    orbit.xSpeed = 600;
    orbit.ySpeed = 400;
    orbit.orbitSpeed = 0.01f;
    orbit.momentumDamping = 0.9f;
    orbit.yMinLimit = 5;
    orbit.yMaxLimit = 35;
    orbit.offset = {0, 0.35f, 0};  // less than the car's middle, which lifts it clear of the bars at the bottom
}

}  // namespace

void Garage::Register() { Resources::AddData<Catalogue>("Catalogue"); }

void Garage::BuildScene() {
    Scenes::PutFirst(Motra_SceneManager::Instance().Object());
    AddGameManagers(Ostrel_SceneManager::LevelType::MainMenu);
    BuildShowroom();
    Ostrel_MainMenuManager& garage = AddGarage();
    AddCamera(garage.spawnPoint->Object());
    AddScreens(garage);
}
