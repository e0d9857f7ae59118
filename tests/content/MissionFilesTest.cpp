#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/cars/CarModel.h"
#include "content/city/City.h"
#include "content/city/CityLayout.h"
#include "content/missions/Missions.h"
#include "content/vehicles/ComputerDriver.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "tests/content/ShippedCopy.h"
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
    // Each is a good file of its kind but for what the case changes, since a yard or a name is held across files.
    const auto file = [](std::string_view kind, int site, std::string_view name = "Test") {
        const bool race = kind.find("Race") != kind.npos;
        return fmt::format(
            R"({{{} "mission": {{"name": "{}", "site": {}, "time": 60, "route": [{{"roads": [[910, 680], [1090, 680], [1090, 820], [1340, 820]]}}]}},
                              {}}})",
            kind, name, site,
            race ? R"("runOut": 100, "racers": [{"car": "Hatchback", "driver": "Racer", "lane": 2, "ahead": 9}])"
                 : R"("gates": [{"place": [1090, 750]}])");
    };
    const std::string checkpoints = file(R"("kind": "Checkpoint",)", 1);
    const std::string kinds = "'kind': expected one of Checkpoint, Pursuit, Race, Trailblazer";
    // The first place past the city's yards, however many it has.
    const size_t yards =
        nlohmann::json::parse(*Files::Read(Files::AssetFolder() / "CityLayout.json"))["sites"]["missions"].size();
    const int beyond = static_cast<int>(yards);
    const struct {
        std::vector<std::pair<std::string, std::string>> files;
        std::string error;
    } cases[] = {
        {{{"Chase", file(R"("kind": "Chase",)", 1)}}, "assets/Missions/Chase.json: " + kinds},
        {{{"Kindless", file("", 1)}}, "assets/Missions/Kindless.json: " + kinds},
        {{{"Far", file(R"("kind": "Race",)", beyond)}},
         fmt::format("assets/Missions/Far.json: 'mission.site': {} is none of the {}", beyond, yards)},
        {{{"Farther", file(R"("kind": "Race",)", 99)}}, "assets/Missions/Farther.json: 'mission.site': 99; it is"},
        {{{"Before", file(R"("kind": "Race",)", -1)}},
         "assets/Missions/Before.json: 'mission.site': -1; it is from 0 to 31"},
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
        // The shipped files, for what a mission names (the city, the cars and styles of its racers), but for their
        // missions.
        std::filesystem::copy(Files::AssetFolder(), assets.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(assets.Path() / "Missions");
        auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& [name, text] : files) {
            const Files::Path path = assets.Path() / "Missions" / (name + ".json");
            ASSERT_TRUE(Files::Write(path, text));
            std::filesystem::last_write_time(path, written += std::chrono::minutes(1));
        }
        Files::SetAssetFolder(assets.Path());
        RegisterContent({});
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
        {"Race", "/mission/route", Json::array(), "'mission.route': 0 entries; 1 to 1000 entries"},
        {"Race", "/mission/route/0/roads", {{1470, 950}, {1471, 951}}, "'mission.route': its places make no line"},
        {"Race",
         "/mission/route/0/roads/1",
         {10001470, 950},
         "'mission.route.0.roads.1': x is 10001470 m; it is from 0 to 2000 m"},
        {"Race", "/mission/route/0/roads/1", {1900, 950}, "'mission.route.0.roads.1': (1900, 950) is outside the city"},
        {"Race", "/mission/route/0/roads", farApart,
         "'mission.route': 93258 m at least, and the mission's 110 s cover"},
        {"Race", "/mission/time", 0, "'mission.time': 0 s; it is more than 0, and 3600 s at most"},
        {"Race", "/mission/time", -30, "'mission.time': -30 s"},
        {"Race", "/mission/time", 5000, "'mission.time': 5000 s; it is more than 0, and 3600 s at most"},
        {"Trailblazer", "/mission/time", 3590, "'mission.time': 3590 s, and 20 s that its pieces give"},
        {"Race", "/mission/reward", -5000, "'mission.reward': -5000; it is from 0 to 50000"},
        {"Race", "/mission/startAt", 60000, "'mission.startAt': 60000 m, beyond the route's"},
        {"Race", "/runOut", 20000, "'runOut': 20000 m"},
        {"Race", "/racers", Json::array(), "'racers': 0 entries; 1 to 6 entries"},
        {"Race", "/racers/1/car", "Tank", "'racers.1.car': 'Tank' is no car a computer drives; it is one of"},
        {"Race", "/racers/2/ahead", -1, "'racers.2.ahead': -1 m"},
        {"Race", "/racers/2/lane", -3.5,
         "'racers.2': in lane -3.5 m, 9 m ahead, it starts on 'racers.1', in lane -4.6 m"},
        {"Checkpoints", "/gates", Json::array(), "'gates': 0 entries; 1 to"},
        {"Checkpoints", "/gates/0/width", 0, "'gates.0.width': 0 m; it is from 5 to 40 m"},
        {"Checkpoints", "/gates/3/seconds", -4, "'gates.3.seconds': -4"},
        {"Trailblazer", "/cones", Json::array(), "'cones': 0 entries; 1 to"},
        {"Trailblazer", "/cones/0", {9000, 0}, "'cones.0': 9000 m along a route of"},
        {"Trailblazer", "/cones/1", {50.5, 1}, "'cones.1': 1.1 m from 'cones.0'; a cone stands 2 m from every other"},
        {"Checkpoints", "/gates/1/place", {953, 680}, "'gates.1.place': (953, 680) is 3.0 m from the gate before it"},
        {"Trailblazer", "/secondsPerCone", -1, "'secondsPerCone': -1"},
        {"Trailblazer", "/secondsPerCone", 1.5, "'secondsPerCone': 1.5 s; it is a whole number, from 0 to 600 s"},
        {"Pursuit",
         "/mission/route/0/roads/6",
         {1090, 1190},
         "'mission.route': it ends 119 m from where it begins; a pursuit's route is a loop"},
        {"Pursuit", "/damage", 0, "'damage': 0; it is more than 0, and 100 at most"},
        // A place that is not where it should be is refused, never moved: a street's bend is no junction.
        {"Race",
         "/mission/route/0/roads/1",
         {1375, 560},
         "'mission.route.0.roads.1': (1375, 560) is 120 m from the nearest junction, (1340, 675)"},
        {"Checkpoints",
         "/mission/route/2/roads/2",
         {1090, 836},
         "'mission.route.2.roads.2': (1090, 836) is 16 m from the nearest junction, (1090, 820)"},
        {"Checkpoints", "/gates/0/place", {950, 900}, "'gates.0.place': (950, 900) is"},
        {"Trailblazer", "/mission/route/1/park/1", {900, 1000}, "'mission.route.1.park.1': (900, 1000) is"},
        {"Trailblazer", "/cones/3", {140, -21}, "'cones.3': y is -21 m; it is from -20 to 20 m"},
    };
    for (const auto& [file, pointer, value, error] : cases) {
        TestWorld world;
        ShippedCopy assets;
        assets.Change("Missions/" + file, pointer, value);
        EXPECT_THAT(assets.Start(), HasSubstr(fmt::format("assets/Missions/{}.json: {}", file, error))) << pointer;
    }
}

