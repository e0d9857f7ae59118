/*
 * Checks which of a car's sounds are heard, and how loudly, by looking through the sound sources
 * in its hierarchy. The fixture spawns a car and lets it run for half a second before each test.
 * Tests then bring about a cause, either by driving the physics or by writing the state that the
 * audio component reads, and run frames so that it can react. Where state is written by hand, the
 * component that would overwrite it is disabled or time is stopped first.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/app/LaunchOptions.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "tests/kit/PlainCar.h"
#include "tests/kit/TestWorld.h"
#include "vehicle/Scripts/Vehicle/Motra_Audio.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

class AudioTest : public testing::Test, public TestWorld {
protected:
    // The members below are initialised before this body runs, so the car already exists when time
    // advances.
    AudioTest() { Advance(0.5); }

    static Motra_CarController& Spawn() {
        RegisterContent({});
        AddGround();
        return *Resources::Load<Template>("Player Vehicles/Coupe")->Instantiate().Get<Motra_CarController>();
    }

    /// The sources that would be heard, of those whose clip's name starts so.
    std::vector<SoundSource*> Sounding(std::string_view name = "") const {
        // Inactive objects are searched as well, so a source counts by whether it plays and not by
        // where it hangs.
        auto sources = car.Object().GetAllInChildren<SoundSource>(Search::InactiveToo);
        std::erase_if(sources, [&](const SoundSource* source) {
            return !source->IsPlaying() || source->volume == 0 || !source->clip->Name().starts_with(name);
        });
        return sources;
    }

    // Reports a made-up contact straight to the audio component. The car's own collider stands for
    // both sides, as these tests look only at the impulse and the contact point.
    void Hit(float impulse) {
        Collider& own = *car.Object().GetInChildren<Collider>();
        const ContactPoint point{{1, 0.5f, 2}, kRight};
        audio.OnCollision({own, own, kRight * impulse, {}, {&point, 1}});
    }

    Motra_CarController& car = Spawn();
    Motra_Audio& audio = *car.Audio();
};

TEST_F(AudioTest, TheDefaultLayersBlendByEngineSpeedAndThrottle) {
    // Indices into engineSounds, in the order in which ApplyDefaults fills it.
    enum { Low, Medium, High, Idle };
    audio.DisableEngineSounds();
    Frame();
    EXPECT_TRUE(Sounding().empty());

    audio.ApplyDefaults();
    car.SetEnabled(false);  // so that its mirrored state can be dictated
    // On and off share one level by throttle. Low has 0.6 at 2000 rpm, so throttle 0.25 gives 0.15
    // on and 0.45 off. At 0.05 the off part is 0.57, but the on part is silent instead of 0.03.
    // High fades from 0.35 at 8250 rpm to nothing at 8500.
    const struct {
        float rpm, throttle;
        int layer;
        float on, off, pitch;
    } cases[] = {{1000, 1, Idle, 0.333f, 0, 1.383f},  {1000, 1, Low, 0.45f, 0, 1},
                 {1000, 1, Medium, 0, 0, 0.85f},      {2000, 0.25f, Low, 0.15f, 0.45f, 1.15f},
                 {2000, 0.05f, Low, 0, 0.57f, 1.15f}, {8250, 1, High, 0.35f, 0, 1.3f},
                 {8500, 1, High, 0, 0, 1.3f}};
    for (const auto& [rpm, throttle, index, on, off, pitch] : cases) {
        SCOPED_TRACE(fmt::format("layer {} at {} rpm", index, rpm));
        car.engineRPM = rpm;
        car.throttleInput_V = throttle;
        Advance(0.1);
        const Motra_Audio::EngineSound& layer = audio.engineSounds[index];
        EXPECT_NEAR(layer.audioSourceOn->volume, on, 1e-3);
        EXPECT_NEAR(layer.audioSourceOff->volume, off, 1e-3);
        EXPECT_NEAR(layer.audioSourceOn->pitch, pitch, 1e-3);
    }
}

TEST_F(AudioTest, EachSoundFollowsItsCause) {
    car.AllWheelColliders()[0]->Deflate();
    // The flat tyre and the wind need a moving car.
    car.Rigid().SetVelocity(kForward * 25.f);
    Advance(0.3);
    for (const char* name : {"Deflate", "FlatTyre", "Wind"}) EXPECT_EQ(Sounding(name).size(), 1u) << name;
    car.AllWheelColliders()[0]->Inflate();
    Frame();
    EXPECT_EQ(Sounding("Inflate").size(), 1u);
    EXPECT_TRUE(Sounding("FlatTyre").empty());

    Advance(1);
    // With the controller and the engine disabled, the values written below last until the audio
    // component reads them.
    car.SetEnabled(false);
    Advance(0.5);
    Motra_Engine& engine = *car.Engine();
    engine.SetEnabled(false);
    engine.engineStarting = engine.turboCharged = engine.turboBlowOut = true;
    // A quarter of the full pressure is heard as a volume of 0.25 below.
    engine.turboChargePsi = engine.maxTurboChargePsi / 4;
    car.speed = -20;
    car.nosInput_V = 1;
    car.currentGear = 2;
    audio.Backfire(true);
    Advance(0.1);
    for (const char* name : {"Starter", "Turbo", "BlowOff", "Reverse", "Nitrous", "GearShift", "ExhaustPop"})
        ASSERT_EQ(Sounding(name).size(), 1u) << name;
    EXPECT_FLOAT_EQ(Sounding("Turbo")[0]->volume, 0.25f);
    EXPECT_FLOAT_EQ(Sounding("Reverse")[0]->volume, 0.5f);
    EXPECT_FLOAT_EQ(Sounding("Reverse")[0]->pitch, 0.9f);
    EXPECT_GT(Sounding("Starter")[0]->Time(), 0.09f) << "it is not restarted every frame";

    // Clears the causes set by hand; the 2 s that follow let sounds that play once come to their
    // end.
    engine.Reload();
    car.ResetVehicle();
    audio.Backfire(false);
    Advance(2);
    for (const char* name : {"Starter", "Turbo", "BlowOff", "Reverse", "Nitrous", "GearShift", "ExhaustPop", "Wind"})
        EXPECT_TRUE(Sounding(name).empty()) << name;
}

TEST_F(AudioTest, BrakesSoundOnlyWhileTheWheelsTurn) {
    Clock::SetScale(0);  // no physics step undoes what is set here
    // Turning backwards counts as turning. With the same brake torque, 25 rpm gives half the
    // volume of 300, and a standing wheel gives none.
    for (const auto& [rpm, volume] : {std::pair(-300.f, 0.2f), {25.f, 0.1f}, {0.f, 0.f}}) {
        for (Motra_WheelCollider* wheel : car.FrontAxle()->Wheels()) {
            wheel->WheelCollider()->brakeTorque = 0.8f * car.FrontAxle()->maxBrakeTorque;
            wheel->WheelCollider()->SetRpm(rpm);
        }
        Frame();
        EXPECT_NEAR(audio.brakeSound.audioSource->volume, volume, 1e-4) << rpm;
    }
}

TEST_F(AudioTest, CrashesSoundByTheirImpulseAndAtMostFiveAtOnce) {
    // Too weak to be heard. Further down, 5000 gives a volume of 0.25 and 50000 is held at 1.
    Hit(800);
    EXPECT_TRUE(Sounding("Crash").empty());
    Hit(5000);
    // A Ref turns false when its object is destroyed, so it can show that the sixth crash pushed
    // out the oldest.
    const Ref<SoundSource> first = audio.crashSound.audioSource;
    EXPECT_FLOAT_EQ(first->volume, 0.25f);
    EXPECT_LT(Distance(first->Object().Position(), Vec3(1, 0.5f, 2)), 1e-4f);

    for (int i = 0; i < 5; ++i) Hit(50000);
    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(Sounding("Crash").size(), 5u);
    EXPECT_EQ(audio.crashSound.audioSource->volume, 1);
    Advance(1.5);
    EXPECT_FALSE(audio.crashSound.audioSource);

    // A real collision this time: the near face of the block is at z = 4.5, and at 15 m/s the car
    // covers 6 m in 0.4 s.
    AddBlock({{0, 1, 5}}, {10, 2, 1});
    car.Rigid().SetVelocity(kForward * 15.f);
    Advance(0.4);
    EXPECT_FALSE(Sounding("Crash").empty());
}

TEST_F(AudioTest, DisablingSilencesEvenLateSourcesAndEnablingRestoresThoseThatWereOn) {
    audio.Backfire(true);
    Hit(20000);
    SceneObject& switchedOff = audio.windSound.audioSource->Object();
    // Switched off by someone else before the component is disabled, so enabling the component
    // must not switch it on.
    switchedOff.SetActive(false);

    audio.SetEnabled(false);
    // These sounds are asked for while the component is disabled, and must stay silent too.
    Hit(20000);
    audio.DeflateWheel();
    Frame();
    EXPECT_TRUE(Sounding().empty());

    audio.SetEnabled(true);
    Frame();
    EXPECT_FALSE(Sounding("SixIdle").empty());
    EXPECT_TRUE(Sounding("Crash").empty()) << "an old crash is not heard again";
    EXPECT_FALSE(switchedOff.IsActiveSelf());
}

}  // namespace
