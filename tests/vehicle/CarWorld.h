/*
 * Gives vehicle tests a ground, a way to spawn cars and a simulated keyboard. A test spawns a car,
 * holds or taps keys, lets time pass by frames or physics steps and then reads the car's
 * components. Since input goes through simulated keys, it takes effect only when frames run.
 */
#pragma once

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/vehicles/VehicleBuilder.h"
#include "engine/input/SimulatedInput.h"
#include "tests/kit/TestWorld.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Motra.h"

/// The game's content, a scene registry, and level asphalt at y = 0.
class CarWorld : public testing::Test, public TestWorld, public Tracked {
protected:
    // Content is registered first, because the slab loads its surface material from it.
    CarWorld() {
        RegisterContent({});
        Motra_SceneManager::Instance();
        // Centred at y = -1 and 2 thick, so its top is at 0.
        ground = &AddSlab("Surfaces/Asphalt", {0, -1, 0}, {4000, 2, 4000});
    }

    static BoxCollider& AddSlab(const char* surface, Vec3 center, Vec3 size) {
        return SceneObject::Create("Slab").Add<BoxCollider>([&](BoxCollider& box) {
            box.material = Resources::Load<SurfaceMaterial>(surface);
            box.SetCenter(center);
            box.SetSize(size);
        });
    }

    /// A player's car that has settled on its wheels. `alter` changes its template.
    Motra_CarController& Spawn(const std::string& name = "Hatchback",
                               const std::function<void(const VehicleBuild&)>& alter = {}) {
        const Template source(name, [&](SceneObject& root) {
            const VehicleBuild build = BuildVehicle(root, name, VehicleRole::Player);
            // Runs while the template is being built, so changes are in place before the car is
            // instantiated.
            if (alter) alter(build);
        });
        // Each further car stands 10 m to the right of the last, at x = 0, 10, 20, so that they do
        // not overlap.
        const Vec3 place = kRight * (10.f * spawned_++);
        Motra_CarController& car = *Motra::SpawnMotra(source, place, {}, false, true, true);
        Advance(0.5);
        return car;
    }

    // An unknown key fails the test, but the assertion returns only from this method and the test
    // goes on.
    static void Hold(const char* key, bool down = true) { ASSERT_TRUE(SimulatedInput::Key(key, down)); }
    void Tap(const char* key) {
        // Press and release each get a frame of their own, so that both can be noticed.
        for (bool down : {true, false}) {
            Hold(key, down);
            Frame();
        }
    }
    /// Frames of exactly one physics step each.
    void Steps(int count) {
        while (count-- > 0) Frame(Clock::StepLength());
    }
    /// Whether `condition` comes to hold within that time.
    bool Until(double seconds, const std::function<bool()>& condition) {
        // Time is counted in physics steps, and the condition is tested before the first one.
        for (double time = 0; time < seconds && !condition(); time += Clock::StepLength()) Steps(1);
        return condition();
    }
    static void Launch(Motra_CarController& car, float kmh) {
        // Keeps the car's pose and replaces its velocity; the speed is converted from km/h to m/s.
        car.Rigid().Launch(car.Object().WorldPose(), car.Object().Forward() * kmh / kKmhPerMps);
    }

    static Motra_Settings& Settings() { return Motra_GenericComponent::MotraSettings(); }
    static Motra_SceneManager& Registry() { return Motra_SceneManager::Instance(); }

    BoxCollider* ground = nullptr;

private:
    int spawned_ = 0;
};
