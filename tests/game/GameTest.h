#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "online/server/ServerThread.h"
#include "tests/kit/TestWorld.h"

/// The game's content and managers, in a bare gameplay scene with a camera.
class GameTest : public testing::Test {
protected:
    GameTest();

    /// Ends the run, if there is one, and keeps the data folder.
    void Quit() { world.reset(); }
    /// Begins a new run, with the content registered and no scene yet.
    void Boot();
    void LoadScene() { Scenes::LoadNow(Scenes::IndexOf("Bare")); }
    void Restart();

    void Frame() { world->RunFrame(1.0 / 60); }
    void Advance(double seconds);
    /// Presses and releases the mouse over a widget, `across` of the way from its left edge.
    void Tap(Component& widget, float across = 0.5f);
    /// Through a server on this machine.
    void JoinRoom();

    TemporaryFolder data;
    LogCapture log;
    std::function<void()> furnish;  ///< adds to the scene while it is being built
    std::optional<ServerThread> server;
    std::optional<World> world;
};
