/*
 * Turns the key, pad and pointer commands into simulated input; an input that is refused is thrown
 * as a Failure, and only a key command without "down" runs a frame itself.
 */
#include "engine/app/Driver.h"
#include "engine/app/internal/DriverCommand.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Screen.h"

namespace {

void Require(const Status& status) {
    if (!status) throw Failure{status.Error()};
}

}  // namespace

void Driver::Key(DriverCommand& command) {
    const std::string key = command.String("key");
    if (command.Has("down")) return Require(SimulatedInput::Key(key, command.Flag("down")));
    Require(SimulatedInput::Key(key, true));
    // The frame between the press and the release lets the game see the key held; without it both
    // would come before the same frame.
    app_.RunFrame(1.0 / 60, false);
    Require(SimulatedInput::Key(key, false));
}

void Driver::Pad(DriverCommand& command) {
    Require(SimulatedInput::Pad(command.String("control"), command.Number("value", -1, 1)));
}

void Driver::Pointer(DriverCommand& command) {
    const Vec2 position(command.Number("x"), command.Number("y"));
    const int id = command.Has("id") ? RoundToInt(command.Number("id", 0)) : 0;
    Input::SetScreen(Screen::Size());  // no frame may have run yet
    SimulatedInput::Pointer(position, command.Flag("down"), id);
}
