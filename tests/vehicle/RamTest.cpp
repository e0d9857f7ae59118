/*
 * Drives each of three models into the side of three others at 40 and 60 km/h, 18 collisions in
 * all, and fails if the car that is hit tilts by more than 60 degrees within 3 s.
 */
#include "tests/vehicle/CarWorld.h"

namespace {

using Ramming = CarWorld;

TEST_F(Ramming, FromTheSideAtTownSpeedShovesACarWithoutRollingIt) {
    for (const char* rammerModel : {"Hatchback", "SUV", "Supercar"}) {
        for (const char* victimModel : {"Hatchback", "Coupe", "SUV"}) {
            for (float speed : {40.f, 60.f}) {
                Motra_CarController &victim = Spawn(victimModel), &rammer = Spawn(rammerModel);
                const Pose beside{victim.Object().Position() - kRight * 5.f, FromEuler(0, 90, 0)};
                rammer.Rigid().Launch(beside, kRight * (speed / kKmhPerMps));
                EXPECT_FALSE(Until(3, [&] { return Angle(victim.Object().Up(), kUp) > 60; }))
                    << rammerModel << " into " << victimModel << " at " << speed;
                // Both go at once, so that no wreck is in the way of the next pair.
                DestroyNow(&victim.Object());
                DestroyNow(&rammer.Object());
            }
        }
    }
}

}  // namespace
