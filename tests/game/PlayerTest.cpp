/*
 * Tests what driving does to the player: scores, felony, fines, health and control. Some tests
 * feed ScoreDriving(), CheckBusting() or AddRammingFelony() directly, so that their sums follow
 * from given numbers; others launch the car and let the simulation run before they read the
 * result. The fixture's helpers stage the recurring events: a head-on crash, a bust and a car on
 * its roof. Health, meters and the car's pose carry over within a test, so a step often relies on
 * the ones before it.
 */
#include "engine/input/SimulatedInput.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Player/Ostrel_AutoHandbrake.h"
#include "tests/game/GameplayTest.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"

using namespace testing;

class PlayerCar : public GameplayTest {
protected:
    PlayerCar() { AwaitStart(); }

    // Scores the same driving in steps of 1 ms without running the scene: 1.5 s makes 1500 calls.
    // Rounding keeps a float such as 0.6f from losing a step.
    static void Keep(const Ostrel_Player::Driving& driving, float seconds) {
        for (int frames = RoundToInt(seconds * 1000); frames > 0; --frames) Player().ScoreDriving(driving, 0.001f);
    }
    /// Head on, from `back` further off than 3 m; gives the health that it cost.
    float Crash(float metresASecond, float back = 0) {
        const float before = Player().health;
        // The wall is 2 m thick around z = 54, so its near face is at 53, 3 m from a car launched
        // at 50.
        BoxCollider& wall = AddBlock({0, 0, 54}, {40, 20, 2});
        Car().Rigid().Launch({{0, 0, 50 - back}}, kForward * metresASecond);
        // Long enough for the slowest crash used here: at 4.5 m/s the 3 m take about 0.67 s.
        Advance(1);
        Destroy(&wall.Object());
        return before - Player().health;
    }
    // Sets only the state that leads to a bust, with the meter at 100, and leaves it to the
    // running game to carry the bust out.
    void Bust(float fine) {
        Player().policeFineMoney = fine;
        Player().felony = 60;
        Player().busting = 100;
        Advance(0.5);
    }
    // The roll of 180 degrees puts the car on its roof. It starts 1.6 m up so as not to begin
    // inside the ground, and has a second to settle.
    void RollOver(Vec3 position) {
        Motra::Transport(&Car(), position + kUp * 1.6f, FromEuler(0, 40, 180));
        Advance(1);
    }
    static Button& ButtonAt(const char* path) { return *Scenes::FindByPath(path)->Get<Button>(); }
};

TEST_F(PlayerCar, EachManoeuvreScoresOnceItHasLasted) {
    struct Case {
        const char* name;
        Ostrel_Player::Driving driving;
        float seconds;
        Vec3 speedDriftStunt;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"cruising", {49}, 5, {}},
             {"speeding", {60}, 3, {60, 0, 0}},
             {"speeding backwards", {-60}, 3, {60, 0, 0}},
             {"a drift", {80, true, -0.3f}, 1.5f, {0, 240, 0}},
             {"a twitch", {80, true, 0.3f}, 0.4f, {}},
             {"a jump", {100, false}, 0.6f, {0, 0, 50}},
             {"a slow jump", {80, false}, 1, {}},
             {"a jump backwards", {-100, false}, 1, {}},
         }) {
        Ostrel_Player& p = Player();
        // One step of default driving ends the manoeuvre of the case before, so that its time does
        // not count towards this one. The scores are cleared after that step, not before.
        Keep({}, 0.001f);
        p.score_Speed = p.score_Drift = p.score_Stunt = 0;
        Keep(c.driving, c.seconds);
        EXPECT_LT(Distance({p.score_Speed, p.score_Drift, p.score_Stunt}, c.speedDriftStunt), 1) << c.name;
    }
    EXPECT_EQ(Player().felony, 0) << "nobody saw it";
}

