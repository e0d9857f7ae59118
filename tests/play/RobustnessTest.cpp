#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "tests/kit/RandomPlayer.h"

using namespace testing;

namespace {

constexpr const char* kNoServer = "127.0.0.1:9";

TEST(RandomPlay, FindsNoFaultAndRepeatsItself) {
    const auto play = [] {
        RandomPlayer player(1, kNoServer, 1);
        player.Play(20);
        const size_t outcome = std::hash<std::string>()(player.Snapshot());
        player.Finish();
        EXPECT_THAT(player.faults, IsEmpty());
        EXPECT_THAT(player.clicked, Not(IsEmpty()));
        return outcome;
    };
    EXPECT_EQ(play(), play());
}

void ExpectPlayable(Drive& game) {
    game.Hold("W");
    game.Step(6);
    EXPECT_GT(game.Field("Motra_CarController", "@player", "speed"), 10);
}

std::vector<std::string> InTheCityWith(const Files::Path& data) {
    return {"--scene", "1", "--data", data, "--set", "Traffic.cars=[]"};
}

TEST(BadData, DamagedFilesAreReportedAndTheGameGoesOn) {
    const TemporaryFolder data;
    ASSERT_TRUE(Files::Write(data.Path() / "Ostrel_SaveData.json", R"({"playerName": "Ada", "playerMo)"));
    ASSERT_TRUE(Files::Write(data.Path() / "preferences.json", std::string("\0\xff{", 3)));
    Drive game(InTheCityWith(data.Path()));
    game.Step(0.5);
    EXPECT_TRUE(game.Shows("Saved game damaged"));
    EXPECT_THAT(game.Do({{"do", "log"}}).dump(), HasSubstr("preferences.json are ignored"));
    ExpectPlayable(game);
    EXPECT_EQ(game.Quit(), 0);
}

TEST(BadData, WellFormedNonsenseStillGivesACarToDrive) {
    const TemporaryFolder data;
    ASSERT_TRUE(Files::Write(data.Path() / "Ostrel_SaveData.json", R"({
        "playerName": "", "playerMoney": -2147483648, "selectedVehicle": 99, "selectedScene": -4,
        "ownedVehicles": [-1], "audioVolume": "NaN", "musicVolume": 1e30, "drawDistance": "NaN",
        "trafficDensity": "Infinity", "shadowResolution": 40, "completedTutorials": ["?"],
        "vehicleCustomizations": [{"vehicleIndex": 0, "customizationData": "{"}]})"));
    ASSERT_TRUE(Files::Write(data.Path() / "preferences.json", R"({
        "texts": {"rebinds": "[", "Hatchback": "7"}, "ints": {"Ostrel_QualityLevel": -9}})"));
    Drive game(InTheCityWith(data.Path()));
    ExpectPlayable(game);
    EXPECT_EQ(game.Quit(), 0);
}

TEST(BadData, AFolderThatCannotBeWrittenIsReportedOnce) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder.Path() / "file", ""));
    Drive game(InTheCityWith(folder.Path() / "file/data"));
    ExpectPlayable(game);

    // Speed earns money, which is saved every second.
    int messages = 0;
    for (int tick = 0, shown = 0; tick < 24; ++tick) {
        game.Step(0.5);
        const bool shows = game.Shows("Cannot save");
        messages += !std::exchange(shown, shows) && shows;
    }
    EXPECT_EQ(messages, 1);
    EXPECT_THAT(game.Errors(), Contains(HasSubstr("Not a directory")));
    EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
