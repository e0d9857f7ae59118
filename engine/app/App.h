#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/core/Result.h"
#include "engine/scene/World.h"

/// What the engine needs to know of the game it runs.
struct GameDefinition {
    /// Registers layers, resources and scenes. It builds nothing and reads no data asset: overrides come after it.
    void (*registerContent)(const LaunchOptions& options);
    /// What "@player" means to the driver; null while there is no such object.
    SceneObject* (*findPlayer)();
    const char* title = "Ostrel";  ///< of the window
};

/// One run of the game, with or without a window.
class App {
public:
    App(GameDefinition game, LaunchOptions options);

    /// Registers and checks the content, and loads the first scene.
    Status Start();
    void RunFrame(double realSeconds, bool draw) { world_.RunFrame(realSeconds, draw); }

    const GameDefinition& Game() const { return game_; }
    const LaunchOptions& Options() const { return options_; }

private:
    Result<int> FirstScene() const;

    GameDefinition game_;
    LaunchOptions options_;
    World world_;
};

/// The whole of the game's main(): plays in a window until it is closed.
int RunGame(GameDefinition game, int argc, const char* const* argv);
/// The whole of the test driver's main(): answers commands until standard input ends.
int RunDriver(GameDefinition game, int argc, const char* const* argv);