/// A place just past its bound reads apart from the bound, with the decimals that tell them apart.
TEST(MissionFiles, APlaceJustPastItsBoundReadsApartFromTheBound) {
    using Json = nlohmann::json;
    Json gate, cone;
    {
        ShippedCopy shipped;
        gate = shipped.Read("Missions/Checkpoints")["gates"][0]["place"];
        cone = shipped.Read("Missions/Trailblazer")["cones"][0];
    }
    const struct {
        std::string file, pointer;
        Json value;
        std::string error;
    } cases[] = {
        {"Checkpoints",
         "/gates/1/place",
         {gate[0].get<float>() + 4.99f, gate[1]},
         "is 4.99 m from the gate before it; a gate stands 5 m from the one before it at least"},
        {"Trailblazer",
         "/cones/1",
         {cone[0], cone[1].get<float>() + 1.99f},
         "'cones.1': 1.99 m from 'cones.0'; a cone stands 2 m from every other at least"},
    };
    for (const auto& [file, pointer, value, error] : cases) {
        TestWorld world;
        ShippedCopy assets;
        assets.Change("Missions/" + file, pointer, value);
        EXPECT_THAT(assets.Start(), HasSubstr(error)) << file << pointer;
    }
}

/// Shapes of a whole course, each in a shipped file, that the start takes value by value and nobody could play.
TEST(MissionFiles, ACourseThatCannotBePlayedStopsTheStartWithTheFileAndTheField) {
    using Json = nlohmann::json;
    Json backAndForth = Json::array();
    for (int i = 0; i < 500; ++i) backAndForth.push_back(Json{1470 + i % 2, 950});
    // Diagonally across the block of Foundry Street, Harbour Avenue, Canal Street and Market Avenue.
    const Json throughTheBlock = {{{"roads", {{1090, 680}, {1090, 820}}}},
                                  {{"across", {{1090, 820}, {1150, 885}, {1210, 950}}}},
                                  {{"roads", {{1210, 950}, {1340, 950}}}}};
    const struct {
        std::string file;
        std::vector<std::pair<std::string, Json>> changes;
        std::string error;
    } cases[] = {
        {"Race",
         {{"/mission/route", {{{"across", backAndForth}}}}, {"/mission/startAt", 10}, {"/runOut", 100}},
         "'mission.route': from the players' front row to 'runOut', in turn and as the crow flies, it is 1 m; a course "
         "asks for 100 m"},
        {"Checkpoints",
         {{"/mission/route", throughTheBlock},
          {"/mission/startAt", 20},
          {"/gates", {{{"place", {1090, 760}}}, {{"place", {1150, 885}}}, {{"place", {1300, 950}}}}}},
         "'gates.1.place': (1150, 885) is among the buildings of a block by"},
        {"Checkpoints",
         {{"/mission/startAt", 1200}},
         "'gates.0.place': it stands 127 m along the route, and the "
         "players' front row 1200 m along it"},
        {"Checkpoints",
         {{"/gates/3/place", {1030, 488}}, {"/gates/4/place", {930, 488}}},
         "'gates.4.place': it stands"},
        {"Checkpoints",
         {{"/mission/time", 1}},
         "'mission.time': 1 s, and 0 s from what is reached before it, for "
         "'gates.0.place'"},
        {"Trailblazer", {{"/secondsPerCone", 0}, {"/mission/time", 10}}, "'mission.time': 10 s"},
        {"Trailblazer", {{"/cones/0", {50, 20}}}, "'cones.0': "},
        {"Race", {{"/racers/0/ahead", 400}}, "'racers.0.ahead': 400 m; a racer starts on the grid"},
        {"Race", {{"/racers/0/lane", 0}}, "'racers': in lanes 0, -4.6, 4.8 m, they leave the players no lane"},
        {"Pursuit", {{"/damage", 1}}, "'damage': 1 for each 6,000 N s; 12 rams"},
        {"Pursuit", {{"/suspect/ahead", 1000}}, "'suspect.ahead': 1000 m round a loop of 1189 m"},
        {"Checkpoints", {{"/gates", nullptr}}, "'gates': missing"},
        // A style of assets/ComputerDrivers.json that chases, or that no player could catch and ram.
        {"Race", {{"/racers/0/driver", "Police"}}, "'racers.0.driver': 'Police' chases the player"},
        {"Race",
         {{"/racers/0/car", "Supercar"}},
         "'racers.0.driver': 'Racer in a coupe', at 0.46 of the throttle in the Supercar"},
        {"Pursuit",
         {{"/suspect/driver", "Racer in a coupe"}},
         "'suspect.driver': 'Racer in a coupe' uses 0.46 of the throttle"},
    };
    for (const auto& [file, changes, error] : cases) {
        TestWorld world;
        ShippedCopy assets;
        // Null leaves the member out.
        Json text = assets.Read("Missions/" + file);
        for (const auto& [pointer, value] : changes)
            if (value.is_null())
                text[Json::json_pointer(pointer).parent_pointer()].erase(Json::json_pointer(pointer).back());
            else
                text[Json::json_pointer(pointer)] = value;
        assets.Write("Missions/" + file, text.dump());
        EXPECT_THAT(assets.Start(), HasSubstr(fmt::format("assets/Missions/{}.json: {}", file, error)))
            << changes.front().first;
    }
}

