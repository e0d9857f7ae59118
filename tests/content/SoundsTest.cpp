/*
 * Judges the sound effects, music and engine layers by the numbers in their samples.
 * RegisterSounds runs in a fresh TestWorld before Resources loads a clip by folder or by name.
 * FirstChannel then turns the clip into floats, which the measures of Hearing and SeamRoughness
 * hold against fixed limits.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "content/sound/EngineSounds.h"
#include "content/sound/Sounds.h"
#include "engine/audio/SoundClip.h"
#include "engine/storage/Resources.h"
#include "tests/kit/Hearing.h"
#include "tests/kit/TestWorld.h"

namespace {

using namespace Hearing;

std::vector<float> FirstChannel(const SoundClip& clip) {
    std::vector<float> samples;
    for (const int16_t sample : clip.Samples()) samples.push_back(sample / 32767.f);
    return Channel(samples, 0, clip.GetFormat().channels);
}

/// The sharpest bend of the wave where its end meets its start, over the sharpest in the 50 ms on either side.
float SeamRoughness(std::vector<float> samples) {
    // 50 ms at 44100 Hz; the clip must hold at least this many samples. The rotation brings the
    // clip's last sample to index 2204 and its first to 2205, so the bends at those two indices
    // are the ones that span the seam.
    constexpr int kSeam = 2205;
    std::rotate(samples.begin(), samples.end() - kSeam, samples.end());
    // The floor keeps a silent neighbourhood from dividing by zero.
    float atSeam = 0, nearby = 1e-3f;
    for (int i = 1; i < 2 * kSeam && i + 1 < std::ssize(samples); ++i) {
        float& sharpest = i == kSeam - 1 || i == kSeam ? atSeam : nearby;
        sharpest = std::max(sharpest, std::abs(samples[i - 1] - 2 * samples[i] + samples[i + 1]));
    }
    return atSeam / nearby;
}

TEST(SoundsTest, EverySoundIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    TestWorld world;
    RegisterSounds();
    for (const char* folder : {"Sounds", "Music"}) {
        const auto clips = Resources::LoadFolder<SoundClip>(folder);
        ASSERT_FALSE(clips.empty());
        for (const Shared<SoundClip>& clip : clips) {
            SCOPED_TRACE(clip->Name());
            const std::vector<float> samples = FirstChannel(*clip);
            EXPECT_LT(Peak(samples), 0.95f);
            EXPECT_GT(Loudness(samples), 0.015f);
            EXPECT_LT(Loudness(samples), 0.3f);
            // The mean is the wave's constant offset, which would be heard as a step where the
            // sound starts or stops.
            EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.005);
            EXPECT_LT(SeamRoughness(samples), 1);
        }
    }
}

TEST(SoundsTest, AnEngineLayerSoundsAtItsFiringFrequency) {
    TestWorld world;
    RegisterSounds();
    using enum EngineVoice;
    for (const auto& [voice, cylinders] : {std::pair(Four, 4), {Six, 6}, {V8, 8}, {Super, 10}}) {
        for (const EngineLayer& layer : {kIdleLayer, kLowLayer, kMediumLayer, kHighLayer}) {
            const std::string name = "Sounds/" + EngineClipName(voice, layer, true);
            const std::vector<float> samples = FirstChannel(*Resources::Load<SoundClip>(name));
            // A four-stroke cylinder fires once in two turns: 4 cylinders at 3000 rpm give 50 * 4
            // / 2 = 100 Hz.
            EXPECT_GT(Strength(samples, layer.rpm / 60 * cylinders / 2), 0.1f * Loudness(samples)) << name;
        }
    }
}

}  // namespace
