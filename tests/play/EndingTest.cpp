/*
 * Ends running games by signal or by taking their display away, and checks that they quit in good
 * order: the expected exit code, money saved, no `.tmp` file left and the room left promptly. Most
 * tests speak to the game through `Drive` or `Party`, while `WindowedGame` starts the program
 * directly and sees it only through its process and its files. `VirtualDisplay` supplies a screen
 * that can be removed, and tests that need one are skipped where it cannot be had.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/storage/Files.h"
#include "tests/kit/Drive.h"
#include "tests/kit/Party.h"

using namespace testing;
using namespace std::chrono_literals;

namespace {

constexpr const char* kSave = "Ostrel_SaveData.json";
/// A quit takes some 0.3 s. The margin is for a slow build on a busy machine.
const double kQuitSeconds = 10 * Drive::Slowness();

// A save without `playerMoney` makes `at` throw, so it cannot pass for a sum of 0.
int SavedMoney(const Files::Path& data) {
    return nlohmann::json::parse(*Files::Read(data / kSave)).at("playerMoney").get<int>();
}

/// As the HUD shows it.
int Money(Drive& game) {
    // Drops the label's first two characters and reads the number after them; a label with no
    // number there makes `stoi` throw.
    const Drive::Node reply = game.Do({{"do", "texts"}});
    for (const Drive::Node& label : reply.at("texts"))
        if (label.at("path") == "HUD/Status/Top/Money/Text")
            return std::stoi(label.at("text").get<std::string>().substr(2));
    throw std::runtime_error("no money on the HUD");
}

// Looks in the data folder itself, not in folders below it.
std::vector<std::string> Leftovers(const Files::Path& data) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename());
    return names;
}

struct Ending {
    int signal;
    bool whileStepping;  ///< else while it waits for a command
};

class EndingBySignal : public TestWithParam<Ending> {};

TEST_P(EndingBySignal, QuitsAsAQuitDoesAndKeepsTheProgress) {
    Drive game({"--scene", "1", "--set", "Traffic.cars=[]"});
    game.Step(3.1);
    // Speed earns money, saved as it comes.
    game.Hold("W");
    game.Step(8);
    const int money = Money(game);
    ASSERT_GT(money, 10000);

    if (GetParam().whileStepping) {
        // `Try` blocks until the step is answered, so the signal has to come from another thread.
        // An hour at 60 fps is 216,000 frames, which leaves the signal plenty of step to
        // interrupt.
        std::thread signaller([&] {
            std::this_thread::sleep_for(300ms);
            game.SendSignal(GetParam().signal);
        });
        Drive::Node reply;
        // A game that ends without replying throws. Catching that lets the join below run, since
        // destroying a thread that is still joinable would terminate the whole test program.
        try {
            reply = game.Try({{"do", "step"}, {"seconds", 3600}, {"fps", 60}});
        } catch (const Drive::Ended&) {
        }
        signaller.join();
        EXPECT_EQ(reply.value("ok", false), true) << "the step in hand ends with a reply";
    } else {
        game.SendSignal(GetParam().signal);
    }
    // A game waiting for a command runs no frames, so its save must hold exactly the sum read from
    // the HUD. One ended in mid-step has driven on with W down and may have earned more, hence the
    // looser comparison there.
    EXPECT_EQ(game.EndsWithin(kQuitSeconds), std::optional(0));
    if (GetParam().whileStepping)
        EXPECT_GE(SavedMoney(game.folder.Path()), money);
    else
        EXPECT_EQ(SavedMoney(game.folder.Path()), money);
    EXPECT_THAT(Leftovers(game.folder.Path()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, EndingBySignal,
                         Values(Ending{SIGTERM, false}, Ending{SIGINT, true}, Ending{SIGHUP, false},
                                Ending{SIGQUIT, true}),
                         [](const auto& info) {
                             // Gives names such as TERMWhileWaiting and INTWhileStepping.
                             return fmt::format("{}{}", sigabbrev_np(info.param.signal),
                                                info.param.whileStepping ? "WhileStepping" : "WhileWaiting");
                         });

TEST(EndingBySignal, ASecondSignalEndsTheProcessAtOnceForAQuitThatDoesNotCome) {
    Drive game({"--scene", "1", "--set", "Traffic.cars=[]"});
    game.Step(1);
    std::thread signaller([&] {
        std::this_thread::sleep_for(300ms);
        // Both come while the game is held, so that it meets the second before any frame could quit, however slowly
        // it runs. They are of two kinds, since two of one kind could come as one.
        game.SendSignal(SIGSTOP);
        game.SendSignal(SIGTERM);
        game.SendSignal(SIGINT);
        // A stopped process keeps the two signals pending; going on delivers both.
        game.SendSignal(SIGCONT);
    });
    EXPECT_THROW(game.Try({{"do", "step"}, {"seconds", 3600}, {"fps", 60}}), Drive::Ended);
    signaller.join();
    // -1 stands for an end by a signal, where an orderly quit would give 0.
    EXPECT_EQ(game.EndsWithin(kQuitSeconds), std::optional(-1));
}

/// Puts back the variables that a test changed.
class Environment {
public:
    Environment() {
        for (const char* name : kNames)
            if (const char* value = std::getenv(name)) saved_[name] = value;
    }
    // A name absent from the map was unset at the start and is unset again. So a `DISPLAY` that
    // the test added goes, and a `WAYLAND_DISPLAY` that it removed comes back.
    ~Environment() {
        for (const char* name : kNames) {
            if (const auto value = saved_.find(name); value != saved_.end())
                setenv(name, value->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    // Must list each variable that `Room` changes, or the change leaks into later tests.
    static constexpr const char* kNames[] = {"DISPLAY", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
    std::map<std::string, std::string> saved_;
};

/// A display of its own, that the test can take away.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // Xvfb picks a free display number itself and writes it, with a newline, to the descriptor
        // given by `-displayfd`. The child inherits the pipe's write end for this.
        int ends[2];
        if (pipe(ends) != 0) return;
        const std::string fd = std::to_string(ends[1]);
        const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x720x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const bool started = posix_spawnp(&process_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copy. Were this one left open, the read below would never meet the
        // end of the pipe if Xvfb died without writing, and the test would hang.
        close(ends[1]);
        std::string number;
        // Blocks until the server reports its number, so the display is ready when the constructor
        // returns: "99" and a newline give the name ":99". If nothing was started or written, the
        // name stays empty.
        for (char c; started && read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
        close(ends[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() { End(); }

    /// Empty where there is none to be had.
    const std::string& Name() const { return name_; }
    // Waits for the server to be gone, so a game's next use of the display fails. Clearing
    // `process_` makes a second call, such as the destructor's, do nothing.
    void End() {
        if (process_ > 0) kill(process_, SIGTERM), waitpid(std::exchange(process_, 0), nullptr, 0);
    }

private:
    pid_t process_ = 0;
    std::string name_;
};

/// The game itself, in a window.
class WindowedGame {
public:
    WindowedGame(const std::string& display, const Files::Path& data) {
        const std::string program = Files::ProgramFolder() / "ostrel", folder = data;
        const char* argv[] = {program.c_str(), "--data",          folder.c_str(), "--scene", "1",
                              "--set",         "Traffic.cars=[]", nullptr};
        // That display, also on a desktop that offers another kind.
        std::vector<std::string> variables{"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"};
        for (char** variable = environ; *variable; ++variable)
            if (const std::string_view text = *variable; !text.starts_with("DISPLAY=") &&
                                                         !text.starts_with("SDL_VIDEODRIVER=") &&
                                                         !text.starts_with("WAYLAND_DISPLAY="))
                variables.push_back(*variable);
        // The pointers are taken once `variables` has stopped growing, because a later push could
        // move the strings and leave them dangling. A null pointer ends the list.
        std::vector<char*> environment;
        for (std::string& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);
        posix_spawn(&process_, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environment.data());
    }
    // Kills a game that is still running, as after a failed assertion. One already reaped by
    // `EndsWithin` has `process_` at 0 and is left alone, since its number may belong to another
    // process by then.
    ~WindowedGame() {
        if (process_ > 0) kill(process_, SIGKILL), waitpid(process_, nullptr, 0);
    }

    // For a game not yet reaped: `process_` is 0 afterwards, and `kill` with 0 signals the
    // caller's whole process group.
    void SendSignal(int signal) { kill(process_, signal); }
    /// As `Drive::EndsWithin`.
    std::optional<int> EndsWithin(double seconds) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (int status = 0; std::chrono::steady_clock::now() < due; std::this_thread::sleep_for(10ms))
            if (waitpid(process_, &status, WNOHANG) == process_) {
                process_ = 0;
                // The exit code of a normal end, or -1 for an end by a signal.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        return {};
    }

private:
    pid_t process_ = 0;
};

/// Ann, in a window on `display` if there is one, and Bob, in one room.
class Room {
public:
    explicit Room(const std::string& display) {
        if (!display.empty()) {
            // Ann's game takes the test's environment.
            setenv("DISPLAY", display.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            unsetenv("WAYLAND_DISPLAY");
        }
        ann = &party.Add("Ann", Drive::Node::object(),
                         display.empty() ? std::vector<std::string>{} : std::vector<std::string>{"--window"});
        // Bob gets no window, so the loss of the display ends Ann's game alone.
        bob = &party.Add("Bob");
        party.QuickJoin(*ann);
        party.QuickJoin(*bob);
    }

    /// Then Bob sees Ann go as soon as a quit would let him: a game that is killed stays for the server's time-out of
    /// 10 s.
    void ExpectAnnLeavesAsAQuitDoes(int signal, int exitCode) {
        // Both cars must be in Bob's view first; otherwise the count of 1 awaited below could be
        // met before Ann had even appeared.
        ASSERT_TRUE(party.Until([&] { return bob->Cars().size() == 2; }));
        // Signal 0 means that the display is already gone, which Ann's game notices when it steps.
        if (!signal) {
            EXPECT_THROW((*ann)->Step(0.1), Drive::Ended) << "found at its next frame";
        }
        ASSERT_EQ(party.End(*ann, signal), std::optional(exitCode));
        // Timed from the end of Ann's process, so this measures how soon the room learns of it,
        // not how long the quit took.
        const double start = SteadySeconds();
        ASSERT_TRUE(party.Until([&] { return bob->Cars().size() == 1; }));
        EXPECT_LT(SteadySeconds() - start, 3 * Drive::Slowness());
        EXPECT_THAT((*bob)->Errors(), IsEmpty());
    }

private:
    // Declared before the party, so it saves the variables before the constructor's body changes
    // them and restores them after the party is destroyed.
    Environment environment_;
    Party party;
    Party::Guest *ann = nullptr, *bob = nullptr;
};

TEST(EndingInARoom, AGameEndedByALogoutOrTheLossOfItsDisplayLeavesItsRoomAsAQuitDoes) {
    Room("").ExpectAnnLeavesAsAQuitDoes(SIGHUP, 0);

    // The half without a window has run by now; a skip here leaves out just the windowed half.
    if (!Drive::Emulator().empty()) GTEST_SKIP() << "the window needs the machine's own graphics";
    VirtualDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "no virtual display (Xvfb) on this machine";
    Room room(display.Name());
    // The room must be complete before this, as Ann's game needs the display to start.
    display.End();
    room.ExpectAnnLeavesAsAQuitDoes(0, 1);
}

class EndingInAWindow : public TestWithParam<int> {};

/// 0 takes the display away.
TEST_P(EndingInAWindow, QuitsAsAQuitDoesHoweverItIsAskedToEnd) {
    if (!Drive::Emulator().empty()) GTEST_SKIP() << "the window needs the machine's own graphics";
    VirtualDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "no virtual display (Xvfb) on this machine";
    const TemporaryFolder data;
    ASSERT_TRUE(
        Files::Write(data.Path() / kSave,
                     R"({"playerName": "Ada", "playerMoney": 12345, "selectedVehicle": 0, "firstGameplay": false})"));
    // Declared after the folder and the display, so when an assertion returns early the game is
    // killed before either is destroyed.
    WindowedGame game(display.Name(), data.Path());
    // It has started, drawn and saved once the preferences are written.
    for (int wait = 0; wait < 3000 && !Files::Exists(data.Path() / "preferences.json"); ++wait)
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(1s);
    ASSERT_EQ(game.EndsWithin(0), std::nullopt) << "it runs";

    if (GetParam() == 0)
        display.End();
    else
        game.SendSignal(GetParam());
    // Without its display the game ends as a quit does, but not by the player's choice.
    EXPECT_EQ(game.EndsWithin(kQuitSeconds), std::optional(GetParam() == 0 ? 1 : 0));
    // No key was pressed, so the sum written into the save above must come back unchanged.
    EXPECT_EQ(SavedMoney(data.Path()), 12345);
    EXPECT_THAT(Leftovers(data.Path()), IsEmpty());
}

// 0 is no signal and has no abbreviation, so it gets a name of its own.
INSTANTIATE_TEST_SUITE_P(Each, EndingInAWindow, Values(0, SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return info.param ? sigabbrev_np(info.param) : "DISPLAYGOES"; });

}  // namespace
