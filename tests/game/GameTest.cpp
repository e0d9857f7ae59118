/*
 * Sets up a world with the game's content and a bare scene, and moves it on in frames of a
 * sixtieth of a second. The constructor prepares the data folder and the random numbers, then
 * boots and loads the scene, so derived fixtures start with a loaded scene in which no frame has
 * run. Input and network helpers run frames themselves, because their effects show only as the
 * world goes on.
 */
#include "tests/game/GameTest.h"

#include <thread>

#include "content/Content.h"
#include "content/game/GameManagers.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/ui/Widget.h"
#include "online/client/Network.h"

GameTest::GameTest() {
    Files::SetDataFolder(data.Path());
    // A fixed seed makes each test draw the same numbers on every run.
    Random() = RandomSource(1);
    Restart();
}

void GameTest::Boot() {
    // Ends the world of an earlier run before the new one is built.
    world.emplace();
    RegisterContent({});
    Scenes::Add("Bare", [this] {
        AddGameManagers(Ostrel_SceneManager::LevelType::Gameplay);
        SceneObject& camera = SceneObject::Create("Camera");
        camera.Add<Camera>();
        camera.Add<PostVolume>();
        // Read each time the scene is built, so a changed furnishing counts from the next load. It
        // is still empty when the constructor loads the scene.
        if (furnish) furnish();
    });
}

void GameTest::Restart() {
    Boot();
    LoadScene();
}

void GameTest::Advance(double seconds) {
    // Time is rounded to whole frames: 0.05 s makes 3.
    for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) Frame();
}

void GameTest::Tap(Component& widget, float across) {
    const Rect rect = widget.Object().Get<Widget>()->ScreenRect();
    // The widget's rectangle has its y axis pointing up and the pointer's points down, hence the
    // subtraction.
    const Vec2 pixel(Lerp(rect.min.x, rect.max.x, across), Screen::Height() - rect.Center().y);
    for (const bool down : {true, false}) {
        SimulatedInput::Pointer(pixel, down);
        Frame();
    }
}

void GameTest::JoinRoom() {
    // The server answers in real time from its own thread, so each try sleeps a millisecond
    // besides running a frame; 30000 tries wait at least 30 s.
    const auto await = [&](bool (RoomClient::*holds)() const) {
        for (int tries = 0; tries < 30000 && !(Net().*holds)(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        ASSERT_TRUE((Net().*holds)());
    };
    // Port 0 lets the system choose a free port, so the address must be read back from the server.
    server.emplace(RoomServer::Settings{.address = {.port = 0}});
    Net().settings->server = server->Address().Text();
    Net().Connect();
    await(&RoomClient::IsReady);
    Net().CreateRoom("Room");
    await(&RoomClient::InRoom);
}
