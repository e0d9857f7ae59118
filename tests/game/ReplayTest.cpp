/*
 * Tests recording and playback of the car, from the lookup of single frames to who holds the
 * controls afterwards. The clip test builds frames by hand; the others record a real drive, or a
 * fall, and play it through the shared manager or through a recorder on the car itself. Playback
 * takes control away from the player, so several tests end it in different ways and check that the
 * car can be driven again.
 */
#include "engine/input/SimulatedInput.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/Replay/Ostrel_ReplayExtensions.h"
#include "game/Scripts/Replay/Ostrel_VehicleReplayRecorder.h"
#include "tests/game/GameplayTest.h"
#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"

namespace {

namespace Replay = Ostrel_ReplayExtensions;
using enum Ostrel_ReplayManager::ReplayState;
using testing::Contains;
using testing::HasSubstr;

TEST(ReplayClipTest, LooksUpFramesByTheTimeSinceTheFirst) {
    TestWorld world;
    Ostrel_ReplayClip clip;
    EXPECT_EQ(clip.GetFrameAtTime(0), nullptr);
    EXPECT_EQ(clip.GetInterpolationFrames(0).a, nullptr);
    // Two vehicles share one name, so the clip must report two ids but a single name.
    clip.AddFrame({12.5f, {{{}, 7, "Coupe"}, {{}, 9, "Coupe"}}});
    EXPECT_EQ(clip.GetInterpolationFrames(3).a, clip.GetFrame(0));
    EXPECT_EQ(clip.GetInterpolationFrames(3).b, nullptr);

    for (const float time : {13.f, 14.f}) clip.AddFrame({time});
    clip.FinalizeRecording();
    // Added after the recording was finalized, this frame must be ignored: the duration stays 14 -
    // 12.5 = 1.5 s.
    clip.AddFrame({15});
    EXPECT_EQ(clip.Duration(), 1.5f);
    EXPECT_EQ(clip.GetRecordedVehicleIds(), std::set({7, 9}));
    EXPECT_EQ(clip.GetRecordedVehicleNames().size(), 1);
    EXPECT_EQ(clip.GetApproximateMemoryUsage(), 600);

    // Counted from the first frame, the frames lie at 0, 0.5 and 1.5 s. At 1.25 s the pair is
    // frames 1 and 2 with a share of (1.25 - 0.5) / 1 = 0.75. A time exactly on frame 1 opens the
    // next pair with share 0, and times outside the clip are held to its ends.
    const std::tuple<float, int, int, float> cases[]{
        {-1, 0, 0, 0}, {0.125f, 1, 0, 0.25f}, {0.5f, 1, 1, 0}, {1.25f, 2, 1, 0.75f}, {9, 2, 1, 1}};
    for (const auto& [time, atOrAfter, before, share] : cases) {
        EXPECT_EQ(clip.GetFrameAtTime(time), clip.GetFrame(atOrAfter)) << time;
        const auto [a, b, alpha] = clip.GetInterpolationFrames(time);
        EXPECT_EQ(std::tuple(a, b, alpha), std::tuple(clip.GetFrame(before), clip.GetFrame(before + 1), share)) << time;
    }
}

class ReplayTest : public GameplayTest {
protected:
    static Ostrel_ReplayManager& Manager() { return Ostrel_ReplayManager::Instance(); }

