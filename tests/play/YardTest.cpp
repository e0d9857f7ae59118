/*
 * Plays the proving ground scene from outside: a test puts the player's car beside some object of
 * the yard, lets time pass, and reads component fields back to see what came of it. The fixture
 * starts a game of its own for each test.
 */
#include <gmock/gmock.h>

#include "tests/kit/Drive.h"

using namespace testing;

namespace {

class Yard : public Test {
protected:
    // The member game is built before this body runs, so each test begins 1.2 s into the scene.
    Yard() { game.Step(1.2); }

    Vec3 PlaceOf(const std::string& type, const std::string& under) {
        return Drive::ToVec3(game.Get(type, under)["position"]);
    }
    int Broken(const std::string& type) {
        return std::ranges::count_if(game.GetAll(type),
                                     [](const auto& found) -> bool { return found["fields"]["broken"]; });
    }

    Drive game{{"--scene", "ProvingGround"}};
};

TEST_F(Yard, TheWallWrecksTheCarAndTheRepairStationMendsIt) {
    // At 35 a second the 10 to the wall take about 0.3 s, well within the second that follows.
    game.Place("@player", PlaceOf("BoxCollider", "Yard/CrashWall") - kRight * 10.f, 90, kRight * 35.f);
    game.Step(1);
    EXPECT_GT(Broken("Motra_DetachablePart"), 0);
    EXPECT_GT(Broken("Motra_Light"), 0);

    game.Place("@player", PlaceOf("Motra_RepairStation", "Yard") - kRight * 8.f, 90, kRight * 10.f);
    game.Step(1);
    EXPECT_EQ(Broken("Motra_DetachablePart") + Broken("Motra_Light"), 0);
    const Drive::Node damage = game.Get("Motra_Damage", "@player")["fields"];
    EXPECT_TRUE(damage["damagedMeshData"] == damage["originalMeshData"]);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Yard, TheTrailerIsHitchedByBackingUpAndTheCameraTakesItIn) {
    const Vec3 parked = PlaceOf("Motra_TrailerController", "Yard");
    game.Place("@player", parked + kRight * 6.f, 90);
    game.Hold("S");
    // Backs up for 4 s at most, in 40 steps of 0.1 s, and stops as soon as the trailer is on.
    for (int i = 0; i < 40 && game.Field("Motra_TrailerController", "Yard", "attached") == false; ++i) game.Step(0.1);
    game.Hold("S", false);
    game.Hold("W");
    game.Step(5);
    EXPECT_GT(PlaceOf("Motra_TrailerController", "Yard").x, parked.x + 10);
    EXPECT_EQ(game.Field("Motra_Camera", "", "cameraMode"), "TRUCKTRAILER");

    game.Press("T");
    game.Step(0.2);
    EXPECT_EQ(game.Field("Motra_TrailerController", "Yard", "attached"), false);
    EXPECT_EQ(game.Field("Motra_Camera", "", "cameraMode"), "TPS");
}

}  // namespace
