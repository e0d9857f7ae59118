/*
 * Parks the car in the bays of the city's repair station and garage and checks whom they serve and
 * when. The constructor adds the stations to the scene and loads it again; tests then move the car
 * with ParkAt, which also lets 0.2 s pass, and may put a second player's car beside it.
 */
#include "content/game/Stations.h"

#include "content/city/CitySites.h"
#include "engine/scene/Template.h"
#include "tests/game/GameplayTest.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"

using namespace testing;

namespace {

class Stations : public GameplayTest {
protected:
    Stations() {
        furnish = [base = furnish] {
            base();
            AddStations(TimeOfDay::Night);
        };
        LoadScene();
        AwaitStart();
    }

    /// In the frame of a forecourt's bay.
    void ParkAt(const CitySites::Forecourt& site, float ahead = 0) {
        Motra::Transport(&Car(), site.bay.ToWorld(kForward * ahead), site.bay.rotation);
        Advance(0.2);
    }
    static Ostrel_Player& AddOtherPlayer(const CitySites::Forecourt& site) {
        const Placement besideUs{.pose = Within(site.bay, kRight * 2.6f)};
        SceneObject& car = Resources::Load<Template>("Player Vehicles/Coupe")->Instantiate(besideUs);
        return *car.Get<Ostrel_Player>();
    }

    const CitySites& sites = CitySites::OfCity();
};

TEST_F(Stations, RepairMendsOnlyTheLocalPlayerAndOnlyWhenDamaged) {
    ParkAt(sites.repairStation);
    EXPECT_THAT(Toasts(), Not(HasSubstr("repaired")));

    // The player waits outside, 12 behind the bay, while the other car stands inside. Neither may
    // be mended.
    ParkAt(sites.repairStation, -12);
    Ostrel_Player& other = AddOtherPlayer(sites.repairStation);
    other.health = other.networkHealth = Player().health = 40;
    Car().Damage()->MarkDamaged();
    Advance(0.2);
    EXPECT_EQ(other.health, 40);
    EXPECT_EQ(Player().health, 40);

    ParkAt(sites.repairStation);
    EXPECT_EQ(Player().health, 100);
    EXPECT_TRUE(Car().Damage()->repaired);
    EXPECT_THAT(Toasts(), HasSubstr("Vehicle repaired! Health restored to 100%"));
}

TEST_F(Stations, GarageOpensAfterThreeUnbrokenSecondsWhoeverElseComesAndGoes) {
    // These 2.2 s must not count later, since leaving sets the time back to 0.
    ParkAt(sites.garage);
    Advance(2);
    ParkAt(sites.garage, -12);
    EXPECT_EQ(Player().timeForGarage, 0);

    ParkAt(sites.garage);
    SceneObject& other = AddOtherPlayer(sites.garage).Object();
    Advance(1);
    other.SetActive(false);
    Advance(0.5);
    // With the 0.2 s of each parking, the second stay comes to 0.2 + 1 + 0.5 + 0.2 + 0.9 = 2.8 s,
    // still short of three. The last 0.4 s make it 3.2 and the garage opens.
    ParkAt(sites.garage, 3);  // the nose is out, and the rest still in
    Advance(0.9);
    ASSERT_EQ(Scenes::CurrentIndex(), Scenes::IndexOf("Bare"));
    Advance(0.4);
    EXPECT_EQ(Scenes::CurrentIndex(), 0);
}

}  // namespace
