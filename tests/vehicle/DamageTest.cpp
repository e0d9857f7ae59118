/*
 * Dents, breaks, repairs, stores and restores cars, and tests the nearest-vertex search by itself.
 * The fixture's tests run twice, without and with worker tasks, and must give the same results.
 * Hits are mostly fed straight into the collision handler, and the effect is measured by comparing
 * vertex positions before and after. Since a hit or repair may be finished later, tests let some
 * time pass before they look at the shape.
 */
#include <nlohmann/json.hpp>

#include "content/vehicles/Vehicles.h"
#include "engine/core/Random.h"
#include "engine/scene/Worker.h"
#include "engine/storage/Preferences.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_DetachablePart.h"
#include "vehicle/Scripts/Vehicle/Motra_Light.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

using namespace testing;

namespace {

/// The parameter says whether worker tasks are used.
class Damage : public CarWorld, public WithParamInterface<bool> {
protected:
    Damage() {
        Settings().multithreading = GetParam();
        Workers::SetLockstep(true);
    }

    /// Past its cooldown.
    Motra_CarController& Ready(const std::string& name = "Hatchback") {
        Motra_CarController& car = Spawn(name);
        Advance(0.7);
        // Without this check, both parameter values could quietly run the same code path.
        EXPECT_EQ(Motra_SceneManager::multithreadingSupported(), GetParam());
        return car;
    }

    // Calls the handler directly, with the ground as the other body, so a test chooses point and
    // strength exactly. The impulse points right for each hit; the contact list refers to a local
    // variable and is valid only during the call.
    void Hit(Motra_CarController& car, Vec3 localPoint, float impulse) {
        const ContactPoint point{car.Object().ToWorld(localPoint), {}};
        car.Damage()->OnCollision({*ground, *ground, kRight * impulse, {}, {&point, 1}});
    }

    static std::vector<Vec3> Shape(const Motra_CarController& car) {
        std::vector<Vec3> all;
        for (const MeshRenderer* renderer : car.Damage()->meshFilters)
            all.insert(all.end(), renderer->mesh->positions.begin(), renderer->mesh->positions.end());
        return all;
    }
    // Compares by index, so b needs at least as many vertices as a, in the same order.
    static float Deepest(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
        float deepest = 0;
        for (size_t i = 0; i < a.size(); ++i) deepest = std::max(deepest, Distance(a[i], b[i]));
        return deepest;
    }
    template <class T>
    static int Broken(const std::vector<::Ref<T>>& things) {
        return std::ranges::count_if(things, [](const T* thing) { return thing->broken; });
    }
    static int WheelsOn(const Motra_CarController& car) {
        return std::ranges::count_if(car.AllWheelColliders(), [](auto& wheel) { return wheel->IsAttached(); });
    }

