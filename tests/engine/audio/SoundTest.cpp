/*
 * Plays pure tones through the mixer and measures what comes out, so that volume, direction,
 * pitch, pausing, voices and filters can be checked as numbers. Playing makes a looping source,
 * Advance moves the world's time on, and SoundRecorder collects the mixed samples until they are
 * taken. The fixture's Hear throws away the moment in which changes settle and returns the left
 * channel. Two tests work without the fixture: one compares runs with and without a recorder, the
 * other opens the real speakers.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundRecorder.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/SceneObject.h"
#include "tests/kit/Hearing.h"
#include "tests/kit/TestWorld.h"

namespace {

using namespace Hearing;

/// One second at half of full scale, changing to `laterHertz` half way.
Shared<SoundClip> Tone(float hertz, float laterHertz = 0) {
    // A whole number of hertz fits a whole number of waves into the second, so the loop joins
    // without a click.
    return std::make_shared<SoundClip>("Tone", SoundClip::Format{44100}, [=] {
        std::vector<float> samples(44100);
        for (int i = 0; i < 44100; ++i)
            samples[i] = 0.5f * std::sin(2.0 * kPi * (laterHertz > 0 && i >= 22050 ? laterHertz : hertz) * i / 44100);
        return samples;
    });
}

// Without a place the source is flat, with a spatial blend of 0. The distances set here, 10 and
// 110, give the shares that the tests expect. It needs no Play call, as playOnEnable starts it.
SoundSource& Playing(Shared<SoundClip> clip, std::optional<Vec3> place = {}) {
    SceneObject& object = SceneObject::Create("Source");
    object.SetPosition(place.value_or(Vec3()));
    return object.Add<SoundSource>([&](SoundSource& source) {
        source.clip = clip;
        source.loop = source.playOnEnable = true;
        source.spatialBlend = place ? 1 : 0;
        source.minDistance = 10;
        source.maxDistance = 110;
    });
}

class SoundTest : public testing::Test, public TestWorld {
protected:
    /// A tenth of a second, after a twentieth in which changes settle.
    std::vector<float> HearBoth() {
        Advance(0.05);
        // Drops the settling time, so only the next tenth of a second is returned, with its
        // channels interleaved.
        recorder.Take();
        Advance(0.1);
        return recorder.Take();
    }
    std::vector<float> Hear() { return Channel(HearBoth(), 0); }

    SoundRecorder recorder;
    SceneObject& ears = SceneObject::Create("Ears").Add<SoundListener>().Object();
};

TEST_F(SoundTest, LoudnessFollowsDistanceAndEveryVolume) {
    SoundSource& source = Playing(Tone(500), Vec3(0, 0, 5));
    const float full = Loudness(Hear());
    ASSERT_GT(full, 0.2f);

    // Logarithmic is 10 / distance: 40 m gives 0.25. Beyond 110 m nothing is left, except the flat
    // half when the blend is 0.5. Linear falls evenly from 10 to 110 m: (110 - 35) / 100 = 0.75.
    // With a blend of 0 the distance has no effect.
    const struct {
        RollOff rollOff;
        float distance, blend, share;
    } cases[] = {{RollOff::Logarithmic, 10, 1, 1},  {RollOff::Logarithmic, 40, 1, 0.25f},
                 {RollOff::Logarithmic, 111, 1, 0}, {RollOff::Logarithmic, 111, 0.5f, 0.5f},
                 {RollOff::Linear, 35, 1, 0.75f},   {RollOff::Linear, 999, 0, 1}};
    for (const auto& [rollOff, distance, blend, share] : cases) {
        source.rollOff = rollOff;
        source.spatialBlend = blend;
        source.Object().SetPosition({0, 0, distance});
        EXPECT_NEAR(Loudness(Hear()) / full, share, 0.01) << distance << " m";
    }

    source.volume = 0.5f;
    source.group = std::make_shared<SoundGroup>();
    source.group->volume = 0.8f;
    Mixer::SetVolume(0.25f);
    // The last case left the blend at 0, so only the volumes count: 0.5 * 0.8 * 0.25 = 0.1.
    EXPECT_NEAR(Loudness(Hear()) / full, 0.1, 0.002);
}

TEST_F(SoundTest, ASoundIsOnTheSideWhereItLies) {
    Playing(Tone(500), Vec3(8, 0, 0));
    const auto rightOverLeft = [&](float yaw) {
        // The source stays on the right at x = 8 and the head turns: at 90 degrees it faces the
        // sound, at 180 it has it on the left.
        ears.SetEuler({0, yaw, 0});
        const std::vector<float> heard = HearBoth();
        return Loudness(Channel(heard, 1)) / Loudness(Channel(heard, 0));
    };
    EXPECT_GT(rightOverLeft(0), 3);
    EXPECT_NEAR(rightOverLeft(90), 1, 0.02);
    EXPECT_LT(rightOverLeft(180), 0.33);
}

TEST_F(SoundTest, PitchAndApproachRaiseTheToneButAJumpDoesNot) {
    SoundSource& source = Playing(Tone(400), Vec3(0, 0, 70));
    source.pitch = 1.5f;
    EXPECT_NEAR(StrongestTone(Hear(), 300, 900), 600, 4);

    source.Object().SetPosition({0, 0, 50});
    EXPECT_NEAR(StrongestTone(Hear(), 300, 900), 600, 4);

    // 34.3 m/s is a tenth of the speed of sound, which raises the tone to 600 / (1 - 0.1) = 667
    // Hz. The first 30 frames let the shift settle and are dropped; the last 6 are measured. The
    // source stops short of the listener, near 29 m.
    for (int frame = 0; frame < 36; ++frame) {
        if (frame == 30) recorder.Take();
        source.Object().SetPosition(source.Object().Position() - kForward * (34.3f / 60));
        Frame();
    }
    EXPECT_NEAR(StrongestTone(Channel(recorder.Take(), 0), 300, 900), 600 / 0.9, 5);
}

TEST_F(SoundTest, PauseAndZeroPitchHoldThePlaceWhileSilenceKeepsTime) {
    SoundSource& source = Playing(Tone(400, 800));
    Playing(Tone(1500)).ignorePause = true;
    EXPECT_GT(Strength(Hear(), 400), 0.2f);

    Mixer::SetPaused(true);
    // Long enough to reach the 800 Hz half if the paused clip ran on.
    Advance(0.4);
    std::vector<float> heard = Hear();
    EXPECT_LT(Strength(heard, 400) + Strength(heard, 800), 0.001f);
    EXPECT_GT(Strength(heard, 1500), 0.2f);

    Mixer::SetPaused(false);
    source.pitch = 0;
    EXPECT_LT(Strength(Hear(), 400), 0.001f);
    EXPECT_TRUE(source.IsPlaying());
    // Only the first Hear, 0.05 + 0.1 s, has moved the clip.
    EXPECT_NEAR(source.Time(), 0.15, 1e-3);

    source.pitch = 1;
    EXPECT_GT(Strength(Hear(), 400), 0.2f);
    source.volume = 0;
    // From 0.3 s the silent source runs on to 0.6 s, past the change of tone, so 800 Hz is heard
    // when the volume returns.
    Advance(0.3);
    source.volume = 1;
    EXPECT_GT(Strength(Hear(), 800), 0.2f);
}

TEST_F(SoundTest, TheQuietestGiveUpTheirVoicesAndNothingClips) {
    SoundSource& far = Playing(Tone(3000), Vec3(0, 0, 40));
    Playing(Tone(2000)).volume = 0.1f;
    const Shared<SoundClip> hum = Tone(200);
    // At 500 m these are silent and must not take voices from the tone at 40 m.
    for (int i = 0; i < 300; ++i) Playing(hum, Vec3(0, 0, 500));
    EXPECT_GT(Strength(Hear(), 3000), 0.05f);

    std::vector<SoundSource*> crowd;
    // Enough loud sources to fill the voices. The tone at 40 m is down to a quarter and gives way,
    // while the flat one stays although its volume is only 0.1.
    for (int i = 0; i < Mixer::kVoices; ++i) crowd.push_back(&Playing(hum, Vec3(0, 0, 5)));
    Advance(0.1);
    EXPECT_LT(Peak(recorder.Take()), 1.0001f);
    const std::vector<float> heard = Hear();
    EXPECT_LT(Strength(heard, 3000), Strength(heard, 2000) / 5) << "a flat sound keeps its voice";
    EXPECT_TRUE(far.IsPlaying());

    for (SoundSource* source : crowd) Destroy(&source->Object());
    // The source kept playing without a voice and has to get one back once the crowd is gone.
    Advance(2);
    EXPECT_GT(Strength(Hear(), 3000), 0.05f);
    EXPECT_LT(Strength(Hear(), 200), 0.001f);
}

TEST_F(SoundTest, FiltersCutTheirOwnEndAndDoNotStayOnTheVoice) {
    SoundSource& source = Playing(Tone(100));
    // Stops and waits so that Play starts on a fresh voice. Both tones go through the same source:
    // the low one as its clip, the high one as a single shot.
    const auto hearLowAndHigh = [&] {
        source.Stop();
        Advance(0.1);
        source.Play();
        source.PlayOnce(Tone(6000));
        const std::vector<float> heard = Hear();
        return Vec2(Strength(heard, 100), Strength(heard, 6000));
    };
    const Vec2 plain = hearLowAndHigh();

    source.lowPassCutoff = 1000;
    Vec2 share = hearLowAndHigh() / plain;
    EXPECT_GT(share.x, 0.9f);
    EXPECT_LT(share.y, 0.1f);

    source.lowPassCutoff = 0;
    source.highPassCutoff = 1000;
    share = hearLowAndHigh() / plain;
    EXPECT_LT(share.x, 0.1f);
    EXPECT_GT(share.y, 0.9f);

    source.highPassCutoff = 0;
    EXPECT_LT(Distance(hearLowAndHigh(), plain), 0.01f);
}

TEST(SoundStateTest, SourcesPlayAndFinishAlikeWithAndWithoutADevice) {
    for (const bool heard : {false, true}) {
        TestWorld world;
        std::optional<SoundRecorder> recorder;
        if (heard) recorder.emplace();
        // Sound must run on real time, so a stopped game clock may not hold it.
        Clock::SetScale(0);

        SoundSource& source = Playing(Tone(400));
        world.Advance(1.25);
        EXPECT_NEAR(source.Time(), 0.25, 1e-3);
        source.loop = false;
        source.pitch = 2;
        // From 0.25 s the remaining 0.75 s take 0.375 s at double pitch: still playing after 0.35
        // s, finished after 0.4 s.
        world.Advance(0.35);
        EXPECT_TRUE(source.IsPlaying());
        world.Advance(0.05);
        EXPECT_FALSE(source.IsPlaying());

        source.Object().SetActive(false);
        // Play does nothing on an inactive object; switching the object on starts the source
        // through playOnEnable.
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        source.Object().SetActive(true);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(source.clip->IsReady(), heard) << "samples are made only to be heard";
        source.clip = Tone(500);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(SpeakersTest, OpeningThemWritesNoLowerLayersComplaintsToTheTerminal) {
    // On a machine without a sound card ALSA would write a line for each step of its search.
    std::fflush(stderr);
    // Keeps the real stderr under another descriptor. A library writes to the descriptor itself,
    // so that is what must point to the file while the speakers open.
    const int terminal = dup(STDERR_FILENO);
    std::FILE* caught = std::tmpfile();
    dup2(fileno(caught), STDERR_FILENO);
    const bool opened = SoundDevice::OpenSpeakers() != nullptr;
    // Flushed before the terminal is put back, so that buffered text still goes to the file.
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);

    std::string written(4096, '\0');
    std::rewind(caught);
    // Shortens the text to the bytes really read, at most the first 4096.
    written.resize(std::fread(written.data(), 1, written.size(), caught));
    std::fclose(caught);
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("ALSA lib"))) << (opened ? "with" : "without") << " speakers";
}

}  // namespace
