/*
 * Holds the engine at four speeds, records the game's sound to a WAV file at each, and checks that
 * the strongest tone follows the firing of the cylinders, that peaks stay below 0.9 and that the
 * fastest is louder than the slowest.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/storage/Files.h"
#include "tests/kit/Drive.h"
#include "tests/kit/Hearing.h"

namespace {

/// The left channel.
std::vector<float> Listen(Drive& drive, double seconds) {
    constexpr size_t kHeaderBytes = 44;
    const std::filesystem::path file = drive.folder.Path() / "heard.wav";
    drive.Do({{"do", "listen"}, {"file", file.string()}, {"seconds", seconds}});
    const std::string bytes = *Files::Read(file);
    std::vector<float> left;
    // Each stride covers a left and a right 16-bit sample, of which the first is read.
    for (size_t at = kHeaderBytes; at < bytes.size(); at += 2 * sizeof(int16_t)) {
        int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        left.push_back(sample / 32767.f);
    }
    EXPECT_NEAR(left.size(), seconds * 44100, 1);
    return left;
}

TEST(EngineSoundTest, TheRecordedEngineRisesWithItsSpeed) {
    Drive drive({"--scene", "ProvingGround", "--set", R"(ProvingGround.car="Player Vehicles/Hatchback")"});
    drive.Step(0.5);
    // Keeps the simulation from replacing the speeds set below.
    drive.Set("Motra_Engine", "@player", "overrideEngineRPM", true);

    std::vector<float> loudness;
    for (const float rpm : {900, 2700, 4200, 6000}) {
        drive.Set("Motra_Engine", "@player", "engineRPM", rpm);
        drive.Step(0.2);
        const std::vector<float> heard = Listen(drive, 0.5);
        // 900 rpm is 15 turns a second, so 30 Hz, sought between 24 and 36 and accepted within
        // 0.6.
        const float firing = rpm / 60 * 2;  // four cylinders fire twice in a turn
        EXPECT_NEAR(Hearing::StrongestTone(heard, firing * 0.8f, firing * 1.2f), firing, firing * 0.02f) << rpm;
        EXPECT_LT(Hearing::Peak(heard), 0.9f);
        loudness.push_back(Hearing::Loudness(heard));
    }
    EXPECT_GT(loudness.front(), 0.01f);
    EXPECT_GT(loudness.back(), loudness.front());
    EXPECT_TRUE(drive.Errors().empty());
}

}  // namespace