/// A place on a junction's crossing, a gate on the pavement and a cone at the kerb of the widest road are where their
/// writer meant them, and the route is the one that the junctions make.
TEST(MissionFiles, APlaceOnItsCrossingOrBesideTheRouteIsTakenAsItStands) {
    using Json = nlohmann::json;
    const auto lengths = [] {
        std::map<std::string, float> lengths;
        for (const Shared<MissionFile>& file : MissionFiles())
            lengths[file->resourceName] = Polylines::LengthOf(file->mission.Route());
        return lengths;
    };
    std::map<std::string, float> shipped;
    {
        TestWorld world;
        RegisterContent({});
        ASSERT_EQ(Resources::LoadAllData().Error(), "");
        shipped = lengths();
    }
    const struct {
        std::string file, pointer;
        Json value;
    } cases[] = {
        // (1090, 820) is the crossing of two streets, the smallest in the city: 14 m from its middle to its kerbs.
        {"Checkpoints", "/mission/route/2/roads/2", {1090, 832}},
        {"Checkpoints", "/mission/route/2/roads/2", {1080, 813}},
        // The ring road's junction with Depot Road, at one of the ring's bends.
        {"Race", "/mission/route/0/roads/1", {1440, 662}},
        // 13.5 m from the route, as far as the far edge of the widest road's pavement is from its middle, and on a
        // street's pavement, 9 m from its middle.
        {"Checkpoints", "/gates/10/place", {1140, 806.5}},
        {"Trailblazer", "/cones/3", {140, 9}},
        {"Trailblazer", "/mission/route/1/park/1", {835, 1012}},
    };
    for (const auto& [file, pointer, value] : cases) {
        TestWorld world;
        ShippedCopy assets;
        assets.Change("Missions/" + file, pointer, value);
        EXPECT_EQ(assets.Start(), "") << file << pointer;
        if (pointer.find("/roads/") != std::string::npos) {
            EXPECT_NEAR(lengths().at("Missions/" + file), shipped.at("Missions/" + file), 0.01f) << file << pointer;
        }
    }
}

