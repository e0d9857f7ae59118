#include <gmock/gmock.h>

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
        return fmt::format(R"({{{} "mission": {{"name": "{}", "site": {}}}}})", kind, name, site);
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
        {{{"Neighbour", checkpoints}, {"Loop", checkpoints}},
         "assets/Missions/Neighbour.json: 'mission.site': yard 1 is taken by Missions/Loop"},
        {{{"Loop", R"({"kind": "Checkpoint", "mission": {"site": "1"}})"}}, "'mission.site': expected a whole number"},
        {{{"Loop", checkpoints}, {"Sprint", file(R"("kind": "Race",)", 2)}},
         "assets/Missions/Sprint.json: 'mission.name': Test is taken by Missions/Loop"},
    };
    for (const auto& [files, error] : cases) {
        TestWorld world;
        TemporaryFolder assets;
        std::filesystem::copy(Files::AssetFolder() / "CityLayout.json", assets.Path());
        for (const auto& [name, text] : files)
            ASSERT_TRUE(Files::Write(assets.Path() / "Missions" / (name + ".json"), text));
        Files::SetAssetFolder(assets.Path());
        RegisterCity();
        RegisterMissions();
        EXPECT_THAT(Resources::LoadAllData().Error(), HasSubstr(error));
        Files::SetAssetFolder({});
    }
}

}  // namespace
