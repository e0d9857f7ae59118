/*
 * Checks how the driver and the programs turn down bad input, and that fields and positions come
 * back as they were set. Bad commands go as raw lines to one running game, which has to answer
 * each with an error and stay usable. Bad starts run the real programs through the shell, with
 * their error output caught in a file. Both tables pair an input with a piece of text that the
 * message has to contain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "tests/kit/Drive.h"

namespace {

using testing::HasSubstr;

TEST(Driver, AnswersEachBadCommandWithItsNameAndGoesOn) {
    // The line of 100000 brackets would exhaust the stack of a parser that recurses at each level,
    // so it must be refused for its depth.
    const std::pair<std::string, const char*> cases[] = {
        {"step please", "malformed"},
        {"[1]", "malformed"},
        {std::string(100000, '['), "nested"},
        {R"({"seconds":1})", "'do'"},
        {R"({"do":"fly"})", "'fly'"},
        {R"({"do":"step"})", "'seconds'"},
        {R"({"do":"step","seconds":-1})", "'seconds'"},
        {R"({"do":"step","seconds":1,"fps":0})", "'fps'"},
        {R"({"do":"key","key":"Warp"})", "Warp"},
        {R"({"do":"pad","control":"wing","value":1})", "wing"},
        {R"({"do":"click","text":"Nothing here"})", "Nothing here"},
        {R"({"do":"get","type":"Gizmo"})", "'Gizmo'"},
        {R"({"do":"get","type":"Camera","under":"No/Where"})", "'No/Where'"},
        {R"({"do":"set","type":"Camera","field":"lens","value":1})", "'lens'"},
        {R"({"do":"set","type":"Camera","field":"fieldOfView","value":"wide"})", "'fieldOfView'"},
        {R"({"do":"place","path":"Nobody","position":[0,0,0]})", "'Nobody'"},
        {R"({"do":"shot","file":"a.png"})", "--render"},
    };
    // One game takes all the cases, so a command that upset it would show in those after it.
    Drive game({"--scene", "WidgetGallery"});
    for (const auto& [command, named] : cases) {
        const auto reply = game.TryLine(command);
        EXPECT_EQ(reply["ok"], false) << named;
        EXPECT_THAT(reply.value("error", ""), HasSubstr(named));
    }
    // The time is exactly this one second, so none of the refused steps has moved the clock.
    EXPECT_NEAR(game.Step(1)["time"].get<double>(), 1, 1e-9);
    EXPECT_EQ(game.Quit(), 0);
}

TEST(Driver, SetsAndGetsFieldsAndPlacesObjects) {
    Drive game({"--scene", "WidgetGallery"});
    const std::string path = game.Get("Camera")["path"];
    game.Set("Camera", path, "fieldOfView", 33.3);
    game.Place(path, {1, 2, 3}, 90);

    const auto camera = game.Get("Camera", path);
    // Compared exactly: a float of 33.3 merely widened to double would read about 33.2999992 and
    // fail.
    EXPECT_EQ(camera["fields"]["fieldOfView"], 33.3);
    EXPECT_EQ(Drive::ToVec3(camera["position"]), Vec3(1, 2, 3));
    EXPECT_NEAR(camera["euler"][1].get<float>(), 90, 1e-3);
}

TEST(Programs, RefuseABadStartWithOneLineThatNamesTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"ostrel-drive --turbo", "--turbo"},
        {"ostrel-drive --scene Atlantis", "'Atlantis'"},
        {"ostrel-drive --scene 999", "'999'"},
        {"ostrel-drive --size 12", "'12'"},
        {"ostrel-drive --server nowhere", "'nowhere'"},
        {"ostrel-drive --set Unheard.of=1", "'Unheard'"},
        {"ostrel-drive --set Motra_InputActions.colour=1", "'colour'"},
        {"ostrel-drive --set Motra_InputActions.inputActions={", "malformed JSON"},
        {"ostrel --turbo", "--turbo"},
        {"ostrel", "There is no display to open a window on. The game needs a desktop"},
    };
    const TemporaryFolder folder;
    const auto messageFile = folder.Path() / "message";
    for (const auto& [command, named] : cases) {
        // Without the two display variables the plain "ostrel" cannot open a window and has to say
        // so. The empty standard input keeps a program that starts after all from waiting for
        // commands.
        const int status = std::system(
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY {} '{}'/{} --data '{}' </dev/null 2>'{}'", Drive::Emulator(),
                        Files::ProgramFolder().string(), command, folder.Path().string(), messageFile.string())
                .c_str());
        const std::string message = *Files::Read(messageFile);
        // std::system returns a packed status, from which the macro takes the exit code. A program
        // that the shell cannot find would give 127 and fail here.
        EXPECT_THAT(WEXITSTATUS(status), testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(message, HasSubstr(named));
        // One line break means one line of message, with no trace or usage text around it.
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

}  // namespace
