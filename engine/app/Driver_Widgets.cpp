/*
 * Works the interface through simulated input, and lists the texts it shows. Click and Type run
 * frames of their own, so that the game has met the input by the time the reply goes out.
 * Positions in replies and for the pointer count from the top of the screen, those of the widgets
 * from the bottom.
 */
#include "engine/app/Driver.h"
#include "engine/app/internal/DriverCommand.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widgets.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// On a screen 720 pixels high, y 700 becomes 20, and 20 becomes 700 again.
Vec2 FromTop(Vec2 pixel) { return {pixel.x, Screen::Height() - pixel.y}; }

}  // namespace

void Driver::Click(DriverCommand& command) {
    const Result<Vec2> point = command.Has("path") ? Widgets::PressPoint(ObjectAt(command.String("path")))
                                                   : Widgets::PressPoint(command.String("text"));
    if (!point) throw Failure{point.Error()};
    Input::SetScreen(Screen::Size());  // no frame may have run yet
    // The press and the release get a frame each, so that neither hides the other.
    for (const bool down : {true, false}) {
        SimulatedInput::Pointer(FromTop(*point), down);
        app_.RunFrame(kFrame, false);
    }
}

void Driver::Type(DriverCommand& command) {
    const std::string text = command.String("text");
    if (!TextField::Focused()) throw Fail("no text field has the focus");
    SimulatedInput::Type(text);
    app_.RunFrame(kFrame, false);
}

void Driver::Texts(DriverCommand& command) {
    DriverCommand::Node& texts = command.reply["texts"] = DriverCommand::Node::array();
    for (const auto& [label, text, pixels] : Widgets::Texts()) {
        const glm::ivec2 corner = glm::round(FromTop(pixels.At(Anchor::TopLeft)));
        // Taken between rounded corners, so that two labels with a common edge still meet in whole
        // pixels.
        const glm::ivec2 size = glm::ivec2(glm::round(FromTop(pixels.At(Anchor::BottomRight)))) - corner;
        texts.push_back({{"path", label->Path()}, {"text", text}, {"rect", {corner.x, corner.y, size.x, size.y}}});
    }
}
