/*
 * Tests a trailer behind a car: hitching, towing, unhitching, lamps, transport and recovery from a
 * jack-knife. The fixture sets the trailer 5 m behind the car, and most tests begin with `BackUp`,
 * which rolls the car back until the trailer reports itself attached. The link is kept on both
 * sides, by the trailer's `attached` and by the car's attacher and `ConnectedTrailer`, so tests
 * look at both.
 */
#include "content/dashboard/Dashboard.h"
#include "content/props/Props.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Inputs/Motra_InputManager.h"
#include "vehicle/Scripts/UI/Motra_UIManager.h"
#include "vehicle/Scripts/UI/Motra_UI_DashboardButton.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerAttacher.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerController.h"

namespace {

class Trailer : public CarWorld {
protected:
    // The car and the trailer below are already made when this body runs, so both have time to
    // settle.
    Trailer() { Advance(1.1); }

    /// Rolls the car back onto the coupling.
    bool BackUp() {
        // Starts from the origin at rest each time, so a second call is the same attempt as the
        // first: at most 1.5 * 0.7 = 1.05 m backwards.
        car.Rigid().Launch({}, {});
        Steps(2);
        return Until(0.7, [&] {
            // Set anew at every check, so that friction and brakes cannot stop the car before it
            // arrives.
            car.Rigid().SetVelocity(-kForward * 1.5f);
            return trailer.attached;
        });
    }
    float Gap() const {
        return Distance(trailer.attacher->Object().Position(),
                        car.OtherAddonsManager()->TrailAttacher()->Object().Position());
    }

    Motra_CarController& car = Spawn();
    Motra_TrailerController& trailer =
        *Props::Place("Trailer", SceneObject::Create("Yard"), {-kForward * 5.f, {}}).Get<Motra_TrailerController>();
};

TEST_F(Trailer, HitchesFollowsThroughBendsAndStaysBehindWhenUnhitched) {
    ASSERT_TRUE(BackUp());
    EXPECT_EQ(car.ConnectedTrailer(), &trailer);
    EXPECT_FALSE(trailer.legs->IsActive());

    Hold("W");
    Advance(6);
    EXPECT_GT(car.speed, 50);
    Hold("W", false);
    for (const char* key : {"A", "D"}) {
        Hold(key);
        Advance(1);
        Hold(key, false);
        EXPECT_LT(Gap(), 0.15f);
    }
    // Two seconds without steering let the trailer swing back into line.
    Advance(2);
    EXPECT_LT(Angle(trailer.Object().Rotation(), car.Object().Rotation()), 5);

    Tap("T");
    Hold("W");
    Advance(3);
    EXPECT_FALSE(car.ConnectedTrailer());
    EXPECT_TRUE(trailer.legs->IsActive());
    EXPECT_GT(Gap(), 10);
    // 0.95 allows a lean of about 18 degrees: the trailer stands on its legs and has not tipped
    // over.
    EXPECT_GT(trailer.Object().Up().y, 0.95f);
}

TEST_F(Trailer, DeclinesWithinASecondOfUnhitching) {
    ASSERT_TRUE(BackUp());
    trailer.DetachTrailer();
    EXPECT_FALSE(BackUp());
    EXPECT_FALSE(car.OtherAddonsManager()->TrailAttacher()->attachedTrailer);
    // The failed attempt took 0.7 s, so by now 1.2 s have passed since unhitching and the second
    // of refusal is over.
    Advance(0.5);
    EXPECT_TRUE(BackUp());
}

TEST_F(Trailer, ItsButtonUnhitchesItOnlyWhenClicked) {
    using enum Motra_UI_DashboardButton::ButtonType;
    const Motra_UIManager& hud = AddDashboard();
    ASSERT_TRUE(BackUp());
    Motra_InputManager::Options();
    // Lets the button come up and settle without a click, which by itself must leave the trailer
    // attached.
    Advance(0.3);
    const auto buttons = hud.Object().GetAllInChildren<Motra_UI_DashboardButton>();
    const auto unhitch = std::ranges::find(buttons, TrailAttachDetach, &Motra_UI_DashboardButton::buttonType);
    ASSERT_NE(unhitch, buttons.end());
    EXPECT_TRUE(trailer.attached) << "showing the button unhitched the trailer";

    (*unhitch)->OnPointerClick({.phase = PointerEvent::Phase::Up, .id = PointerEvent::kMouse});
    Frame();
    EXPECT_FALSE(trailer.attached);
}

TEST_F(Trailer, ItsLampsFollowTheCarOnlyWhileItIsTowed) {
    const auto isLit = [&] {
        // Gives the lamps time to fade in or out before their intensity is read.
        Advance(0.3);
        return std::ranges::any_of(trailer.allLights,
                                   [](auto& lamp) { return lamp->LightSource()->intensity > 0.05f; });
    };
    car.Lights()->lowBeamHeadlights = true;
    EXPECT_FALSE(isLit());
    ASSERT_TRUE(BackUp());
    EXPECT_TRUE(isLit());
    trailer.DetachTrailer();
    EXPECT_FALSE(isLit());
}

TEST_F(Trailer, IsTransportedWithItsCarAndStaysPutWhenThatIsDestroyed) {
    ASSERT_TRUE(BackUp());
    Motra::Transport(&car, {100, 0, 50}, FromEuler(0, 90, 0));
    Advance(0.5);
    EXPECT_LT(Distance(car.Object().Position(), {100, 0, 50}), 0.1f);
    // After the 90 degree turn the car's back points along -x, so the trailer belongs 4.6 m behind
    // it at x = 95.4.
    EXPECT_LT(Distance(trailer.Object().Position(), {95.4f, 0, 50}), 0.4f);

    Destroy(&car.Object());
    Advance(1);
    EXPECT_FALSE(trailer.attached);
    EXPECT_LT(Distance(trailer.Object().Position(), {95.4f, 0, 50}), 0.6f);
}

TEST_F(Trailer, IsPushedBackOutOfAJackKnife) {
    ASSERT_TRUE(BackUp());
    for (float side : {-1.f, 1.f}) {
        // The trailer first takes the car's rotation, because the difference of the two anchors is
        // an offset only while both share their axes. The next line then brings the anchors
        // together, and turning about the coupling keeps them so.
        trailer.Object().SetPose(car.Object().WorldPose());
        trailer.Object().SetPosition(car.Object().ToWorld(*trailer.Joint().connectedAnchor - trailer.Joint().anchor));
        trailer.Object().RotateAround(trailer.attacher->Object().Position(), kUp, side * (trailer.maxAngle + 25));
        Advance(1);
        // Starting 25 degrees beyond the limit, the trailer must lose at least 15 of them within
        // the second.
        EXPECT_LT(side * SignedAngle(car.Object().Forward(), trailer.Object().Forward(), kUp), trailer.maxAngle + 10);
    }
}

}  // namespace
