/*
 * Plays the game with random input and notes what goes wrong. Play repeats a round of one random
 * action, a short wait and a check of the game's errors and cars, until enough game time has
 * passed. All stepping goes through Wait, apart from the launch, so `time` and the count of scene
 * changes are kept there. If the game ends during a round, its exit code is looked at and a new
 * one is launched with the same flags and data folder.
 */
#include "tests/kit/RandomPlayer.h"

namespace {

constexpr const char* kKeys[] = {"W",      "S",   "Space", "Left Shift", "Left Ctrl", "PageUp", "PageDown", "0",
                                 "1",      "3",   "6",     "N",          "C",         "B",      "L",        "K",
                                 "I",      "Q",   "E",     "Z",          "T",         "O",      "P",        "R",
                                 "Y",      "F4",  "F5",    "F6",         "F7",        "F11",    "F12",      "Escape",
                                 "Return", "Tab", "Left",  "Right",      "Up",        "Down",   "Backspace"};
constexpr const char* kPadControls[] = {
    "leftx", "rightx",       "righty",        "lefttrigger", "righttrigger", "a",      "b",      "x",      "y",
    "start", "leftshoulder", "rightshoulder", "rightstick",  "dpup",         "dpdown", "dpleft", "dpright"};
constexpr const char* kTexts[] = {"Ada", " ", "<b><color=", "{} %s", "Zoë 車", "-99999999999", "help"};
constexpr const char* kCars[] = {"Motra_CarController", "Flox_CarController"};
constexpr const char* kSights[] = {"Ostrel_Marker_MultiplayerMission",
                                   "Ostrel_Marker_Multiplayer",
                                   "Ostrel_Marker_Garage",
                                   "Ostrel_RepairStation",
                                   "Motra_CarController",
                                   "Flox_CarController"};
// 60 stands twice, so it comes up in two of five waits.
constexpr double kFrameRates[] = {20, 30, 60, 60, 144};

/// The game's answers to a room that the player named or chose and cannot have: errors by design, and no fault.
constexpr const char* kRefusedRooms[] = {"The room does not exist", "The room is closed", "The room is full",
                                         "A room of that name already exists"};

constexpr Vec2 kScreen(1280, 720);
constexpr float kLowestCar = -0.5f;      // m; the ground is at 0
constexpr double kFullCheckPeriod = 60;  // s

/// JSON has no such numbers, so the driver writes them as texts.
bool IsFault(const std::string& error) {
    if (error.ends_with("there is no display")) return false;  // as a screenshot should say
    // Compares only the end of the message, so whatever the log puts before the refusal does not
    // matter.
    return std::none_of(std::begin(kRefusedRooms), std::end(kRefusedRooms),
                        [&](const char* refusal) { return error.ends_with(refusal); });
}

// Searches objects and arrays to any depth. A text must match as a whole, so a name that merely
// contains NaN is not reported.
bool HoldsNonFiniteNumber(const Drive::Node& node) {
    if (node.is_structured()) return std::any_of(node.begin(), node.end(), HoldsNonFiniteNumber);
    if (!node.is_string()) return false;
    const std::string& text = node.get_ref<const std::string&>();
    return text == "NaN" || text == "Infinity" || text == "-Infinity";
}

}  // namespace

RandomPlayer::RandomPlayer(int seed, const std::string& server, int firstScene)
    : random_(seed),
      flags_{"--seed",  std::to_string(seed),       "--server", server,
             "--scene", std::to_string(firstScene), "--data",   data_.Path()},
      scene_(firstScene) {
    // Half of the seeds play with the debug panel, so its widgets get their share of clicks as
    // well.
    if (seed % 2 == 0) flags_.insert(flags_.end(), {"--set", "Ostrel_Settings.enableDebugPanel=true"});
    Launch();
}

void RandomPlayer::Launch() {
    game_.emplace(flags_);
    game_->Step(0);  // throws if the game cannot start
}

void RandomPlayer::Play(double seconds) {
    // Counts game time, not real time. The last round is played to its end, so `time` may pass
    // `end` a little.
    for (const double end = time + seconds; time < end;) {
        try {
            Act();
            Wait(random_.Range(0.05f, 1));
            Check();
        } catch (const Drive::Ended&) {
            // Ending is no fault in itself, as a random click may quit the game; only a code other
            // than 0 is noted. The wait that was cut short does not count towards `time`.
            Finish();
            Launch();
        }
    }
}

void RandomPlayer::Finish() {
    if (const int code = game_->Quit()) Note(fmt::format("the game ended with code {}", code));
}

std::string RandomPlayer::Snapshot() { return game_->GetAll("Component").dump(1); }

void RandomPlayer::Act() {
    using Self = RandomPlayer;
    // Entries that stand more than once are likelier: of twelve, three press a key and two each
    // accelerate or steer.
    static constexpr void (Self::*kActions[])() = {&Self::Accelerate, &Self::Accelerate, &Self::Steer,
                                                   &Self::Steer,      &Self::PressKey,   &Self::PressKey,
                                                   &Self::PressKey,   &Self::MovePad,    &Self::ClickWidgets,
                                                   &Self::Drag,       &Self::Type,       &Self::JumpToSomething};
    (this->*OneOf(kActions))();
}

