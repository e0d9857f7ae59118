/*
 * Lets a test steer the game by text, one JSON command at a time. `Answer` parses a line and finds
 * the handler that its "do" names; the handler reads its arguments from the command and writes its
 * results into the command's reply, which goes back as JSON. A handler refuses by throwing a
 * `Failure`, which becomes an error reply. Log messages pile up between commands until one asks
 * for them.
 */
#include "engine/app/Driver.h"

#include <chrono>
#include <thread>

#include "engine/app/Platform.h"
#include "engine/app/internal/DriverCommand.h"
#include "engine/core/Services.h"
#include "engine/core/Text.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Worker.h"

using Node = DriverCommand::Node;

// Subscribing here, before `Start`, also keeps what is logged while the content loads.
Driver::Driver(App& app) : app_(app) {
    Log::onLine.Subscribe(this, [this](LogLevel level, const std::string& text) { log_.emplace_back(level, text); });
}

// A window that cannot be opened ends the start before any content is registered. Without `render`
// none is opened, and with it alone the window is offscreen.
Status Driver::Start() {
    Workers::SetLockstep(true);
    Service<Platform>();
    const LaunchOptions& options = app_.Options();
    if (options.render)
        if (Status opened = Window::Open(options.window ? Window::Mode::OnScreen : Window::Mode::Offscreen); !opened)
            return opened;
    return app_.Start();
}

Driver::Handler Driver::HandlerOf(const std::string& name) {
    static const std::map<std::string, Handler> handlers{
        {"step", &Driver::Step},        //
        {"listen", &Driver::Listen},    //
        {"key", &Driver::Key},          //
        {"pad", &Driver::Pad},          //
        {"pointer", &Driver::Pointer},  //
        {"click", &Driver::Click},      //
        {"type", &Driver::Type},        //
        {"texts", &Driver::Texts},      //
        {"get", &Driver::Get},          //
        {"set", &Driver::Set},          //
        {"place", &Driver::Place},      //
        {"log", &Driver::ReadLog},      //
        {"shot", &Driver::Shot},        //
        {"stats", &Driver::Stats},      //
    };
    const auto found = handlers.find(name);
    if (found == handlers.end()) throw Fail("unknown command '{}'", name);
    return found->second;
}

std::string Driver::Answer(const std::string& line) {
    Node reply;
    try {
        // This throws instead of returning false, which would make the parser quietly leave out
        // the deep part and carry on.
        const auto limitDepth = [](int depth, auto, const Node&) {
            return depth < 64 ? true : throw Fail("the command is nested too deeply");
        };
        // With exceptions off, bad JSON gives a discarded value. That is not an object either, so
        // the one test below catches both mistakes.
        Node arguments = Node::parse(line, limitDepth, false);
        if (!arguments.is_object()) throw Fail("malformed command, not a JSON object: {:.80}", line);
        DriverCommand command(std::move(arguments));
        (this->*HandlerOf(command.String("do")))(command);
        // Only a command that succeeds gets here, so whatever a failing handler had already
        // written is dropped.
        reply = std::move(command.reply);
    } catch (const Failure& failure) {
        reply = {{"ok", false}, {"error", failure.message}};
    }
    // Without an indent the answer stays on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default is to throw.
    return reply.dump(-1, ' ', false, Node::error_handler_t::replace);
}

// The arguments are checked before the first frame, so a refused command leaves the time where it
// was.
void Driver::Step(DriverCommand& command) {
    const double seconds = command.Number("seconds", 0, 86400);
    const double rate = command.Has("fps") ? command.Number("fps", 4, 1000) : 60;
    const bool paced = command.Flag("paced"), draw = command.Flag("draw");
    if (draw && !app_.Options().render) throw Fail("'draw' needs --render");

    const auto start = std::chrono::steady_clock::now();
    // Half a second at 60 frames a second is 30 frames. 0.001 s rounds to none but still runs one,
    // while 0 runs none and just reports the clocks and the scene.
    const int frames = seconds > 0 ? std::max(1, RoundToInt(seconds * rate)) : 0;
    for (int frame = 1; frame <= frames && !World::Current().IsQuitRequested(); ++frame) {
        app_.RunFrame(1 / rate, draw);
        // Each wait ends at a moment counted from the start, frame 30 at 0.5 s, so small delays do
        // not add up and a slow frame is made up for.
        if (paced) std::this_thread::sleep_until(start + std::chrono::duration<double>(frame / rate));
    }
    command.reply["time"] = Clock::RealTime();
    command.reply["gameTime"] = Clock::GameTime();
    command.reply["scene"] = Scenes::CurrentIndex();
}

// Taking the messages also empties the log, so each is reported once and the next call begins with
// what came after.
void Driver::ReadLog(DriverCommand& command) {
    Node& lines = command.reply["lines"] = Node::array();
    for (const auto& [level, text] : std::exchange(log_, {}))
        lines.push_back({{"level", Text::Lower(EnumName(level))}, {"text", text}});
}

void Driver::Shot(DriverCommand& command) {
    if (!app_.Options().render) throw Fail("'shot' needs --render");
    // The capture returns its error as a status; throwing it is what turns it into an error reply.
    if (const Status captured = Screen::Capture(command.String("file")); !captured) throw Failure{captured.Error()};
}

void Driver::Stats(DriverCommand& command) {
    command.reply["objects"] = World::Current().ObjectCount();
    command.reply["bodies"] = Physics::BodyCount();
    command.reply["drawCalls"] = Graphics::Current().lastFrame.drawCalls;
    command.reply["triangles"] = Graphics::Current().lastFrame.triangles;
}
