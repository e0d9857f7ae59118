#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/city/City.h"
#include "content/missions/Missions.h"
#include "engine/storage/Files.h"
#include "tests/kit/TestWorld.h"

using namespace testing;

namespace {

TEST(MissionFiles, TheFirstFourKeepTheirPlacesInTheRegistry) {
    TestWorld world;
    RegisterContent({});
    ASSERT_EQ(Resources::LoadAllData().Error(), "");
    std::vector<std::string> names;
    for (const Shared<MissionFile>& file : MissionFiles()) names.push_back(file->mission.name);
    // A room starts a mission by its place there, and numbers the mission's network view by it.
    ASSERT_GE(names.size(), 4u);
    names.resize(4);
    EXPECT_THAT(names, ElementsAre("Harbour Sprint", "Downtown Takedown", "Dockside Dash", "Cone Crusher"));
}

TEST(MissionFiles, AMistakeStopsTheStartWithTheFileAndTheField) {
    const auto file = [](std::string_view kind, int site, std::string_view name = "Test") {
        return fmt::format(
            R"({{{} "mission": {{"name": "{}", "site": {}, "time": 60, "route": [{{"roads": [[1090, 680], [910, 680]]}}]}},
                              "gates": [{{"place": [950, 680]}}]}})",
            kind, name, site);
    };
    const std::string checkpoints = file(R"("kind": "Checkpoint",)", 1);
    const std::string kinds = "'kind': expected one of Checkpoint, Pursuit, Race, Trailblazer";
    const struct {
        std::vector<std::pair<std::string, std::string>> files;
        std::string error;
    } cases[] = {
        {{{"Chase", file(R"("kind": "Chase",)", 1)}}, "assets/Missions/Chase.json: " + kinds},
        {{{"Kindless", file("", 1)}}, "assets/Missions/Kindless.json: " + kinds},
        {{{"Far", file(R"("kind": "Race",)", 99)}}, "assets/Missions/Far.json: 'mission.site': 99 is none of the"},
        {{{"Before", file(R"("kind": "Race",)", -1)}},
         "assets/Missions/Before.json: 'mission.site': -1 is none of the"},
        // The file written last is the copy that kept the site or the name, whatever their names' order.
        {{{"Neighbour", checkpoints}, {"Loop", checkpoints}},
         "assets/Missions/Loop.json: 'mission.site': yard 1 is taken by Missions/Neighbour"},
        {{{"Loop", checkpoints}, {"Neighbour", checkpoints}},
         "assets/Missions/Neighbour.json: 'mission.site': yard 1 is taken by Missions/Loop"},
        {{{"Loop", R"({"kind": "Checkpoint", "mission": {"name": "Loop", "site": "1", "time": 60}})"}},
         "'mission.site': expected a whole number"},
        {{{"Sprint", file(R"("kind": "Race",)", 2)}, {"Loop", checkpoints}},
         "assets/Missions/Loop.json: 'mission.name': Test is taken by Missions/Sprint"},
    };
    for (const auto& [files, error] : cases) {
        TestWorld world;
        TemporaryFolder assets;
        std::filesystem::copy(Files::AssetFolder() / "CityLayout.json", assets.Path());
        auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& [name, text] : files) {
            const Files::Path path = assets.Path() / "Missions" / (name + ".json");
            ASSERT_TRUE(Files::Write(path, text));
            std::filesystem::last_write_time(path, written += std::chrono::minutes(1));
        }
        Files::SetAssetFolder(assets.Path());
        RegisterCity();
        RegisterMissions();
        EXPECT_THAT(Resources::LoadAllData().Error(), HasSubstr(error));
        Files::SetAssetFolder({});
    }
}