void RandomPlayer::Accelerate() {
    // The key stays as it is set here through the actions that follow, until this or a press of W
    // in PressKey changes it.
    game_->Hold("W", random_.Chance(0.85f));
    Wait(random_.Range(0, 2));
}

void RandomPlayer::Steer() {
    // Each key is drawn by itself: neither is held in 9 of 16 cases, both in 1 of 16.
    for (const char* key : {"A", "D"}) game_->Hold(key, random_.Chance(0.25f));
}

void RandomPlayer::PressKey() {
    const char* key = OneOf(kKeys);
    game_->Hold(key);
    Wait(random_.Range(0.01f, 0.5f));
    game_->Hold(key, false);
}

void RandomPlayer::MovePad() {
    const char* control = OneOf(kPadControls);
    game_->Do({{"do", "pad"}, {"control", control}, {"value", random_.Chance(0.7f) ? 1 : -1}});
    Wait(random_.Range(0.01f, 0.5f));
    // Back to rest, or the control would stay pushed during all later actions.
    game_->Do({{"do", "pad"}, {"control", control}, {"value", 0}});
}

void RandomPlayer::ClickWidgets() {
    for (int clicks = random_.Int(1, 7); clicks > 0; --clicks) {
        ClickWidget();
        Wait(random_.Range(0, 0.4f));
    }
}

void RandomPlayer::ClickWidget() {
    // The list is fetched once, and a widget that is skipped or refuses the click is struck from
    // it. So the loop ends with one click, or with none when the list runs out.
    for (Node widgets = game_->GetAll("Interactive"); !widgets.empty();) {
        const int index = random_.Int(0, widgets.size());
        const std::string path = widgets[index].at("path");
        const bool skipped = clicked.contains(path) && random_.Chance(0.5f);  // favours what is new
        if (!skipped && game_->Try({{"do", "click"}, {"path", path}}).at("ok")) {
            clicked.insert(path);
            return;
        }
        widgets.erase(index);
    }
}

void RandomPlayer::Drag() {
    const int finger = random_.Int(0, 3);
    // Pressed at one place, moved to a second and lifted at a third. The lift comes last so that
    // no finger stays down.
    for (const bool down : {true, true, false}) {
        const float x = random_.Range(0, kScreen.x), y = random_.Range(0, kScreen.y);
        game_->Do({{"do", "pointer"}, {"x", x}, {"y", y}, {"down", down}, {"id", finger}});
        Wait(0.05);
    }
}

void RandomPlayer::Type() {
    // Return follows only if the text was accepted.
    if (game_->Try({{"do", "type"}, {"text", OneOf(kTexts)}}).at("ok")) game_->Press("Return");
}

void RandomPlayer::JumpToSomething() {
    const std::string type = OneOf(kSights);
    const Node sights = game_->GetAll(type);
    if (sights.empty() || random_.Chance(0.5f)) return;

    const Node& sight = OneOf(sights);
    const float yaw = sight.at("euler").at(1);
    const Vec3 forward = FromEuler(0, yaw, 0) * kForward;
    // Ramming starts 8 behind the car and drives at it: one that faces +z at z = 100 puts the
    // player at z = 92, with a speed of 10 to 70 along +z. At other sights the player is set down
    // at rest.
    const bool rams = type == "Flox_CarController";  // which is on a road, and so has room behind it
    Vec3 position = Drive::ToVec3(sight.at("position")) - forward * (rams ? 8.f : 0.f);
    // Set above the sight, and higher over a car of this type, so that the player does not start
    // inside it.
    position.y += type == "Motra_CarController" ? 3 : 1;
    const Vec3 velocity = forward * (rams ? random_.Range(10, 70) : 0);
    game_->Try({{"do", "place"},
                {"path", "@player"},
                {"position", {position.x, position.y, position.z}},
                {"yaw", yaw},
                {"velocity", {velocity.x, velocity.y, velocity.z}}});
    Wait(1);
    game_->Press("Y");
}

void RandomPlayer::Wait(double seconds) {
    const int scene = game_->Step(seconds, OneOf(kFrameRates)).at("scene");
    // The exchange stores the new scene and gives back the old one. Several changes within one
    // wait count as one at most.
    sceneChanges += std::exchange(scene_, scene) != scene;
    time += seconds;
}

void RandomPlayer::Check() {
    for (const std::string& error : game_->Errors())
        if (IsFault(error)) Note("logged: " + error);
    for (const char* type : kCars) {
        const Node cars = game_->GetAll(type);
        CheckNumbers(cars);
        // A height that is not finite comes as a text, which CheckNumbers has noted already, so
        // only real numbers are compared.
        for (const Node& car : cars)
            if (const Node& height = car.at("position").at(1); height.is_number() && height < kLowestCar)
                Note("under the ground: " + car.at("path").get<std::string>());
    }
    // Cars are checked in each round, but all components only once per period, since that fetches
    // the whole scene.
    if (time < nextFullCheck_) return;
    nextFullCheck_ = time + kFullCheckPeriod;
    CheckNumbers(game_->GetAll("Component"));
}

void RandomPlayer::CheckNumbers(const Node& components) {
    // Gives one note per component, however many of its numbers are bad.
    for (const Node& component : components)
        if (HoldsNonFiniteNumber(component))
            Note(fmt::format("not finite: {} on {}", component.at("type").dump(), component.at("path").dump()));
}
