/*
 * Furnishes the bare scene with ground, camera, gameplay, display and a waiting mission, and
 * offers shortcuts for driving the game. The base constructor has already loaded the scene once
 * without these, so the furnishing is set here and the scene loaded again. A later load builds
 * everything anew and replaces the mission pointer.
 */
#include "tests/game/GameplayTest.h"

#include "content/game/Gameplay.h"
#include "content/game/Hud.h"
#include "content/vehicles/CameraRig.h"
#include "engine/input/SimulatedInput.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Json.h"
#include "engine/ui/Label.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/NetView.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"

GameplayTest::GameplayTest() {
    furnish = [this] {
        // Centred at -1 with a height of 2, the block has its upper face at y = 0.
        AddBlock({0, -1, 0}, {4000, 2, 4000});
        AddDrivingCamera();
        AddGameplay({kSpawn}, kRoomSpawns);
        AddHud();

        SceneObject& object = SceneObject::Create("Mission");
        // Switched off before its components are added, so the mission does not come to life until
        // it is started.
        object.SetActive(false);
        object.Add<NetView>();
        mission = &object.Add<NotingMission>();
    };
    LoadScene();
}

BoxCollider& GameplayTest::AddBlock(Vec3 center, Vec3 size) {
    return SceneObject::Create("Block").Add<BoxCollider>([&](BoxCollider& box) {
        box.material = Resources::Load<SurfaceMaterial>("Surfaces/Asphalt");
        box.SetCenter(center);
        box.SetSize(size);
    });
}

bool GameplayTest::HasCamera() { return Motra_SceneManager::Instance().FollowedVehicle() == &Car(); }

std::string GameplayTest::Toasts() {
    Ostrel_UI_Informer& toast = *Ostrel_UI_Informer::Instance();
    // Joins the text on show with the stored fields, so a message can be found in either.
    return toast.infoText->GetText() + Json::WriteFields(toast.Fields(), Json::Style::Stored);
}

void GameplayTest::StartTheMission() {
    // The mission must be chosen and its object active before the start; the 0.1 s afterwards let
    // the display catch up.
    Game().currentMission = mission;
    mission->Object().SetActive(true);
    Game().StartMission(0);
    Advance(0.1);
}

void GameplayTest::Press(const char* key) {
    // Press and release each get a frame of their own, or the game might never see the key down.
    for (const bool down : {true, false}) {
        ASSERT_TRUE(SimulatedInput::Key(key, down));
        Frame();
    }
}