/// Each shipped file with one value changed, and what the start then says.
TEST(MissionFiles, AValueThatCannotMakeAMissionStopsTheStartWithTheFileAndTheField) {
    using Json = nlohmann::json;
    Json farApart = Json::array();
    for (int i = 0; i < 100; ++i) farApart.push_back(i % 2 ? Json{1470, 950} : Json{528, 950});
    const struct {
        std::string file, pointer;
        Json value;
        std::string error;
    } cases[] = {
        {"Race", "/mission/route/0/roads", {{1470, 950}}, "'mission.route.0.roads': one place"},
        {"Race", "/mission/route/0/roads", Json::array(), "'mission.route.0': 0 of 'roads', 'across' and 'park'"},
        {"Race", "/mission/route", Json::array(), "'mission.route': no legs"},
        {"Race", "/mission/route/0/roads", {{1470, 950}, {1471, 951}}, "'mission.route': its places make no line"},
        {"Race",
         "/mission/route/0/roads/1",
         {10001470, 950},
         "'mission.route.0.roads.1': (10001470, 950) is outside the city"},
        {"Race", "/mission/route/0/roads", farApart,
         "'mission.route': 93258 m at least, and the mission's 110 s cover"},
        {"Race", "/mission/time", 0, "'mission.time': 0 s; a mission needs more than 0"},
        {"Race", "/mission/time", -30, "'mission.time': -30 s"},
        {"Race", "/mission/time", 5000, "'mission.time': 5000 s, and 0 s that its pieces give"},
        {"Race", "/mission/reward", -5000, "'mission.reward': -5000; a reward is 0 or more"},
        {"Race", "/mission/startAt", 60000, "'mission.startAt': 60000 m, beyond the route's"},
        {"Race", "/runOut", 20000, "'runOut': 20000 m"},
        {"Race", "/racers", Json::array(), "'racers': 0; a race takes 1 to 6"},
        {"Race", "/racers/1/car", "Tank", "'racers.1.car': Tank is none of Hatchback"},
        {"Race", "/racers/2/ahead", -1, "'racers.2.ahead': -1 m"},
        {"Checkpoints", "/gates", Json::array(), "'gates': none"},
        {"Checkpoints", "/gates/0/width", 0, "'gates.0': 0 by 7 m"},
        {"Checkpoints", "/gates/3/seconds", -4, "'gates.3.seconds': -4"},
        {"Trailblazer", "/cones", Json::array(), "'cones': none"},
        {"Trailblazer", "/cones/0", {9000, 0}, "'cones.0': 9000 m along a route of"},
        {"Trailblazer", "/secondsPerCone", -1, "'secondsPerCone': -1"},
        {"Pursuit",
         "/mission/route/0/roads/6",
         {1090, 1190},
         "'mission.route': it ends 119 m from where it begins; a pursuit's route is a loop"},
        {"Pursuit", "/damage", 0, "'damage': 0; a hit does more than 0"},
    };
    for (const auto& [file, pointer, value, error] : cases) {
        TestWorld world;
        TemporaryFolder assets;
        std::filesystem::copy(Files::AssetFolder(), assets.Path(), std::filesystem::copy_options::recursive);
        const Files::Path path = assets.Path() / "Missions" / (file + ".json");
        Json plan = Json::parse(*Files::Read(path));
        plan[Json::json_pointer(pointer)] = value;
        ASSERT_TRUE(Files::Write(path, plan.dump()));
        Files::SetAssetFolder(assets.Path());
        RegisterContent({});
        EXPECT_THAT(Resources::LoadAllData().Error(),
                    HasSubstr(fmt::format("assets/Missions/{}.json: {}", file, error)))
            << pointer;
        Files::SetAssetFolder({});
    }
}

/// A race makes a computer's car for each racer its file lists.
TEST(MissionFiles, ARaceTakesTheRacersItsFileLists) {
    for (const size_t racers : {1u, 2u, 5u}) {
        TestWorld world;
        TemporaryFolder assets;
        std::filesystem::copy(Files::AssetFolder(), assets.Path(), std::filesystem::copy_options::recursive);
        const Files::Path path = assets.Path() / "Missions" / "Race.json";
        nlohmann::json plan = nlohmann::json::parse(*Files::Read(path));
        plan["racers"].get_ref<nlohmann::json::array_t&>().resize(racers, plan["racers"][0]);
        ASSERT_TRUE(Files::Write(path, plan.dump()));
        Files::SetAssetFolder(assets.Path());
        RegisterContent({});
        ASSERT_EQ(Resources::LoadAllData().Error(), "");
        for (size_t racer = 1; racer <= racers + 1; ++racer)
            EXPECT_EQ(Resources::Find(fmt::format("AI Vehicles/Racer {}", racer)) != nullptr, racer <= racers)
                << racer << " of " << racers;
        Files::SetAssetFolder({});
    }
}

}  // namespace
