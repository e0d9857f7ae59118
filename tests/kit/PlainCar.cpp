/*
 * Builds simple physics objects in the current scene: a four-wheeled car, and blocks from which
 * the ground and loose crates are made.
 */
#include "tests/kit/PlainCar.h"

PlainCar::PlainCar(const Pose& pose) : object(SceneObject::Create("Car")), body(object.Add<Body>()) {
    object.SetPose(pose);
    body.mass = kMass;
    body.centerOfMass = Vec3(0, 0.45f, 0.1f);
    object.AddChild("Hull", {0, 0.75f, 0}).Add<BoxCollider>().SetSize({1.8f, 1, 4.2f});

    for (int i = 0; i < 4; ++i) {
        // Even wheels are on the left and the first two in front: wheel 1 is mounted at (0.8,
        // 0.45, 1.3), the front right. Steer relies on this order.
        const Vec3 mount{(i % 2 ? kTrack : -kTrack) / 2, kRadius + 0.1f, (i < 2 ? kWheelbase : -kWheelbase) / 2};
        wheels[i] = &object.AddChild("Wheel", mount).Add<Wheel>([](Wheel& wheel) {
            wheel.radius = kRadius;
            wheel.suspensionDistance = 0.2f;
            wheel.spring = 50000;
            wheel.damper = 3500;
        });
    }
}

void PlainCar::SetMotors(float torque) {
    for (Wheel* wheel : wheels) wheel->motorTorque = torque;
}

void PlainCar::SetBrakes(float torque) {
    for (Wheel* wheel : wheels) wheel->brakeTorque = torque;
}

void PlainCar::Steer(float degrees) { wheels[0]->steerAngle = wheels[1]->steerAngle = degrees; }

BoxCollider& AddBlock(const Pose& center, Vec3 size) {
    SceneObject& block = SceneObject::Create("Block");
    block.SetPose(center);
    return block.Add<BoxCollider>([size](BoxCollider& box) { box.SetSize(size); });
}

BoxCollider& AddGround(float slopeDegrees, float size) {
    const Quat tilt = FromEuler(-slopeDegrees, 0, 0);
    // The center lies one unit below the origin along the tilted up axis, half the block's
    // thickness of 2, so the top passes through the origin at any slope.
    return AddBlock({tilt * -kUp, tilt}, {size, 2, size});
}

Body& AddCrate(Vec3 center, Vec3 size, float mass) {
    return AddBlock({center, {}}, size).Object().Add<Body>([mass](Body& body) { body.mass = mass; });
}