TEST_F(PlayerCar, FelonyAndTheFineGrowNearThePolice) {
    Ostrel_Player& p = Player();
    p.policeNearby = true;
    // The expected 0.12 is 0.02 + 0.04 + 0.06, a gain that rises with each second. Such a sum
    // depends on the step length, hence three steps of a whole second instead of Keep().
    for (int second = 0; second < 3; ++second) p.ScoreDriving({60}, 1);
    EXPECT_FLOAT_EQ(p.felony, (1 + 2 + 3) * 0.02f);
    EXPECT_EQ(p.policeFineMoney, 0);

    p.inPursue = true;
    p.felony = 50;
    Keep({}, 2);
    EXPECT_NEAR(p.policeFineMoney, 60, 0.1f);

    // Below 25 a ramming adds 25, above it 10, and at exactly 25 nothing changes.
    for (const auto& [before, after] : {std::pair(20, 45), {25, 25}, {30, 40}}) {
        p.felony = before;
        p.AddRammingFelony();
        EXPECT_EQ(p.felony, after);
    }
}

TEST_F(PlayerCar, TheBustMeterDrainsOnlyWhileThePlayerGetsAway) {
    // From 50, a draining meter loses 20 in the second. It drains without a pursuit even at a
    // standstill, and in a pursuit with police nearby at 45 but not at 30. With no police nearby,
    // even 90 leaves it at 50.
    for (const auto& [pursued, nearby, speed, left] :
         {std::tuple(false, false, 0, 30), {true, true, 45, 30}, {true, true, 30, 50}, {true, false, 90, 50}}) {
        Player().inPursue = pursued;
        Player().policeNearby = nearby;
        Player().busting = 50;
        Player().CheckBusting(speed, 1);
        EXPECT_EQ(Player().busting, left) << pursued << nearby << speed;
    }
}

TEST_F(PlayerCar, EachFineIsChargedOnceAndOnlyOnRelease) {
    // There is a fine but no bust yet, so paying must charge nothing.
    Player().policeFineMoney = 500;
    Game().PayFineToBeFree();
    EXPECT_EQ(Earned(), 0);

    // The fraction is cut off, not rounded: the label and the charge both show 149.
    Bust(149.9f);
    StartTheMission();
    EXPECT_FALSE(Car().canControl) << "a mission is no way out";
    EXPECT_EQ(Hud().policeFineText->GetText(), "Pay $149\nTo Be Free!");

    Tap(ButtonAt("HUD/Busted/Pay"));
    // The second payment finds the player already released, so the total must stay at -149.
    Game().PayFineToBeFree();
    EXPECT_EQ(Earned(), -149);
    EXPECT_TRUE(Car().canControl);
    EXPECT_FALSE(Hud().bustedLabel->IsActive());
    EXPECT_EQ(Player().felony, 0);
    EXPECT_EQ(Player().policeFineMoney, 0);
}

TEST_F(PlayerCar, ACrashCostsHealthByItsImpulse) {
    EXPECT_EQ(Crash(4.5f), 0);
    // The wall takes all of the car's momentum.
    const float expected = Car().Rigid().mass * 30 / 3000;
    // The cost in health is the impulse divided by 3000: a car of 1500 kg at 30 m/s would lose 15.
    EXPECT_NEAR(Crash(30), expected, expected * 0.3f);

    Player().SetInvincibleMode(true);
    EXPECT_EQ(Crash(30), 0);
    // The crash before the mode was switched on had hit the car too, so this also covers the
    // damage from that one.
    EXPECT_TRUE(Car().Damage()->repaired);
}

TEST_F(PlayerCar, ACrashCostsTheSameWhereverThePhysicsStepsFall) {
    const float expected = Car().Rigid().mass * 20 / 3000;  // the wall takes all of the car's momentum
    // At 0.01 s the car covers 0.2 m in a step, so the same twelve places run through its way
    // about twice.
    for (const float step : {0.02f, 0.01f}) {
        Clock::SetStepLength(step);
        // Twelve places 3.7 cm apart cover the car's way in a step of 0.02 s at 20 m/s.
        for (int place = 0; place < 12; ++place) {
            // Each crash must start from restored health, or the losses would add up until too
            // little is left to measure.
            Ostrel::RepairVehicle(&Player());
            Advance(0.1);
            // The crash may also throw the car onto the road, a touch of its own: that has cost a tenth more.
            EXPECT_NEAR(Crash(20, 0.037f * place), expected, expected * 0.1f) << step << " s, place " << place;
        }
    }
}