    /// Two seconds of full throttle.
    Replay::Clip RecordDrive() {
        AwaitStart();
        Replay::StartRecording("Drive");
        Accelerate(2);
        return Replay::StopRecording();
    }
    void Accelerate(double seconds) {
        ASSERT_TRUE(SimulatedInput::Key("W", true));
        Advance(seconds);
        ASSERT_TRUE(SimulatedInput::Key("W", false));
    }
    // Proves control by driving, not by the flag alone: from rest at the spawn point the car must
    // pick up speed, and no override of gear, inputs or replay may be left.
    void ExpectDrivable() {
        Car().Rigid().Launch({kSpawn}, {});
        Accelerate(1.5);
        EXPECT_GT(Car().speed, 10);
        EXPECT_FALSE(Car().Gearbox()->overrideGear || Car().Inputs()->overrideExternalInputs || Car().replayed);
    }
};

TEST_F(ReplayTest, RecordsEverySecondStepUpToTheCapAndKeepsALibrary) {
    Manager().maxRecordingDuration = 0.99f;
    // The cap of 0.99 s ends the recording during the two-second drive, so stopping it later
    // yields nothing, while the clip is already in the library. RecordDrive() has to come first in
    // this declaration.
    const Replay::Clip late = RecordDrive(), clip = Replay::GetRecordedClip("Drive");
    EXPECT_EQ(late, nullptr);
    ASSERT_NE(clip, nullptr);
    // With steps of 0.02 s, every second one gives a frame each 0.04 s. The frame at 1.00 s is the
    // first past the cap: 25 intervals, 26 frames.
    EXPECT_EQ(clip->FrameCount(), 26);

    Replay::StartPlayback(std::make_shared<Ostrel_ReplayClip>());
    // The exchange empties the log, so this expected error is not left in it.
    EXPECT_THAT(std::exchange(log.errors, {}), Contains(HasSubstr("Cannot play null or empty clip.")));
    Replay::PlayLastRecording();
    // The clip is deleted while it plays, which must also end the playback.
    EXPECT_TRUE(Manager().DeleteClip(clip));
    EXPECT_EQ(Replay::GetReplayState(), Neutral);
    EXPECT_EQ(Replay::GetRecordedClipCount(), 0);
}

TEST_F(ReplayTest, ReplayedInputsWorkTheDrivetrainAndACrashCostsNothing) {
    const Replay::Clip clip = RecordDrive();
    // The block stands just ahead of where the car was at 1.8 s, so the replay reaches it after
    // the checks at 1 s and before 1.9 s.
    AddBlock(clip->GetFrameAtTime(1.8f)->vehicleData[0].position + Vec3(0, 1, 2.5f), {6, 2, 1});
    Replay::PlayLastRecording();
    Advance(1);
    EXPECT_FALSE(Car().canControl);
    EXPECT_GT(Car().throttleInput_V, 0.9f);
    EXPECT_EQ(Car().handbrakeInput_V, 0);

    float impact = 0;
    Motra_Events::OnMotraCollision.Subscribe(this, [&](Motra_CarController&, const Contact& contact) {
        impact = std::max(impact, Length(contact.relativeVelocity));
    });
    Advance(0.9);
    // Without proof of a real impact, the untouched health below would show nothing.
    EXPECT_GT(impact, 6);
    EXPECT_EQ(Player().health, 100);
    EXPECT_TRUE(Car().Damage()->repaired);
}

TEST_F(ReplayTest, ControlComesBackHoweverAPlaybackEnds) {
    const Replay::Clip clip = RecordDrive();
    auto& own = Car().Object().Add<Ostrel_VehicleReplayRecorder>();
    // Starting at 1.7 s leaves about 0.3 s of the drive, so this playback runs out by itself
    // within the 0.7 s below.
    const auto play = [&] { Replay::StartPlayback(clip, 1.7f); };
    // The case that destroys the manager stands last, because the others play through it.
    const std::vector<std::pair<const char*, std::function<void()>>> interruptions{
        {"another playback", play},
        {"a recording, while rewinding", [] { Manager().StartRewind(), Replay::StartRecording(); }},
        {"a stop, while paused", [&] { Replay::PausePlayback(), Advance(0.1), Replay::StopPlayback(); }},
        {"the car's own recorder, twice", [&] { own.StartPlayback(clip), own.StartPlayback(), own.SeekTo(1.5f); }},
        {"the manager, during the car's own", [&] { own.StartPlayback(clip), play(); }},
        {"a seek outside playback", [&] { Replay::StopPlayback(), own.SeekTo(1); }},
        {"the manager's end", [] { DestroyNow(&Manager()); }}};
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        play();
        Advance(0.1);
        interrupt();
        Advance(0.7);
        ExpectDrivable();
    }
}

TEST_F(ReplayTest, WhatTheGameDecidedMeanwhileOutlastsThePlayback) {
    RecordDrive();
    for (const bool allowed : {false, true}) {
        Replay::PlayLastRecording();
        // The decision falls while the playback holds the controls: it must not show until the
        // stop, and then it must win over the state from before the playback.
        Game().SetAllPlayersControl(allowed);
        Advance(0.2);
        EXPECT_FALSE(Car().canControl);
        Replay::StopPlayback();
        EXPECT_EQ(Car().canControl, allowed);
    }
}

TEST_F(ReplayTest, ACarMadeAnewIsFoundByItsName) {
    const Replay::Clip clip = RecordDrive();
    // No car has the id -1, so only the recorded name can lead to it.
    for (Ostrel_ReplayFrame& frame : clip->frames) frame.vehicleData[0].vehicleId = -1;
    // Without interpolation the car takes the pose of one recorded frame, which allows the exact
    // comparison below.
    Manager().interpolatePlayback = false;
    Replay::PlayLastRecording();
    Replay::SeekPlayback(1.01f);
    EXPECT_EQ(Car().Object().Position(), clip->GetFrameAtTime(1.01f)->vehicleData[0].position);
}

TEST_F(ReplayTest, ACarsOwnRecorderLoopsAndHoldsAPauseInTheAir) {
    AwaitStart();
    auto& own = Car().Object().Add<Ostrel_VehicleReplayRecorder>();
    own.maxDuration = 0.99f;
    own.loop = true;
    Car().Rigid().Launch({kSpawn + kUp * 20.f}, {});
    own.StartRecording();
    Advance(1.2);
    ASSERT_EQ(own.FrameCount(), 26);

    own.StartPlayback();
    // The clip lasts about 1 s, so after 1.5 s the loop is half way through its second round.
    Advance(1.5);
    own.Pause();
    EXPECT_NEAR(own.Progress(), 0.5f, 0.05f);
    Advance(1);
    // A car that fell on during the pause would be far lower. Half a second into the fall it is
    // only about 1.3 m below its start at 20 m.
    EXPECT_NEAR(Car().Object().Position().y, 20 - 9.81f / 2 * Square(own.PlaybackTime + 0.02f), 0.25f);
    // Clearing must not take away the clip that a paused playback still uses.
    own.ClearRecording();
    EXPECT_NE(own.GetClip(), nullptr);
}

}  // namespace
