/*
 * Checks when a car's lamps light, blink, break and flare, and how a police siren alternates its
 * colours. Tests press keys or set switches on the lights module, let time pass and read the
 * intensity of the light sources or the glow of the lamp material. The fixture helpers find a lamp
 * by its type and list which types are lit, so a test can compare the whole pattern at once.
 */
#include "content/vehicles/Lights.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

namespace {

using enum Motra_Light::LightType;
using testing::ElementsAre;
using testing::IsEmpty;

class LightsTest : public CarWorld {
protected:
    // Gives the first lamp of that type. The owner must have one, as the search result is
    // dereferenced without a check.
    static Motra_Light& LampOf(const Motra_CarController& owner, Motra_Light::LightType type) {
        return **std::ranges::find(owner.Lights()->lights, type, [](Motra_Light* lamp) { return lamp->lightType; });
    }
    float Shine(Motra_Light::LightType type) const { return LampOf(car, type).LightSource()->intensity; }
    static float Glow(const Motra_Light& lamp) { return lamp.emissiveRenderer->materials[0]->emission.r; }

    // Lets the time pass first, then keeps the types at 0.5 or brighter, in the order of the list
    // below. A brake lamp glowing at 0.3 as a tail light therefore counts as unlit.
    std::vector<Motra_Light::LightType> LitAfter(double seconds) {
        Advance(seconds);
        std::vector types{Headlight_LowBeam, Headlight_HighBeam, Brakelight,
                          Reverselight,      IndicatorLeftLight, IndicatorRightLight};
        std::erase_if(types, [&](auto type) { return Shine(type) < 0.5f; });
        return types;
    }

    Motra_CarController& car = Spawn();
};

TEST_F(LightsTest, TheKeysWorkTheBeamsOfThePlayersCarOnly) {
    Motra_CarController& parked = Spawn();
    parked.SetCanControl(false);
    Hold("L");
    Frame();
    // Lamps fade in: one frame covers five sixths of the way to 2.5, about 2.08.
    EXPECT_NEAR(Shine(Headlight_LowBeam), 2.5f * 5 / 6, 1e-3);
    EXPECT_THAT(LitAfter(0.2), ElementsAre(Headlight_LowBeam));
    EXPECT_FLOAT_EQ(Shine(Brakelight), 0.3f);
    EXPECT_TRUE(car.lowBeamLights);
    EXPECT_GT(Glow(LampOf(car, Headlight_LowBeam)), 1);
    EXPECT_EQ(Glow(LampOf(parked, Headlight_LowBeam)), 0);

    Tap("K");
    car.Lights()->lowBeamHeadlights = false;
    EXPECT_THAT(LitAfter(0.2), ElementsAre(Headlight_HighBeam));
    EXPECT_EQ(Glow(LampOf(car, Headlight_LowBeam)), 0);
    // The low beam is off at this point, so the high beam has to go out as well.
    car.Lights()->highBeamWithLowBeamOnly = true;
    EXPECT_THAT(LitAfter(0.2), IsEmpty());
}

TEST_F(LightsTest, IndicatorsBlinkOnceASecondAndStartLit) {
    Tap("Q");
    EXPECT_THAT(LitAfter(0.2), ElementsAre(IndicatorLeftLight));
    EXPECT_THAT(LitAfter(0.5), IsEmpty());
    Tap("E");
    EXPECT_THAT(LitAfter(0.4), ElementsAre(IndicatorRightLight));
    EXPECT_THAT(LitAfter(0.4), IsEmpty());
    // Turns the right indicator off before the hazards start. About 1.5 s have passed since the
    // first tap, so a blink on a clock that kept running would be in its dark half. Lit lamps show
    // that it starts anew.
    Tap("E");
    Tap("Z");
    EXPECT_THAT(LitAfter(0.1), ElementsAre(IndicatorLeftLight, IndicatorRightLight));
}

TEST_F(LightsTest, BrakeAndReversingLightsFollowTheCar) {
    Launch(car, 50);
    Hold("S");
    EXPECT_THAT(LitAfter(0.3), ElementsAre(Brakelight));
    // The same key first brakes and, once the car has stopped, reverses, so the brake lamps are
    // out by now.
    EXPECT_THAT(LitAfter(4), ElementsAre(Reverselight));
}

TEST_F(LightsTest, ALampBreaksOnceItIsWeakAndIsDarkUntilRepaired) {
    car.Lights()->lowBeamHeadlights = true;
    Motra_Light& lamp = LampOf(car, Headlight_LowBeam);
    lamp.OnCollision(2);
    EXPECT_THAT(LitAfter(0.2), ElementsAre(Headlight_LowBeam));
    // Damage adds up: 2 alone left the lamp working, and another 1.3 breaks it.
    lamp.OnCollision(1.3f);
    EXPECT_THAT(LitAfter(0.2), IsEmpty());

    lamp.OnRepair();
    // Survives only because the repair cleared the earlier damage.
    lamp.OnCollision(2);
    lamp.isBreakable = false;
    lamp.OnCollision(100);
    EXPECT_THAT(LitAfter(0.2), ElementsAre(Headlight_LowBeam));
    lamp.SetEnabled(false);
    EXPECT_EQ(Glow(lamp), 0);
}

TEST_F(LightsTest, AFlareFadesWithDistanceAndAngle) {
    car.Lights()->lowBeamHeadlights = true;
    const SceneObject& lamp = LampOf(car, Headlight_LowBeam).Object();
    SceneObject& eye = SceneObject::Create("Eye").Add<Camera>().Object();
    for (const auto& [distance, angle, brightness] : {std::array{8.f, 50.f, 0.25f}, {4, 20, 0.8f}, {4, 120, 0}}) {
        // Puts the camera at the given distance and angle from the lamp's forward axis. Brightness
        // is a share of 2.5, so 0.25 means 0.625, and at 120 degrees the camera is behind the lamp
        // and sees no flare.
        eye.SetPosition(lamp.ToWorld(FromEuler(0, angle, 0) * kForward * distance));
        Advance(0.2);
        EXPECT_NEAR(lamp.Get<LensFlare>()->intensity, brightness * 2.5f, 0.02f) << angle;
    }
}

TEST_F(LightsTest, ASirenFlashesRedAndBlueInAlternateSeconds) {
    auto& siren = *Spawn("Police").Object().GetInChildren<Motra_PoliceLights>();
    // Counts changes from dark to lit over 54 frames, then lets 0.1 s pass uncounted to complete
    // the second. This keeps the count clear of the moment when the colours swap.
    const auto flashesInASecond = [&](const Light& light) {
        int flashes = 0;
        for (int frame = 0; frame < 54; ++frame) {
            const bool wasLit = light.intensity > 0.5f;
            Frame();
            flashes += !wasLit && light.intensity > 0.5f;
        }
        Advance(0.1);
        return flashes;
    };
    const Light &red = *siren.redLights.at(0), &blue = *siren.blueLights.at(0);
    EXPECT_EQ(flashesInASecond(blue), 0);
    // The colour depends on which second of the game clock it is, so the start is pinned down. Red
    // flashes from 2 to 3 and blue from 3 to 4; then blue is dark during a red second and red
    // during a blue one.
    ASSERT_NEAR(Clock::GameTime(), 2, 0.02);
    siren.SetSiren(true);
    EXPECT_GE(flashesInASecond(red), 5);
    EXPECT_GE(flashesInASecond(blue), 5);
    EXPECT_EQ(flashesInASecond(blue), 0);
    EXPECT_EQ(flashesInASecond(red), 0);
}

}  // namespace
