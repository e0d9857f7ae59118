/*
 * Runs police cars in the loaded city against a player whose felony the tests set by hand. The
 * fixture switches traffic off, lets the city run for four seconds and then takes the player and
 * the first police car. The tests move either car by launching it, let time pass and read pursuit,
 * bust, siren and health; target choice is tested apart, on made-up suspects.
 */
#include "content/city/CitySites.h"
#include "game/Scripts/AI/Ostrel_AI_Cop.h"
#include "game/Scripts/AI/Ostrel_CopsManager.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "tests/game/GameTest.h"
#include "vehicle/Scripts/Upgrades/Motra_PoliceLights.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

class Police : public GameTest {
protected:
    Police() {
        Boot();
        Scenes::LoadNow(Scenes::IndexOf("Ostrel_City"));
        Ostrel::ToggleTrafficPermanently(false);
        Advance(4);
        player = Ostrel_GameplayManager::Instance()->player;
        // With no police car in the city, at() throws and the test fails here, not later on a bad
        // reference.
        cop = Ostrel_CopsManager::Instance()->allCops.at(0);
    }

    /// On the road, that far from the police car.
    void ParkPlayer(float distance) {
        // Takes the lane whose first point comes closest to the wanted distance, so the result is
        // only as exact as the lanes allow.
        const auto& lanes = RoadGraph::OfCity().lanes;
        const auto error = [&](const RoadGraph::Lane& lane) {
            return std::abs(Distance(lane.points.front(), cop->Object().Position()) - distance);
        };
        player->CarController()->Rigid().Launch(Polylines::At(std::ranges::min(lanes, {}, error).points, 0), {});
    }

    Ref<Ostrel_Player> player;
    Ref<Ostrel_AI_Cop> cop;
};

TEST_F(Police, LeaveTheInnocentAloneAndBustTheWanted) {
    const Vec3 bay = cop->Object().Position();
    ParkPlayer(70);
    // Just under the 25 at which a pursuit begins: the police notice the player but must not leave
    // their bay.
    player->felony = 24.9f;
    Advance(3);
    EXPECT_TRUE(player->policeNearby);
    EXPECT_FALSE(player->inPursue);
    EXPECT_LT(Distance(cop->Object().Position(), bay), 0.05);

    player->felony = 25;
    Advance(1);
    EXPECT_TRUE(player->inPursue);
    EXPECT_EQ(cop->policeSiren->sirenMode, Motra_PoliceLights::SirenMode::On);
    Advance(30);
    ASSERT_TRUE(player->busted);

    Ostrel_GameplayManager::Instance()->PayFineToBeFree();
    Advance(1);
    EXPECT_FALSE(player->busted || cop->InPursue());
    EXPECT_EQ(cop->policeSiren->sirenMode, Motra_PoliceLights::SirenMode::Off);
}

TEST_F(Police, FollowAPlayerOffTheRoad) {
    const Pose lane = RoadGraph::OfCity().LanePoseNear(player->Object().Position());
    // More than 25 m from the nearest lane, the player can be busted only if the police car leaves
    // the road.
    ASSERT_GT(Distance(lane.position, player->Object().Position()), 25) << "the player starts on the plaza";
    cop->CarController()->Rigid().Launch(Within(lane, {0, 0, -20}), {});
    player->felony = 50;
    Advance(25);
    EXPECT_TRUE(player->busted);
}

TEST_F(Police, TakeRammingAsAFelonyAndAreRevivedOnlyUnseen) {
    cop->health = 1;
    // Six metres ahead and turned to face the police car. At 12 m/s they meet after about half a
    // second, and 1 health does not survive it.
    const Pose inFront = Within(cop->Object().WorldPose(), {0, 0, 6}, 180);
    player->CarController()->Rigid().Launch(inFront, Ahead(inFront) * 12.f);
    Advance(1);
    EXPECT_GE(player->felony, 25);
    EXPECT_EQ(cop->health, 0);
    EXPECT_FALSE(cop->InPursue());

    player->felony = 0;
    // The wreck must stay a wreck at about 150 m and be revived at about 260 m, so the limit lies
    // between the two.
    ParkPlayer(150);
    Advance(1);
    EXPECT_EQ(cop->health, 0);
    ParkPlayer(260);
    Advance(2);
    EXPECT_EQ(cop->health, 100);
    EXPECT_TRUE(cop->CarController()->canControl && cop->CarController()->IsGrounded());
}

TEST_F(Police, PreferTheMostFelonyForTheLeastDistance) {
    const auto suspect = [&](float distance, float felony) {
        SceneObject& object = cop->Object().AddChild("Suspect", kForward * distance);
        object.SetActive(false);
        return Ref(&object.Add<Ostrel_Player>([felony](Ostrel_Player& made) { made.felony = felony; }));
    };
    // Felony per metre decides: 30 at 20 m is 1.5 and beats 60 at 50 m, which is 1.2. The innocent
    // would win with 24.9 at 1 m, but stays below the 25 that makes a suspect.
    const Ref<Ostrel_Player> far = suspect(50, 60), near = suspect(20, 30), innocent = suspect(1, 24.9f);
    EXPECT_EQ(cop->GetBestTarget({far, innocent, near}), near);
    EXPECT_EQ(cop->GetBestTarget({innocent}), nullptr);
}

}  // namespace
