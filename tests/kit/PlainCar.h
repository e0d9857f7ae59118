#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"

/// A box on four wheels, with no drivetrain and no aids. Its origin is on the ground when it is at rest.
struct PlainCar {
    static constexpr float kMass = 1300, kWheelbase = 2.6f, kTrack = 1.6f, kRadius = 0.35f;

    explicit PlainCar(const Pose& pose = {});

    void SetMotors(float torque);
    void SetBrakes(float torque);
    void Steer(float degrees);
    float Speed() const { return Length(body.Velocity()); }

    SceneObject& object;
    Body& body;
    std::array<Wheel*, 4> wheels{};  ///< front left, front right, rear left, rear right
};

BoxCollider& AddBlock(const Pose& center, Vec3 size);
/// Its top is the plane through the origin, tilted that far up towards +z.
BoxCollider& AddGround(float slopeDegrees = 0, float size = 8000);
/// A loose box.
Body& AddCrate(Vec3 center, Vec3 size = Vec3(1), float mass = 10);
