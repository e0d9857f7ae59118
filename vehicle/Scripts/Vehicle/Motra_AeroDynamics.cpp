/*
 * Adds air drag, downforce and rolling resistance to the vehicle's body on each physics step, and
 * keeps its centre of mass at a marker object. The forward speed in the component's own axes feeds
 * the three forces, of which downforce and rolling resistance need ground contact. Damping is
 * eased before them, and the check for an overturned vehicle comes last.
 */
#include "vehicle/Scripts/Vehicle/Motra_AeroDynamics.h"

#include "vehicle/Scripts/Others/Motra_GetBounds.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

void Motra_AeroDynamics::FileInto(Motra_CarController& car) { car.AeroDynamics.Set(this); }

SceneObject& Motra_AeroDynamics::COM() {
    if (!Cached(com, [this] { return Object().FindChild("COM"); })) {
        // `com` has to be set before RecalculateCOM, which calls COM itself and would otherwise
        // recurse.
        com = &Object().AddChild("COM");
        RecalculateCOM();
    }
    return *com;
}

void Motra_AeroDynamics::RecalculateCOM() {
    const Bounds bounds = CarController() ? Motra_GetBounds::GetWorldBounds(Car().Object()) : Bounds();
    // A fifth of the height below the middle is 50% - 20% = 30% of the way up. A box 1.5 m tall
    // that stands on the origin gives 0.45 m. Without bounds the marker goes 0.25 m below the
    // origin.
    const float height = bounds.IsEmpty() ? -0.25f : Car().Object().ToLocal(bounds.Center()).y - 0.2f * bounds.Size().y;
    COM().SetLocalPosition({0, height, 0});
}

void Motra_AeroDynamics::ApplyCenterOfMass() { Car().Rigid().centerOfMass = Object().ToLocal(COM().Position()); }

void Motra_AeroDynamics::OnPhysicsStep() {
    if (dynamicCOM) ApplyCenterOfMass();
    EaseDamping();

    const float forwardSpeed = Object().DirectionToLocal(Car().Rigid().Velocity()).z;
    ResistAir(forwardSpeed);
    if (Car().IsGrounded()) {
        PressDown(forwardSpeed);
        ResistRolling(forwardSpeed);
    }
    if (autoReset) RightIfOverturned();
}

void Motra_AeroDynamics::EaseDamping() {
    Body& body = Car().Rigid();
    // Remembered once, before the first change, so that the scaling starts from the original
    // damping and does not compound.
    if (!defaultDrag_) defaultDrag_ = body.linearDamping;
    if (ignoreRigidbodyDragOnAccelerate) body.linearDamping = *defaultDrag_ * (1 - Car().throttleInput_V);
}

void Motra_AeroDynamics::PressDown(float forwardSpeed) {
    const auto& wheels = Car().AllWheelColliders();
    // Grows with the square of speed: 20 m/s and a downForce of 10 give 400 * 10 * 0.15 = 600 N,
    // shared equally among the wheels.
    const float force = Square(forwardSpeed) * downForce * 0.15f;
    for (const Motra_WheelCollider* wheel : wheels)
        Car().Rigid().AddForceAt(Object().Up() * (-force / wheels.size()), wheel->Object().Position());
}

void Motra_AeroDynamics::ResistAir(float forwardSpeed) {
    Body& body = Car().Rigid();
    const float speed = std::abs(forwardSpeed);
    // The coefficient falls with speed, so drag grows more slowly than speed does: at 40 m/s it is
    // 0.2675, which makes 107 N at the default resistance.
    body.AddForceAt(-Normalized(body.Velocity()) * Lerp(0.5f, 0.035f, speed / 80) * speed * airResistance,
                    COM().Position());
}

void Motra_AeroDynamics::ResistRolling(float forwardSpeed) {
    Body& body = Car().Rigid();
    const float resistance = (1 - Car().throttleInput_V) * 50 * wheelResistance;
    // More than it takes to stop would rock a standing vehicle to and fro, and walk it backwards.
    const float toStop = -forwardSpeed * body.mass / Clock::FrameTime();
    body.AddLocalForce(kForward * Clamp(toStop, -resistance, resistance));
}

void Motra_AeroDynamics::RightIfOverturned() {
    if (Car().absoluteSpeed() >= 8 || Car().Rigid().kinematic) return;
    SceneObject& vehicle = Car().Object();
    const Vec3 angles = vehicle.Euler();
    // Angles run from 0 to 360, so this passes a roll of up to 60 degrees to either side.
    if (angles.z <= 60 || angles.z >= 300) return;

    autoResetTimer += Clock::FrameTime();
    if (autoResetTimer <= autoResetTime) return;
    vehicle.SetPose({vehicle.Position() + kUp * 3.f, FromEuler(0, angles.y, 0)});
    autoResetTimer = 0;
}
