/*
 * Changes the assets in a copy and starts the program on it, or overrides a loaded value in the
 * running one, and compares the message that comes back with the file and field at fault. An empty
 * message means that the change was taken. The first tests go through files alone, the shape test
 * calls the reader, the check and the sculptor directly, and the later ones pass assignments to
 * Resources::Override after a start that must succeed. Where a refusal is expected of an override,
 * the record is written out as text before and after, and the two texts must be equal.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/cars/CarSculptor.h"
#include "content/cars/CarShape.h"
#include "content/city/RoadGraph.h"
#include "content/missions/Missions.h"
#include "content/vehicles/VehicleSetup.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Data/Ostrel_Settings.h"
#include "tests/content/ShippedCopy.h"
#include "tests/kit/TestWorld.h"
#include "vehicle/Data/Motra_DemoVehicles.h"

using namespace testing;

namespace {

using Node = nlohmann::json;

/// Each file that the recipe for a car or a mission invites people to write, with one value changed (or left out, for
/// a value of none), and what the start then says.
TEST(HandWrittenFiles, AValueThatCannotBeBuiltStopsTheStartWithTheFileAndTheField) {
    // A discarded value is not the same as a null one, so a case can still write null into a file,
    // as the one for 'playerVehicles.2.vehicle' does, while this one asks for the member to be
    // erased.
    const Node none(Node::value_t::discarded);
    // The prices as the files give them: a new player's money, and the cars with every one but the first beyond it.
    const auto shipped = [](const char* file) { return Node::parse(*Files::Read(Files::AssetFolder() / file)); };
    // Taken from the file and not written here, so that the cases about prices and their expected
    // messages follow the shipped sum when it changes.
    const int money = shipped("Ostrel_Settings.json").at("defaultMoney");
    Node dear = shipped("Ostrel_PlayerVehicles.json").at("playerVehicles");
    // Counting starts at 1 because the first car has to stay free: a price there would be refused
    // by another rule, with another message. One more than the player's money is the smallest
    // whole price that is out of reach.
    for (size_t i = 1; i < dear.size(); ++i) dear[i]["price"] = money + 1;
    // The pointer is a JSON pointer, and an empty one replaces the whole document. Entries count
    // from 0, so "/halfWidth/2/0" is the first number of the third point, which the message calls
    // 'halfWidth.2'. In the values, nested braces make lists, {{0, 1}} being a list of one point,
    // but braces whose every entry is a pair that starts with a text make an object, as for the
    // block with "at" and "size". The error may be only the start of what is said about the field.
    const struct {
        std::string file, pointer;
        Node value;
        std::string error;
    } cases[] = {
        {"CarShapes/Coupe", "", Node::object(), "'halfWidth': missing"},
        {"CarShapes/Coupe", "/halfWidth", none, "'halfWidth': missing"},
        {"CarShapes/Coupe", "/levels", none, "'levels': missing"},
        {"CarShapes/Coupe", "/deck", none, "'deck': missing"},
        {"CarShapes/Coupe", "/deck", {{0, 1}}, "'deck': 1 entries; 2 to 64 entries"},
        {"CarShapes/Coupe", "/halfWidth/2/0", -3, "'halfWidth.2': z -3 m, not ahead of the point before it"},
        {"CarShapes/Coupe", "/halfWidth/1/1", 0, "'halfWidth.1': y is 0 m; it is more than 0, and 1.5 m at most"},
        {"CarShapes/Coupe", "/halfWidth/1/1", 1e9, "'halfWidth.1': y is 1000000000 m"},
        {"CarShapes/Coupe", "/halfWidth/0/0", -1e9, "'halfWidth.0': x is -1000000000 m; it is from -8 to 8 m"},
        {"CarShapes/Coupe", "/deck/2/1", 1e9, "'deck.2': y is 1000000000 m; it is from 0 to 4 m"},
        {"CarShapes/Coupe", "/seat", 1e9, "'seat': 1000000000 m; it is from -8 to 8 m"},
        {"CarShapes/Coupe", "/seat", 1,
         "'seat': 1 m; the driver's eyes lie from the rear window, at -0.88 m, to the "
         "windscreen, at -0.02 m"},
        {"CarShapes/Coupe", "/spoiler", -3, "'spoiler': -3 m; it stands on the car, from -2.3 to 2.25 m"},
        {"CarShapes/Coupe", "/tumblehome", 1e9, "'tumblehome': 1000000000 m; it is from 0 to 1 m"},
        {"CarShapes/Coupe", "/archGap", 1e9, "'archGap': 1000000000 m; it is from 0 to 0.15 m"},
        {"CarShapes/Coupe", "/wheelbase", 4.2, "'wheelbase': 4.2 m, with wheels of 0.35 m; the wheels lie within"},
        {"CarShapes/Coupe", "/patches", Node(std::vector<Node>(65, Node::object())),
         "'patches': 65 entries; 64 entries at most"},
        {"CarShapes/Coupe", "/words/0/text", "", "'words.0.text': empty; it is 1 to 24 bytes"},
        {"CarShapes/Coupe",
         "/blocks/0",
         {{"at", {0, 3.5, 0}}, {"size", {1, 2, 1}}},
         "'blocks.0': at (0, 3.5, 0) m, of (1, 2, 1) m"},
        {"CarShapes/Coupe", "/exhausts/0/2", 1, "'exhausts.0': z is 1 m; it is more than 0, and 0.2 m at most"},
        // The fields named are those that lift the lid's middle: here the deck, which rises behind the hinge, and so
        // the rail, whose first point places the hinge; there a block over the lid.
        {"CarShapes/Coupe", "/deck/0/1", 1.6,
         "'rail', 'deck', 'bootEdge': the boot's lid, hinged where the cabin's centre line starts"},
        {"CarShapes/Coupe",
         "/blocks",
         {{{"at", {0, 1.6, -2.1}}, {"size", {1, 0.4, 0.3}}}},
         "'deck', 'bootEdge', 'blocks': the boot's lid, hinged where the cabin's centre line starts"},
        {"CarShapes/Coupe", "/bootEdge", 3, "'bootHalfWidth', 'bootEdge': the car has no boot's lid"},
        {"CarShapes/Coupe", "/frontBumper/1", 0, "'frontBumper': the car has no front bumper"},
        {"CarShapes/Coupe", "/levels", {{0, 0, 0, 0}}, "'levels': 1 entries; 2 to 64 entries"},
        {"CarShapes/Coupe", "/levels/3/0", 0.2, "'levels.3': a share of 0.2; the shares rise from 0 to 1"},
        {"CarShapes/Coupe", "/shoulder", 7, "'shoulder': 7; it is one of the 7 levels"},
        {"CarShapes/Coupe", "/columns", {{1, 0}, {0.5, 0.5}, {0.6, 1}}, "'columns.2': a share of 0.6"},
        {"CarShapes/Coupe", "/rail", {{0, 0, 0, 0}}, "'rail': 1 entries; 3 to 64 entries"},
        {"CarShapes/Coupe", "/windscreen/1", 9, "'rearWindow', 'windscreen': points 1 to 3 and 6 to 9"},
        {"CarShapes/Coupe", "/rearWindow/1", 7, "'rearWindow', 'windscreen': points 1 to 7 and 6 to 8"},
        {"CarShapes/Coupe", "/spacing", 0.001, "'spacing': 0.001 m; it is from 0.1 to 2 m"},
        {"CarShapes/Coupe", "/nose/1", 0, "'nose': y is 0 m; it is more than 0"},
        {"CarShapes/Coupe", "/nose/1", 4.3, "'nose', 'tail': corners 4.3 and 0.28 m long"},
        {"CarShapes/Coupe", "/wheelRadius", -0.35, "'wheelRadius': -0.35 m; it is from 0.2 to 0.6 m"},
        {"CarShapes/Coupe", "/wheelbase", "Infinity", "'wheelbase': expected a finite number"},
        {"CarShapes/Coupe", "/door", Node::array(), "'door': 0 points; an outline is two corners"},
        {"CarShapes/Coupe", "/patches/0/count", 1000000, "'patches.0.count': 1000000; it is from 1 to 20"},
        {"CarShapes/Coupe", "/patches/0/side", {{0, 1}}, "'patches.0.side': 1 points"},
        {"CarShapes/Bus", "/rail", none, "'rail': missing"},
        {"Cars/Coupe", "/mass", 0, "'mass': 0 kg; it is from 100 to 50000 kg"},
        {"Cars/Coupe", "/centerOfMass/1", 1e9, "'centerOfMass': y is 1000000000 m; it is from 0 to 1 m"},
        {"Cars/Coupe", "/engine/peakRpm", 9000, "'engine.peakRpm': 9000; it is more than 750, and 7200 at most"},
        {"Cars/Coupe", "/transmission/ratios/2", 0, "'transmission.ratios.2': 0"},
        {"Cars/Coupe", "/transmission/shiftUpRpm", 8000, "'transmission.shiftUpRpm': 8000"},
        {"Cars/Hatchback", "/nitrousBoost", 5, "'nitrousBoost': 5; it is from 1 to 1.8"},
        {"Cars/Hatchback", "/rear/spring", -1, "'rear.spring': -1"},
        {"Cars/Hatchback", "/transmission/clutchInertia", 1, "'transmission.clutchInertia': 1; it is from 0 to 0.9"},
        {"Cars/Hatchback", "/yawRadius", 0.01, "'yawRadius': 0.01 m; it is from 0.3 to 10 m"},
        {"Cars/Hatchback", "/steeringLock", 120, "'steeringLock': 120"},
        {"Ostrel_PlayerVehicles", "/playerVehicles/1/price", -1,
         "'playerVehicles.1.price': -1; it is from 0 to 10000000"},
        {"Ostrel_PlayerVehicles", "/playerVehicles/3/vehicle", "Player Vehicles/Coupe",
         "'playerVehicles.3.vehicle': Player Vehicles/Coupe is listed already"},
        {"Ostrel_PlayerVehicles", "/playerVehicles/1/price", none, "'playerVehicles.1.price': missing"},
        {"Ostrel_PlayerVehicles", "/playerVehicles/2/vehicle", nullptr, "'playerVehicles.2.vehicle': none"},
        {"Ostrel_PlayerVehicles", "/playerVehicles", Node::array(), "'playerVehicles': 0 entries; 1 to 64 entries"},
        {"Ostrel_PlayerVehicles", "/playerVehicles/0/price", 100,
         "'playerVehicles.0.price': 100; a new player owns the first car, which is free"},
        {"Ostrel_PlayerVehicles", "/playerVehicles", dear,
         fmt::format("'playerVehicles': no car but the first costs {}", money)},
        {"Ostrel_PlayerVehicles",
         "/playerVehicles",
         {{{"vehicle", "Player Vehicles/Hatchback"}, {"price", 0}},
          {{"vehicle", "Player Vehicles/SUV"}, {"price", money}}},
         fmt::format("'playerVehicles': every car costs {} or less", money)},
        {"Ostrel_PlayerVehicles", "/playerVehicles/0/vehicle", "Player Vehicles/Tank",
         "'playerVehicles.0.vehicle': unknown resource"},
        {"Ostrel_PlayerVehicles", "/playerVehicles/1/vehicle", "Demo Vehicles/Coupe",
         "'playerVehicles.1.vehicle': 'Demo Vehicles/Coupe' is no player's car; it is one of Player "
         "Vehicles/Hatchback"},
        {"Motra_DemoVehicles", "/vehicles/1", "Demo Vehicles/Tank", "'vehicles.1': unknown resource"},
        {"Motra_DemoVehicles", "/vehicles/1", "Player Vehicles/Coupe",
         "'vehicles.1': 'Player Vehicles/Coupe' is no demo car"},
        {"Motra_DemoVehicles", "/vehicles", Node(std::vector<Node>(38000, "Demo Vehicles/Coupe")),
         "'vehicles': 38000 entries; 64 entries at most"},
        {"Missions/Race", "/mission/time", none, "'mission.time': missing"},
        {"Missions/Race", "/mission/name", none, "'mission.name': missing"},
        {"Missions/Race", "/mission/name", "", "'mission.name': empty"},
        {"Missions/Pursuit", "/mission/site", none, "'mission.site': missing"},
        {"Missions/Checkpoints", "/mission", none, "'mission': missing"},
        {"Missions/Race", "/mission/description", std::string(5000, 'a'),
         "'mission.description': 5000 bytes of text; a text holds 4096 at most"},
        {"Missions/Race", "/racers/0/car", "Bus", "'racers.0.car': 'Bus' is no car a computer drives"},
        // A look-alike letter is told by its number, where the name would read as one that there is.
        {"Missions/Race", "/racers/0/car", "C\u043Eupe", "'racers.0.car': 'C\\u043Eupe' is no car a computer drives"},
        {"Missions/Pursuit", "/suspect/car", "Saloon", "'suspect.car': 'Saloon' is no car a computer drives"},
        {"Missions/Pursuit", "/suspect/driver", "Getaway", "'suspect.driver': 'Getaway' is no driver style"},
        {"Missions/Pursuit", "/suspect/car", none, "'suspect.car': missing"},
        {"Missions/Pursuit", "/suspect/lane", 1e9, "'suspect.lane': 1000000000 m; it is from -8 to 8 m"},
        {"Missions/Race", "/racers/1/lane", -7, "'racers.1.lane': -7 m, beyond the kerb of"},
        {"Missions/Race", "/mission/reward", 1e9, "'mission.reward': 1000000000; it is from 0 to 50000"},
        {"Missions/Race", "/racers", Node::array(), "'racers': 0 entries; 1 to 6 entries"},
        {"Missions/Trailblazer", "/cones/0/1", 21, "'cones.0': y is 21 m; it is from -20 to 20 m"},
        {"Missions/Checkpoints", "/gates/0/width", 1e9, "'gates.0.width': 1000000000 m; it is from 5 to 40 m"},
        {"Missions/Race",
         "/mission/route/0/roads/0",
         {1470, 1190},
         "'mission.route': it passes 16 m from the police bay at (1455, 1130)"},
        {"ComputerDrivers", "/styles/Suspect/throttle", 5, "'styles.Suspect.throttle': 5; it is more than 0, and 1"},
        {"ComputerDrivers", "/styles", Node::object(), "'styles': 0 entries; 1 to 100 entries"},
        {"CityLayout", "/streets/1/points", {{870, 525}}, "'streets.1.points': 1 entries; 2 to 1000 entries"},
        {"CityLayout", "/streets/1/points/1", {1900, 680}, "'streets.1.points.1': (1900, 680) is outside the city"},
        {"CityLayout",
         "/sites/missions/3",
         {1450, 885},
         "'sites.missions.3': (1450, 885) is 0 m from 'sites.missions.0', (1450, 885)"},
        {"CityLayout", "/sites/garage", none, "'sites.garage': missing"},
        {"CityLayout", "/zones/0/district", "Park", "'zones': none of Downtown"},
        {"CityLayout", "/zones", none, "'zones': missing"},
        {"CityLayout", "/ramps/1/foot", {200, 464}, "'ramps.1.foot': (200, 464) is outside the city's boundary"},
        {"CityLayout", "/parkPaths/0/4", {0, 1090}, "'parkPaths.0.4': (0, 1090) is outside the city's boundary"},
        {"CityLayout",
         "/ramps/0/foot",
         {1000, 640},
         "'sites.missions.2': (1000, 665) is 18 m from the run-up and landing of 'ramps.0'"},
        {"CityLayout",
         "/streets/11/points",
         {{960, 820}, {1090, 820}},
         "'streets.11.points.1': (960, 820) to (1090, 820) is a stretch of 'streets.8' too"},
        {"Missions/Pursuit", "/suspect/car", "", "'suspect.car': empty"},
        {"CityLayout", "/streets/1/points/1", {870.5, 525}, "'streets.1.points.1': 0.5 m from the point before it"},
        {"CityLayout", "/sites/missions/0", {1400, 885}, "'sites.missions.0': (1400, 885) lies 60.0 m off"},
        {"CityLayout", "/sites/missions/2", {1000, 690}, "'sites.missions.2': (1000, 690) lies 10.0 m off"},
        {"CityLayout", "/profiles/0/lanes", 2, "'profiles.0': 2 lanes each way of 4.2 m, 10 m from kerb to kerb"},
        {"CityLayout", "/boundary", none, "'boundary': missing"},
        {"CityLayout", "/parkPaths/1", {{1000, 1200}}, "'parkPaths.1': 1 places; a path runs through two at least"},
    };
    for (const auto& [file, pointer, value, error] : cases) {
        // World and copy are made anew for each case, so that a file differs from the shipped one
        // in a single value and the message can have no other cause.
        TestWorld world;
        ShippedCopy assets;
        Node text = assets.Read(file);
        // Assigning through a pointer also adds a member that the object does not have yet.
        // Erasing goes through the parent by the last name of the pointer, which works on objects
        // only: a case of none has to name a member, not an entry of a list.
        if (!value.is_discarded())
            text[Node::json_pointer(pointer)] = value;
        else
            text[Node::json_pointer(pointer).parent_pointer()].erase(Node::json_pointer(pointer).back());
        // Node keeps the members of an object sorted by name, so the written file may order them
        // differently from the shipped one. No expected message may depend on their order in the
        // file.
        assets.Write(file, text.dump());
        // File and field are matched as one text, so the field's message has to follow the file's
        // name directly. For a mass of 0 that is "assets/Cars/Coupe.json: 'mass': 0 kg; it is from
        // 100 to 50000 kg".
        EXPECT_THAT(assets.Start(), HasSubstr(fmt::format("assets/{}.json: {}", file, error))) << file << pointer;
    }
}

/// The last of two values would be read without a word, and a large file would be read in full.
TEST(HandWrittenFiles, AKeyGivenTwiceOrAFileTooLargeStopsTheStartWithTheFile) {
    // The change works on the text and not on a Node, since a parsed object holds a key once and
    // could not write it twice. The message is returned by value, so it outlives the world and the
    // copy.
    const auto edit = [](std::string_view file, const std::function<std::string(std::string)>& change) {
        TestWorld world;
        ShippedCopy assets;
        assets.Write(file, change(*Files::Read(assets.PathOf(file))));
        return assets.Start();
    };
    // Replacing 0 characters inserts: the file then reads "time": 3000, "time": and its own value.
    // The text must contain "time": exactly so, with no space before the colon, or find() gives
    // npos and replace() throws.
    EXPECT_THAT(edit("Missions/Race",
                     [](std::string text) { return text.replace(text.find("\"time\":"), 0, "\"time\": 3000, "); }),
                HasSubstr("assets/Missions/Race.json: 'mission.time': given twice"));
    // The last closing brace is that of the outermost object, so the second 'rail' becomes its
    // last member and stands beside the first. In an inner object it would be no duplicate.
    EXPECT_THAT(
        edit("CarShapes/Coupe", [](std::string text) { return text.replace(text.rfind('}'), 0, R"(, "rail": [])"); }),
        HasSubstr("assets/CarShapes/Coupe.json: 'rail': given twice"));

    // A text of 50 MB, in a file that is otherwise the shipped one: it is refused before it is parsed.
    const auto large = [](std::string text) {
        // Placed right after the first brace, with a comma behind it, the long text leaves the
        // JSON well formed. Only its size is then a reason to refuse the file.
        return text.replace(text.find('{') + 1, 0, R"("description": ")" + std::string(50'000'000, 'a') + "\",");
    };
    // The message is asked for the file and the limit but for no field, as none has been read when
    // the size is refused. The limit of 1048576 bytes is 1024 times 1024, far below the 50,000,000
    // letters added.
    for (const char* file : {"Missions/Race", "CarShapes/Coupe", "Ostrel_PlayerVehicles"})
        EXPECT_THAT(edit(file, large),
                    AllOf(HasSubstr(fmt::format("{}.json", file)), HasSubstr("more than the 1048576 that it may")));
}

/// The sculptor relies on what the check holds: a shape with any one number of the shipped ones changed, or any one
/// member left out, emptied or made a single point, is refused or built.
TEST(HandWrittenFiles, AShapeThatPassesItsCheckIsBuilt) {
    for (const char* name : {"Coupe", "Bus"}) {
        TestWorld world;
        ShippedCopy assets;
        const Node shipped = assets.Read(fmt::format("CarShapes/{}", name));
        std::vector<Node> shapes;
        for (const auto& [member, _] : shipped.items())
            for (const Node& value : {Node(), Node::array(), Node::array({Node::array({0, 0})})}) {
                // Here null is the sign for leaving the member out, unlike in the table of cases
                // above. Each member of the shape gives three variants: without it, with [] and
                // with [[0, 0]].
                Node shape = shipped;
                if (value.is_null())
                    shape.erase(member);
                else
                    shape[member] = value;
                shapes.push_back(shape);
            }
        // Every number, of the car to drive; the traffic car shares its code but for the cabin's inside.
        const Node leaves = name == std::string_view("Coupe") ? shipped.flatten() : Node::object();
        // Flattening turns the shape into one object of pointers and plain values, such as
        // "/deck/2/1" and its number, so that one loop reaches numbers at every depth. For the bus
        // the object is empty and the loop does nothing. The object needs a name of its own, since
        // items() only refers to it.
        for (const auto& [leaf, number] : leaves.items())
            if (number.is_number())
                for (const float value : {0.f, -1.f, 1e6f}) {
                    // Each variant starts from the untouched leaves, so exactly one number
                    // differs. A shape with 100 numbers would add 300 variants here: each number
                    // as zero, as a negative and as a very large value.
                    Node flat = leaves;
                    flat[leaf] = value;
                    shapes.push_back(flat.unflatten());
                }
        int built = 0;
        for (const Node& shape : shapes) {
            // A new shape for each variant, so that a member left out cannot keep the value that
            // the variant before it had.
            CarShape read;
            // The check runs only on a shape that was read in full. A refusal by either is a good
            // outcome here, and the variant is passed over.
            if (!Json::Read(shape.dump(), read, Resources::HandWritten()) || !read.Check()) continue;
            // Set before the sculptor runs, so that a failed expectation below prints the whole
            // shape that led to it.
            SCOPED_TRACE(shape.dump());
            const CarMeshes meshes = CarSculptor::Sculpt(read);
            for (const CarMeshes::Part& part : meshes.parts)
                for (const Shared<Mesh>& mesh : {part.meshes.left, part.meshes.right}) {
                    // A side without a mesh counts as finite, and so does a mesh without
                    // positions, because all_of holds for an empty range. What fails is a position
                    // with an infinite or undefined coordinate.
                    const bool finite =
                        !mesh || std::ranges::all_of(mesh->positions, [](Vec3 p) { return IsFinite(p); });
                    EXPECT_TRUE(finite);
                }
            ++built;
        }
        // Without this count the test would pass if every variant were refused and nothing were
        // ever sculpted.
        EXPECT_GT(built, 0);
    }
}

/// `--set` is held to the same rules as the file, names and rules across files included, and a value refused changes
/// nothing.
TEST(HandWrittenFiles, ASetIsHeldToTheFieldsRulesAndARefusedOneChangesNothing) {
    // One world serves all the cases: a refused assignment must leave nothing behind, so each of
    // them still meets the shipped values.
    TestWorld world;
    ShippedCopy assets;
    ASSERT_EQ(assets.Start(), "");
    // A list of 65 nulls, one more than the 64 allowed. Null is a legal entry, as the last line of
    // this test shows, so the number of entries is the only fault.
    const std::string demoCars = fmt::format("[{}]", fmt::join(std::vector<std::string>(65, "null"), ","));
    // Money enough for the dearest car of the file leaves none to earn.
    int dearest = 0;
    // A car that costs exactly what the player has counts as one that can be paid for, so the
    // dearest price itself, with nothing added, is refused as the starting money.
    const Node cars = assets.Read("Ostrel_PlayerVehicles");
    for (const Node& car : cars.at("playerVehicles")) dearest = std::max(dearest, car.at("price").get<int>());
    // An assignment is the asset's name, a dot, the path to the member with dots between its
    // steps, an equals sign and the value as JSON. The last case sets one file and is refused in
    // the name of another, since the rule about prices belongs to the list of cars.
    const std::pair<std::string, std::string> cases[] = {
        {"CarShapes/Coupe.seat=1e9", "'seat': 1000000000 m; it is from -8 to 8 m"},
        {"CarShapes/Coupe.halfWidth.1=[-1, 1e9]", "'halfWidth.1': y is 1000000000 m"},
        {"CarShapes/Coupe.halfWidth=[[0, 1]]", "'halfWidth': 1 entries; 2 to 64 entries"},
        {"CarShapes/Coupe.patches.0.count=0", "'patches.0.count': 0; it is from 1 to 20"},
        {"Cars/Coupe.engine.torque=0", "'engine.torque': 0 N m; it is more than 0"},
        {"Cars/Coupe.centerOfMass=[0, 1e9, 0]", "'centerOfMass': y is 1000000000 m"},
        {"Motra_DemoVehicles.vehicles=[\"Player Vehicles/Coupe\"]",
         "'vehicles.0': 'Player Vehicles/Coupe' is no demo car"},
        {"Motra_DemoVehicles.vehicles=" + demoCars, "'vehicles': 65 entries; 64 entries at most"},
        {"Ostrel_PlayerVehicles.playerVehicles.0.price=5", "'playerVehicles.0.price': 5; a new player owns the first"},
        {fmt::format("Ostrel_Settings.defaultMoney={}", dearest),
         fmt::format("assets/Ostrel_PlayerVehicles.json: 'playerVehicles': every car costs {} or less", dearest)},
    };
    // The null pointers only carry a type into the generic lambda and are never followed. Of the
    // settings, just the money is compared. Every name that no branch matches is loaded as the
    // list of the player's cars, so a case for a new kind of asset needs its own branch here.
    const auto state = [](const std::string& asset) -> std::string {
        const auto as = [&]<class T>(T*) { return Json::Write(*Resources::Load<T>(asset)); };
        if (asset.starts_with("CarShapes/")) return as(static_cast<CarShape*>(nullptr));
        if (asset.starts_with("Cars/")) return as(static_cast<VehicleSetup*>(nullptr));
        if (asset == "Motra_DemoVehicles") return as(static_cast<Motra_DemoVehicles*>(nullptr));
        if (asset == "Ostrel_Settings") return std::to_string(Resources::Load<Ostrel_Settings>(asset)->defaultMoney);
        return as(static_cast<Ostrel_PlayerVehicles*>(nullptr));
    };
    for (const auto& [assignment, error] : cases) {
        // The name ends at the first dot: "Cars/Coupe.engine.torque=0" gives "Cars/Coupe". The
        // state is taken in the same declaration, before the override has run.
        const std::string asset = assignment.substr(0, assignment.find('.')), before = state(asset);
        EXPECT_THAT(Resources::Override(assignment).Error(), HasSubstr(error)) << assignment;
        EXPECT_EQ(state(asset), before) << assignment;
    }
    // Two assignments that keep the rules, to show that the refusals above come from the values. A
    // seat at -0.6 m lies between the rear window at -0.88 m and the windscreen at -0.02 m.
    EXPECT_EQ(Resources::Override("CarShapes/Coupe.seat=-0.6").Error(), "");
    EXPECT_EQ(Resources::Override("Motra_DemoVehicles.vehicles=[\"Demo Vehicles/SUV\", null]").Error(), "");
}

/// What a file cannot be, a `--set` cannot make it: each rule across files, tried once by a changed file and once by a
/// `--set` of the shipped one, is refused alike, naming the same file and field, and the `--set` changes nothing.
TEST(HandWrittenFiles, ASetGoesThroughEveryRuleThatTheFileGoesThrough) {
    using Node = nlohmann::json;
    ShippedCopy shipped;
    const Node race = shipped.Read("Missions/Race"), layout = shipped.Read("CityLayout");
    // The first mission read is kept as a fallback, and a later one replaces it whenever its kind
    // differs from the race's. The last of a different kind therefore wins. Its site and its name
    // are then given to the race, which makes two missions share them.
    Node other;
    for (const std::string_view name : {"Missions/Checkpoints", "Missions/Pursuit", "Missions/Trailblazer"})
        if (other.is_null() || shipped.Read(name)["kind"] != race["kind"]) other = shipped.Read(name);
    const Node route = race["mission"]["route"][0]["roads"];
    // The middle between the second and the third point of the race's route: points at (100, 40)
    // and (140, 60) would give (120, 50). A police bay put there stands on the road that the
    // racers take.
    const Node onTheRoute = {(route[1][0].get<float>() + route[2][0].get<float>()) / 2,
                             (route[1][1].get<float>() + route[2][1].get<float>()) / 2};
    // The styles are cut down to one, with settings taken from the shipped file. The file stays
    // valid by itself, and only the missions that name another style are at fault.
    Node oneStyle = Node::object();
    oneStyle["Racer"] = shipped.Read("ComputerDrivers")["styles"].begin().value();
    // The number of sites serves as the first bad index: four sites have the indexes 0 to 3, so 4
    // names none. Most of the other values are taken from the shipped files too, so that the cases
    // follow them when they change.
    const struct {
        std::string file, pointer;
        Node value;
        std::string error;  ///< a part of what both say
    } cases[] = {
        {"Missions/Race", "/mission/site", layout["sites"]["missions"].size(), "'mission.site': "},
        {"Missions/Race", "/mission/site", other["mission"]["site"], "assets/Missions/Race.json: 'mission.site'"},
        {"Missions/Race", "/mission/name", other["mission"]["name"], "assets/Missions/Race.json: 'mission.name'"},
        // A change of the city is held to the missions that stand in it, and of the styles to the racers that use them.
        {"CityLayout", "/sites/missions", Node::array({layout["sites"]["missions"][0]}), "'mission.site': "},
        {"CityLayout", "/sites/policeBays/0", onTheRoute, "'mission.route': it passes"},
        {"ComputerDrivers", "/styles", oneStyle, "is no driver style"},
        {"Ostrel_Settings", "/defaultMoney", 1'000'000, "every car costs"},
    };
    // The file at fault, as the start names it and as a --set does.
    const auto same = [](std::string error) {
        // Cuts the 7 characters of "assets/" and the extension, so "assets/Missions/Race.json:
        // 'mission.site'" becomes "Missions/Race: 'mission.site'". A message without the folder in
        // front is left as it is, so both ways of naming a file end up alike.
        if (error.starts_with("assets/")) error = Text::Replace(error.substr(7), ".json:", ":");
        return error;
    };
    // Goes through the asset's data kind and so needs no branch for each type. The result of Find
    // is followed at once, which requires the asset to be loaded: call this only after a start.
    const auto state = [](const std::string& asset) {
        return Json::WriteValue(Resources::DataKindOf(asset)->asRecord(*Resources::Find(asset)), Json::Style::Stored);
    };
    for (const auto& [file, pointer, value, error] : cases) {
        std::string byFile;
        {
            // This block ends the world and the copy of the changed file before the second half
            // starts on shipped files. Only the message is carried out of it.
            TestWorld world;
            ShippedCopy assets;
            assets.Change(file, pointer, value);
            // As a writer's change would be, it is later than the copy of every file.
            std::filesystem::last_write_time(assets.PathOf(file),
                                             std::filesystem::file_time_type::clock::now() + std::chrono::minutes(1));
            byFile = assets.Start();
        }
        TestWorld world;
        ShippedCopy assets;
        ASSERT_EQ(assets.Start(), "");
        // The pointer becomes the path of an assignment: "/sites/policeBays/0" loses its first
        // slash and turns into "sites.policeBays.0". Unlike in the first test, a pointer may not
        // be empty here, as substr(1) would throw.
        std::string member(pointer.substr(1));
        std::ranges::replace(member, '/', '.');
        const std::string before = state(file);
        const std::string bySet = Resources::Override(fmt::format("{}.{}={}", file, member, value.dump())).Error();
        EXPECT_THAT(byFile, HasSubstr(error)) << file << pointer;
        // Both messages must agree in full once the file is named alike, while the expected part
        // above only makes sure that the intended rule spoke.
        EXPECT_EQ(same(bySet), same(byFile)) << file << pointer;
        EXPECT_EQ(state(file), before) << file << pointer;
    }
    // The kind chose how the file was read, which a --set cannot do again.
    TestWorld world;
    ShippedCopy assets;
    ASSERT_EQ(assets.Start(), "");
    // The value is JSON, so the text keeps its own quotes, which the raw string spares from
    // escaping.
    EXPECT_THAT(Resources::Override(R"(Missions/Race.kind="Pursuit")").Error(),
                HasSubstr("'kind': Pursuit; the file is read as a Race"));
    EXPECT_EQ(Resources::Load<MissionFile>("Missions/Race")->kind, Ostrel::MissionType::Race);
}

/// A --set of each member of every file to what the file holds is taken and changes nothing, for no rule that a --set
/// goes through may refuse what the start took.
TEST(HandWrittenFiles, ASetOfWhatTheFileHoldsIsTaken) {
    TestWorld world;
    ShippedCopy assets;
    ASSERT_EQ(assets.Start(), "");
    size_t set = 0;
    // The parent of the path made for an empty name serves as the root of the copy, and the names
    // below are taken relative to it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets.PathOf("").parent_path())) {
        if (entry.path().extension() != ".json") continue;
        std::string name = std::filesystem::relative(entry.path(), assets.PathOf("").parent_path()).string();
        // Takes off the 5 characters of ".json", which the line on the extension has made sure of:
        // "Missions/Race.json" becomes "Missions/Race", the name by which the resource is found.
        name.resize(name.size() - 5);
        const auto kind = Resources::DataKindOf(name);
        // A JSON file that belongs to no data kind has no record whose members could be set, and
        // is passed over.
        if (!kind) continue;
        const AnyValue record = kind->asRecord(*Resources::Find(name));
        FieldList fields;
        record.type->listFields(record.address, fields);
        const std::string before = Json::WriteValue(record, Json::Style::Stored);
        // Only the members at the top are set, each with everything it holds, so a list or an
        // inner object goes through as one value.
        for (const auto& field : fields) {
            const std::string value = Json::WriteValue(field.value, Json::Style::Stored);
            EXPECT_EQ(Resources::Override(fmt::format("{}.{}={}", name, field.name, value)).Error(), "")
                << name << "." << field.name;
            ++set;
        }
        // Compared once after all members of the file, which also tells when setting one member
        // has altered another.
        EXPECT_EQ(Json::WriteValue(record, Json::Style::Stored), before) << name;
    }
    // Keeps the test from passing when the walk finds no files or the records list no fields.
    EXPECT_GT(set, 100u);
}

/// The city is made from what a --set leaves: what it sets, once taken, and what was there, once refused.
TEST(HandWrittenFiles, TheCityIsMadeFromWhatASetLeaves) {
    TestWorld world;
    ShippedCopy assets;
    const nlohmann::json street = assets.Read("CityLayout")["profiles"][0];
    ASSERT_EQ(assets.Start(), "");
    // Asks for the city's graph again at each call, so that a later call sees what an override has
    // changed. The road is returned as a copy and does not depend on the graph afterwards. The
    // city must have at least one street, since the result of the search is followed unchecked.
    const auto streetRoad = [] {
        const RoadGraph& graph = RoadGraph::OfCity();
        return *std::ranges::find(graph.roads, RoadClass::Street, &RoadGraph::Road::roadClass);
    };
    // The new speed is derived from the file's own, so it differs from it whatever the file says,
    // and a graph that was not made again would show the old one.
    const float speed = street["speed"].get<float>() + 5, laneWidth = street["laneWidth"].get<float>();
    ASSERT_EQ(Resources::Override(fmt::format("CityLayout.profiles.0.speed={}", speed)).Error(), "");
    EXPECT_EQ(streetRoad().profile.speed, speed);
    // More lanes than the road holds are refused by the layout's own check, after the value was read.
    ASSERT_GT(2 * 3 * laneWidth, street["width"].get<float>());
    // With lanes of 4.2 m on a street of 10 m, three lanes each way would need 2 * 3 * 4.2 = 25.2
    // m.
    EXPECT_THAT(Resources::Override("CityLayout.profiles.0.lanes=3").Error(), HasSubstr("'profiles.0': 3 lanes"));
    EXPECT_EQ(streetRoad().profile.lanes, street["lanes"]);
    // The refusal takes back its own change alone: the speed set earlier still stands.
    EXPECT_EQ(streetRoad().profile.speed, speed);
}

}  // namespace
