/*
 * Runs the game in real time: reads the options, opens the window, the speakers and the input
 * devices, starts the app, then runs frames until the world is asked to quit. A failed start is
 * printed and gives exit code 1, and nothing is played.
 */
#include <chrono>
#include <thread>

#include "engine/app/App.h"
#include "engine/app/Platform.h"
#include "engine/app/QuitSignals.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

Status Start(App& app) {
    Service<Platform>();
    if (Status opened = Window::Open(Window::Mode::OnScreen, app.Game().title); !opened) return opened;
    Mixer::OpenSpeakers();
    Input::OpenDevices();
    return app.Start();
}

void Play(App& app) {
    // A frame is given the time from the last frame's start to its own, so the sleep is counted
    // in; the first gets almost none.
    for (auto previous = WallClock::now(); !World::Current().IsQuitRequested();) {
        const auto start = WallClock::now();
        app.RunFrame(Duration(start - previous).count(), true);
        previous = start;
        // At a rate of 60 the next frame waits until 16.7 ms after this one's start, or not at all
        // if this one took longer. A rate of 0 sets no limit.
        if (const int rate = Clock::TargetFrameRate(); rate > 0)
            std::this_thread::sleep_until(start + Duration(1.0 / rate));
    }
}

}  // namespace

int RunGame(GameDefinition game, int argc, const char* const* argv) {
    QuitSignals::Catch();
    const auto parsed = LaunchOptions::Parse(LaunchOptions::Program::Game, argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    App app(game, std::get<LaunchOptions>(parsed));
    if (const Status started = Start(app); !started) {
        fmt::print(stderr, "{}\n", started.Error());
        return 1;
    }
    Play(app);
    return 0;
}