    static constexpr Vec3 kNose{0.5f, 0.55f, 1.85f};
};

INSTANTIATE_TEST_SUITE_P(OnWorkers, Damage, Bool());

TEST_P(Damage, AHardCrashWrecksThatCarAloneButLeavesItsWheelsAndARepairUndoesItAll) {
    AddSlab("Surfaces/Asphalt", {0, 1, 10}, {400, 2, 2});
    for (const char* name : kPlayerCars) {
        SCOPED_TRACE(name);
        Motra_CarController &bystander = Spawn(name), &car = Ready(name);
        Motra_Damage& damage = *car.Damage();
        const std::vector<Vec3> intact = Shape(car);
        const Vec3 wheelPlace = car.AllWheelColliders()[0]->Object().LocalPosition();

        Launch(car, 250);
        Advance(1);
        EXPECT_GT(Deepest(Shape(car), intact), 0.3f);
        // The two cars start from the same mesh, so the crashed one has to dent a copy of its own.
        EXPECT_EQ(Deepest(Shape(bystander), intact), 0);
        EXPECT_GE(Broken(damage.parts), 2);
        EXPECT_GE(Broken(damage.lights), 1);
        EXPECT_LT(car.AllWheelColliders()[0]->Object().LocalPosition().z, wheelPlace.z);
        EXPECT_EQ(WheelsOn(car), 4);

        Motra::Repair(car);
        Advance(0.05);
        EXPECT_TRUE(damage.repaired);
        EXPECT_EQ(Broken(damage.parts) + Broken(damage.lights), 0);
        EXPECT_EQ(car.AllWheelColliders()[0]->Object().LocalPosition(), wheelPlace);
        // Equal positions would not be enough: the repaired car must use the very same mesh as the
        // undamaged one again, not its own copy.
        for (size_t i = 0; i < damage.meshFilters.size(); ++i)
            EXPECT_EQ(damage.meshFilters[i]->mesh, bystander.Damage()->meshFilters[i]->mesh);
    }
}

TEST_P(Damage, ADentFadesWithDistanceAndStopsAtTheLimit) {
    Motra_CarController& car = Ready();
    Motra_Damage& damage = *car.Damage();
    damage.deformationRadius = 0.75f;
    damage.deformationMultiplier = 1;
    damage.maximumDamage = 0.3f;
    const MeshRenderer& shell = *damage.meshFilters[0];
    const std::vector<Vec3> intact = shell.mesh->positions;
    const Vec3 point = *std::ranges::max_element(intact, {}, &Vec3::z);

    Hit(car, point, 15000);  // a strength of 2
    Advance(0.05);
    for (size_t i = 0; i < intact.size(); ++i) {
        // The push goes towards the car's origin, whatever the direction of the impulse. It is 0.2
        // at the hit point, 0.1 at a distance of 0.375 and nothing from 0.75 on.
        const Vec3 expected = intact[i] - Normalized(point) * 0.2f * Clamp01(1 - Distance(intact[i], point) / 0.75f);
        ASSERT_LT(Distance(shell.mesh->positions[i], expected), 2e-3f) << i;
    }

    // The limit counts from the original shape and not per hit: on top of the first 0.2 dent,
    // these three may add only 0.1.
    for (int i = 0; i < 3; ++i) Hit(car, point, 1e6f);
    Advance(0.05);
    EXPECT_NEAR(Deepest(shell.mesh->positions, intact), 0.3f, 1e-4f);
}

TEST_P(Damage, SomeHitsDoNothing) {
    Motra_CarController& car = Ready();
    Motra_Damage& damage = *car.Damage();
    damage.minimumCollisionImpulse = 0.5f;
    // The flag falls during the hit itself, so no time has to pass. It also stays down afterwards,
    // which is why the one harmful hit comes last.
    const auto harms = [&](float impulse) {
        Hit(car, kNose, impulse);
        return !damage.repaired;
    };

    // An impulse of 15000 is a strength of 2, so 7500 makes 1. This one is 0.49, just under the
    // minimum of 0.5, while 3750 at the end meets it exactly.
    EXPECT_FALSE(harms(3675)) << "too faint";
    damage.damageFilter = LayerMask::All().Without(ground->Object().Layer());
    EXPECT_FALSE(harms(50000)) << "filtered";
    damage.damageFilter = LayerMask::All();
    damage.SetEnabled(false);
    EXPECT_FALSE(harms(50000)) << "disabled";
    // Enabling starts the cooldown again: a hit after 0.9 s is still ignored, one after 1.1 s
    // counts.
    damage.SetEnabled(true);
    Advance(0.9);
    EXPECT_FALSE(harms(50000)) << "cooling down";
    Advance(0.2);
    EXPECT_TRUE(harms(3750));
}

TEST_P(Damage, AWheelThatIsHitAgainAndAgainFallsOffUntilTheRepair) {
    Motra_CarController& car = Ready();
    // The loop ends as soon as a wheel is off, and after 12 hits at the latest, so a wheel that
    // never falls fails the test instead of hanging it.
    for (int i = 0; i < 12 && WheelsOn(car) == 4; ++i) Hit(car, {0.9f, 0.3f, 1.3f}, 75000);
    Advance(0.1);
    EXPECT_FALSE(car.AllWheelColliders()[1]->IsAttached());
    EXPECT_EQ(WheelsOn(car), 3);

    Motra::Repair(car);
    Advance(0.1);
    EXPECT_EQ(WheelsOn(car), 4);
}

TEST_P(Damage, TheLatestOfHitsAndRepairsInQuickSuccessionShows) {
    Motra_CarController &twin = Spawn(), &car = Ready();
    const std::vector<Vec3> intact = Shape(car);
    Hit(car, kNose, 30000);
    Frame();
    Motra::Repair(car);
    Frame();
    // The twin gets only this last hit. If the first dent or the repair finished late and
    // overwrote it, the two shapes would differ.
    for (Motra_CarController* each : {&car, &twin}) Hit(*each, {0, 0.6f, -1.9f}, 20000);
    Advance(0.1);
    EXPECT_GT(Deepest(Shape(car), intact), 0.1f);
    EXPECT_LT(Deepest(Shape(car), Shape(twin)), 0.01f);
}

TEST_P(Damage, SwitchingTheModuleOffDropsARequestButDoesNotForgetTheDamage) {
    Motra_CarController& car = Ready();
    Motra_Damage& damage = *car.Damage();
    const std::vector<Vec3> intact = Shape(car);
    const auto toggle = [&] {
        damage.SetEnabled(false);
        damage.SetEnabled(true);
        Advance(0.1);
    };
    Hit(car, kNose, 30000);
    Advance(0.1);
    // No frame passes between the request and the switch, so the repair is dropped and the dents
    // must remain.
    Motra::Repair(car);
    toggle();
    EXPECT_GT(Deepest(Shape(car), intact), 0.1f);

    Motra::Repair(car);
    Frame();
    toggle();  // cuts a worker's repair short
    // The interrupted repair must not have spoilt the stored original, as this one has to reach it
    // exactly.
    Motra::Repair(car);
    Advance(0.1);
    EXPECT_EQ(Deepest(Shape(car), intact), 0);
    toggle();
    EXPECT_TRUE(damage.repaired);
}

TEST_P(Damage, IsStoredAndRestoredOnAnotherCar) {
    Motra_CarController &twin = Spawn(), &car = Ready();
    Hit(car, kNose, 60000);
    // Saved before any time passes, so the record has to hold the finished damage even if a worker
    // is still busy with it.
    car.Damage()->Save();
    Advance(0.1);
    const auto record = nlohmann::json::parse(Preferences::GetString("Hatchback_DamageData"));
    EXPECT_TRUE(record["damagedMeshData"][0]["meshVerts"][0]["z"].is_number());
    EXPECT_TRUE(record["damagedWheelData"][3]["wheelRotation"]["w"].is_number());
    EXPECT_THAT(record["lightData"], Contains(true));

    twin.Damage()->Load();
    Advance(0.1);
    // Exact equality means that the positions survive the way through text without rounding.
    EXPECT_EQ(Deepest(Shape(twin), Shape(car)), 0);
    EXPECT_EQ(Broken(twin.Damage()->lights), Broken(car.Damage()->lights));
    EXPECT_EQ(twin.AllWheelColliders()[1]->Object().LocalPosition(),
              car.AllWheelColliders()[1]->Object().LocalPosition());
    EXPECT_FALSE(twin.Damage()->repaired);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_P(Damage, AMissingBrokenOrShortRecordDoesNoHarm) {
    Motra_CarController& car = Ready();
    std::vector<Vec3> expected = Shape(car);
    const auto load = [&] {
        car.Damage()->Load();
        Advance(0.1);
    };
    Preferences::SetString("Hatchback_DamageData", R"({"damagedMeshData":[{"meshV)");
    load();
    car.Damage()->Delete();
    EXPECT_FALSE(Preferences::Has("Hatchback_DamageData"));
    load();
    EXPECT_THAT(log.errors, AllOf(SizeIs(2), Each(HasSubstr("Damage data couldn't found"))));
    EXPECT_TRUE(car.Damage()->repaired);

    // Only one vertex is recorded, so the first one moves and the rest must keep their places.
    Preferences::SetString("Hatchback_DamageData", R"({"damagedMeshData":[{"meshVerts":[{"x":1,"y":2,"z":3}]}]})");
    load();
    expected[0] = {1, 2, 3};
    EXPECT_EQ(Deepest(Shape(car), expected), 0);
    Hit(car, kNose, 30000);
    Advance(0.1);
    EXPECT_GT(Deepest(Shape(car), expected), 0.1f);
}

TEST_P(Damage, FindsWhatToDamageByItself) {
    Motra_CarController& car = Spawn("Coupe", [](const VehicleBuild& build) {
        Motra_Damage& damage = *build.car.Damage();
        damage.automaticInstallation = true;
        damage.meshFilters.clear();
        damage.parts.clear();
    });
    EXPECT_THAT(car.Damage()->parts, SizeIs(6));
    EXPECT_THAT(car.Damage()->meshFilters, Not(IsEmpty()));
    for (const MeshRenderer* mesh : car.Damage()->meshFilters)
        EXPECT_FALSE(mesh->Object().IsUnder(*car.AllWheelColliders()[0]->wheelModel));
}

TEST(Octree, FindsTheNearestVertexAtAnyDepth) {
    TestWorld world;
    const auto point = [](float reach) {
        return Vec3(Random().Range(-reach, reach), Random().Range(-reach, reach), Random().Range(-reach, reach));
    };
    Motra_Octree tree({Vec3(-1), Vec3(1)});
    tree.maxVerticesPerNode = 4;
    std::vector<Vec3> vertices(10, Vec3(0.5f));  // no split ever parts these
    for (int i = 0; i < 500; ++i) vertices.push_back(point(1));
    for (Vec3 vertex : vertices) tree.Insert(vertex);

    for (int i = 0; i < 200; ++i) {
        const Vec3 from = point(1.5f);
        // The reference is a plain search through all vertices. Starting points reach 1.5, so some
        // lie outside the tree's box of 1.
        ASSERT_EQ(tree.FindNearestVertex(from),
                  std::ranges::min(vertices, {}, [&](Vec3 v) { return Distance(v, from); }));
    }
}

}  // namespace