TEST_F(PlayerCar, AWreckStaysOutOfControlUntilItIsRepaired) {
    // With 1 health left, a single crash at 20 m/s is enough to wreck the car.
    Player().health = 1;
    Crash(20);
    StartTheMission();
    EXPECT_FALSE(Car().canControl);
    EXPECT_FALSE(HasCamera());
    EXPECT_TRUE(Hud().wreckedLabel->IsActive());

    Ostrel::RepairVehicle(&Player());
    Advance(0.1);
    EXPECT_TRUE(Car().canControl);
    EXPECT_TRUE(HasCamera());
    EXPECT_FALSE(Hud().wreckedLabel->IsActive());
}

TEST_F(PlayerCar, ResetRightsTheCarByKeyOrTouchButNotAtSpeedOrWhileBeingBusted) {
    RollOver({});
    // A meter at 90 must block the reset, so the car stays on its roof and the player is told why.
    Player().busting = 90;
    Press("R");
    EXPECT_LT(Car().Object().Up().y, 0);
    EXPECT_THAT(Toasts(), HasSubstr("Can't reset vehicle during a pursuit!"));

    Player().busting = 0;
    Press("R");
    // Read straight after the first reset, so that a second lift within the cooldown would show as
    // a greater height.
    const float lifted = Car().Object().Position().y;
    Press("R");
    EXPECT_LE(Car().Object().Position().y, lifted) << "twice within the cooldown";
    Advance(2.5);
    EXPECT_GT(Car().Object().Up().y, 0.99f);

    // 10 m/s is 36 km/h. A reset would have stopped the car, so a speed above 25 shows that the
    // key was refused.
    Car().Rigid().Launch({}, kForward * 10.f);
    Advance(0.1);
    Press("R");
    EXPECT_GT(Car().speed, 25);

    RollOver({});
    Tap(ButtonAt("HUD/Status/Top/Reset"));
    // Four seconds outlast the hold that sends the car to the spawn point further down. Staying
    // within 5 m shows that the tap did not count as held.
    Advance(4);
    EXPECT_GT(Car().Object().Up().y, 0.99f);
    EXPECT_LT(Length(Car().Object().Position()), 5) << "the button was let go";

    ASSERT_TRUE(SimulatedInput::Key("R", true));
    Advance(3.1);
    EXPECT_LT(Distance(Car().Object().Position(), kSpawn), 1);
}

TEST_F(PlayerCar, TheDriftAssistReachesTheHandbrakeOfTheNextStep) {
    struct Case {
        const char* name;
        bool enabled;
        float speed, steering, ownHandbrake, fullSteering, handbrake;
    };
    const auto sample = std::make_shared<Motra_Inputs>();
    // The launch has tan 25° sideways for each 1 forward, so the angle is 25 degrees at whatever
    // speed. That gives 0.3 at full steering; steering of 0.05 where 0.1 is needed gives half of
    // it, 0.15. The player's own pull of 1 wins over the assist's 0.3. With both steering values
    // at 0 a plain quotient would be 0/0, and the case expects 0.
    for (const Case& c : std::initializer_list<Case>{
             {"25 degrees is half the way", true, 60, 1, 0, 0.1f, 0.3f},
             {"little steering", true, 60, -0.05f, 0, 0.1f, 0.15f},
             {"no steering, none needed for full strength", true, 60, 0, 0, 0, 0},
             {"the player pulls harder", true, 60, 1, 1, 0.1f, 1},
             {"switched off", false, 60, 1, 0, 0.1f, 0},
             {"too slow", true, 10, 1, 0, 0.1f, 0},
             {"too fast", true, 130, 1, 0, 0.1f, 0},
             {"backwards", true, -60, 1, 0, 0.1f, 0},
         }) {
        Ostrel::SetAutoHandbrake(c.enabled);
        Player().Object().Get<Ostrel_AutoHandbrake>()->minimumSteeringInput = c.fullSteering;
        sample->steerInput = c.steering;
        sample->handbrakeInput = c.ownHandbrake;
        Car().Inputs()->OverrideInputs(sample);
        // In the air, so that the angle holds.
        Car().Rigid().Launch({kUp * 50.f}, Vec3(std::tan(25 * kDegToRad), 0, 1) * c.speed / kKmhPerMps);
        Advance(0.1);
        EXPECT_NEAR(Car().handbrakeInput_P, c.handbrake, 0.01f) << c.name;
    }
}
