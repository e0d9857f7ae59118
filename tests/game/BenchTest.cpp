/*
 * Steps a runner through lists of car prefabs, records the slide of a launched car and exports
 * recordings to disk. Frames are run by hand between the calls, and the results are read back from
 * public fields, the captured log and the written files. Both tests that export force a failure in
 * the same way, by putting a plain file where the telemetry folder belongs.
 */
#include "engine/storage/Files.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Testing/Ostrel_PrototypeRunner.h"
#include "game/Scripts/Testing/Ostrel_VehiclePrototypeManager.h"
#include "game/Scripts/Testing/Ostrel_VehicleTelemetry.h"
#include "tests/vehicle/CarWorld.h"

namespace {

using BenchTest = CarWorld;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST_F(BenchTest, TheRunnerStepsOverEmptyEntriesAndLosesNoCar) {
    auto& runner = SceneObject::Create("Runner").Add<Ostrel_PrototypeRunner>();
    runner.SpawnNext();
    EXPECT_THAT(log.errors, Contains(HasSubstr("No vehicle prefabs assigned.")));
    // A list of nothing but nulls must let the search for the next car end instead of circling for
    // good.
    runner.vehiclePrefabs = {nullptr, nullptr};
    runner.SpawnPrevious();

    const Shared<Template> car = Resources::Load<Template>("Player Vehicles/Coupe");
    runner.vehiclePrefabs = {car, nullptr, car};
    Frame();
    // From index 0 the step passes over the empty entry 1 and lands on 2; the later step from 2
    // wraps round to 0.
    runner.SpawnNext();
    EXPECT_EQ(runner.CurrentIndex, 2);
    const Ref<Motra_CarController> last = runner.CurrentVehicle;
    // An empty entry, an index past the end and a negative one must each leave the present car
    // standing.
    for (const int index : {1, 3, -1}) runner.SpawnVehicle(index);
    Frame();
    EXPECT_EQ(Scenes::FindAll<Motra_CarController>(), std::vector{last.Get()});
    runner.SpawnNext();
    EXPECT_EQ(runner.CurrentIndex, 0);

    runner.SetTimeScale(0);
    // Even at time scale 0 the step length stays above zero.
    EXPECT_FLOAT_EQ(Clock::StepLength(), 0.002f);
    DestroyNow(&runner);
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(BenchTest, TelemetryMeasuresASlideAndWritesItsColumns) {
    Motra_CarController& car = Spawn();
    auto& telemetry = car.Object().Add<Ostrel_VehicleTelemetry>();
    EXPECT_FALSE(telemetry.ExportToCSV());
    telemetry.maxRecordDuration = 0.5f;
    // The nose points along +x, so the car moves at -10 forwards and 10 to its right, which is a
    // slip angle of 135 degrees.
    car.Rigid().Launch({kUp * 10.f, FromEuler(0, 90, 0)}, {-10, 0, -10});  // backwards, and to its right
    telemetry.StartRecording();
    Advance(0.7);
    EXPECT_FALSE(telemetry.isRecording);
    // Recording ends by itself at 0.5 s, within the 0.7 s that are run, and five samples mean one
    // about every 0.1 s.
    EXPECT_EQ(telemetry.GetFrameCount(), 5);
    EXPECT_NEAR(telemetry.recordedData[0].slipAngle, 135, 2);
    EXPECT_LT(telemetry.GetAverageSpeed(), -20);

    // One record with known values shows how the two formats differ: 42.127 becomes 42.1 in the
    // text and 42.13 in the file, which also adds the vector columns.
    telemetry.recordedData = {
        {1.5f, 42.127f, 812.6f, 2, 1, 0, -0.25f, 0, {10, 0.5f, -3}, {0.5f, 0, 11.7f}, 2.44f, 180.5f, -2.44f}};
    EXPECT_THAT(telemetry.GetCSVData(), testing::EndsWith("Torque\n1.50,42.1,813,2,1.00,0.00,-0.25,0.00,2.4,180.5\n"));
    ASSERT_TRUE(telemetry.ExportToCSV());
    const Files::Path folder = Files::DataFolder() / "Ostrel/Telemetry";
    // This reads the first entry, so it relies on the folder holding a single export.
    EXPECT_THAT(*Files::Read(std::filesystem::directory_iterator(folder)->path()),
                testing::EndsWith("PosZ\n1.500,42.13,813,2,1.000,0.000,-0.250,0.000,0.50,0.00,11.70,2.44,180.50,-2.44,"
                                  "10.00,0.50,-3.00\n"));

    std::filesystem::remove_all(folder);
    ASSERT_TRUE(Files::Write(folder, "a file in the folder's place"));
    EXPECT_FALSE(telemetry.ExportToCSV());
    EXPECT_THAT(log.errors, Contains(HasSubstr("Failed to export telemetry")));
}

TEST_F(BenchTest, TheManagerCallsARecordingExportedOnlyOnceTheFileIsWritten) {
    Ostrel_Settings::Instance()->enableDebugMessages = true;
    auto& manager = SceneObject::Create("Bench").Add<Ostrel_VehiclePrototypeManager>();
    Frame();
    const Files::Path folder = Files::DataFolder() / "Ostrel/Telemetry";
    ASSERT_TRUE(Files::Write(folder, "a file in the folder's place"));
    for (const bool blocked : {true, false}) {
        if (!blocked) std::filesystem::remove(folder);
        // Clearing the lines keeps the message of one pass from answering for the other.
        log.infos.clear();
        manager.ToggleTelemetry();
        Advance(0.3);
        manager.ToggleTelemetry();
        // The spelled-out matcher type gives both arms of the conditional below a common type to
        // convert to.
        const testing::Matcher<std::vector<std::string>> exported =
            Contains(HasSubstr("Telemetry recording stopped and exported"));
        EXPECT_THAT(log.infos, blocked ? Not(exported) : exported);
    }
    EXPECT_THAT(log.errors, Contains(HasSubstr("Failed to export telemetry")));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