/// A yard is laid behind the kerb nearest its place, which must lie beside that kerb: in the yard, on its pavement or
/// on the road before it. The first yard is moved there; a yard of the city's that would cover that place takes the
/// first's, which it kept clear of, so that what is told is the place's own.
TEST(MissionFiles, AYardWhosePlaceIsNotBesideAStreetStopsTheStart) {
    const struct {
        Vec2 place;
        std::string error;
    } cases[] = {
        {{1030, 800}, ""},  // 20 m off Canal Street
        {{1452, 836}, ""},  // by the corner of the ring road and Canal Street
        // At the back of where the yard would be, and behind Anchor Street's kerb.
        {{1426, 885},
         "assets/CityLayout.json: 'sites.missions.0': (1426, 885) lies 44.0 m off the nearest street's line"},
        {{1400, 885}, "'sites.missions.0': (1400, 885) lies 60.0 m off"},
        // On the road.
        {{1462, 885}, "'sites.missions.0': (1462, 885) lies 8.0 m off"},
    };
    for (const auto& [place, error] : cases) {
        TestWorld world;
        ShippedCopy assets;
        nlohmann::json city = assets.Read("CityLayout");
        nlohmann::json& yards = city["sites"]["missions"];
        const nlohmann::json first = yards[0];
        const float clear = Length(CityLayout::Sites::kMissionSize);
        for (nlohmann::json& yard : yards)
            if (Distance(Vec2(yard[0].get<float>(), yard[1].get<float>()), place) < clear) yard = first;
        yards[0] = {place.x, place.y};
        assets.Write("CityLayout", city.dump());
        if (error.empty())
            EXPECT_EQ(assets.Start(), "") << place.x << ", " << place.y;
        else
            EXPECT_THAT(assets.Start(), HasSubstr(error));
    }
}

/// A race makes a computer's car for each racer its file lists.
TEST(MissionFiles, ARaceTakesTheRacersItsFileLists) {
    for (const size_t racers : {1u, 2u, 5u}) {
        TestWorld world;
        ShippedCopy assets;
        nlohmann::json plan = assets.Read("Missions/Race");
        plan["racers"].get_ref<nlohmann::json::array_t&>().resize(racers, plan["racers"][0]);
        for (size_t racer = 0; racer < racers; ++racer) plan["racers"][racer]["ahead"] = 9 + 8 * racer;
        assets.Write("Missions/Race", plan.dump());
        ASSERT_EQ(assets.Start(), "");
        for (size_t racer = 1; racer <= racers + 1; ++racer)
            EXPECT_EQ(Resources::Find(fmt::format("AI Vehicles/Racer {}", racer)) != nullptr, racer <= racers)
                << racer << " of " << racers;
    }
}

/// A rival's car and driver are names that the start looks up: each car that it takes is built for the computer to
/// drive, and each that it refuses is not, such as a traffic model.
TEST(MissionFiles, ARivalsCarIsOneThatTheComputerCanDrive) {
    TestWorld world;
    RegisterContent({});
    ASSERT_EQ(Resources::LoadAllData().Error(), "");
    const std::vector<std::string> cars = Resources::NamesOf("car a computer drives");
    ASSERT_FALSE(Resources::NamesOf("driver style").empty());
    for (const char* model : kCarModelNames) {
        const bool taken = std::ranges::count(cars, model) == 1;
        const Template rival(model, [&](SceneObject& root) {
            AddComputerDriver(BuildVehicle(root, model, VehicleRole::Rival), Resources::NamesOf("driver style")[0]);
        });
        bool built = true;
        try {
            built = rival.Instantiate().Get<Motra_CarController>() != nullptr;
        } catch (const std::invalid_argument&) {
            built = false;
        }
        EXPECT_EQ(taken, built) << model;
    }
}

}  // namespace
