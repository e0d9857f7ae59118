/*
 * Turns the driver's inputs into forces and torques for two wheels. OnFrame copies the inputs from
 * the vehicle; OnPhysicsStep then moves the steering angle, applies the anti-roll forces, works
 * out the torques and hands them to each wheel. Motor torque comes from outside through
 * ReceiveOutput and lasts for one step, so whoever drives the axle has to deliver it anew before
 * each step.
 */
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"

#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_Axles.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

// A handbrake input below this share puts no handbrake torque on the wheels, not even in park.
constexpr float kLeastHandbrake = 0.2f;

// A hit point at exactly the world origin is taken for a hit that was never filled in.
bool HasTouchedGround(const Motra_WheelCollider* wheel) {
    return wheel && wheel->IsAttached() && wheel->wheelHit.collider && wheel->wheelHit.point != Vec3();
}

/// 0 fully compressed .. 1 hanging.
float TravelOf(const Motra_WheelCollider& wheel) {
    if (!wheel.isGrounded) return 1;
    const Wheel& physical = *wheel.WheelCollider();
    // The contact lies below the wheel's object, so its local y is negative. With y at -0.45, a
    // radius of 0.35 and a suspension distance of 0.2, this gives (0.45 - 0.35) / 0.2 = 0.5.
    return SafeDivide(-wheel.Object().ToLocal(wheel.wheelHit.point).y - physical.radius, physical.suspensionDistance);
}

Motra_WheelCollider* AddWheel(SceneObject& axle, const char* name, SceneObject* model) {
    SceneObject& object = axle.AddChild(name);
    object.Add<Wheel>();
    return &object.Add<Motra_WheelCollider>([&](Motra_WheelCollider& wheel) {
        wheel.wheelModel = model;
        wheel.ApplyDefaults();
    });
}

}  // namespace

void Motra_Axle::FileInto(Motra_CarController& car) {
    // An axle on a vehicle without a manager switches itself off.
    if (Motra_Axles* manager = car.AxleManager())
        manager->Add(*this);
    else
        SetEnabled(false);
}

void Motra_Axle::CreateWheels() {
    // Inactive wheels go too, or they would stay behind as children beside the new pair.
    for (auto* wheel : Object().GetAllInChildren<Motra_WheelCollider>(Search::InactiveToo))
        DestroyNow(&wheel->Object());
    leftWheelCollider = AddWheel(Object(), "WheelCollider_L", leftWheelModel);
    rightWheelCollider = AddWheel(Object(), "WheelCollider_R", rightWheelModel);
}

void Motra_Axle::Reload() {
    throttleInput = brakeInput = steerInput = handbrakeInput = steerAngle = 0;
    tractionHelpedSidewaysStiffness = 1;
    producedMotorTorqueNM_Left = producedMotorTorqueNM_Right = producedBrakeTorqueNM = producedHandbrakeTorqueNM = 0;
}

float Motra_Axle::SummedSidewaysSlip() const {
    float sum = 0;
    for (Motra_WheelCollider* wheel : Wheels())
        if (wheel) sum += wheel->SidewaysSlip();
    return sum;
}

// The flag lets WorkOutTorques use these values once; a later call before the step replaces them.
void Motra_Axle::ReceiveOutput(float left, float right) {
    producedMotorTorqueNM_Left = left;
    producedMotorTorqueNM_Right = right;
    hasFreshTorque_ = true;
}

void Motra_Axle::OnFrame() {
    const Motra_CarController& car = Car();
    throttleInput = car.throttleInput_P;
    steerInput = car.steerInput_P;
    brakeInput = car.brakeInput_P;
    handbrakeInput = car.handbrakeInput_P;
    // One touching wheel is enough. With a wheel missing, the last answer stands.
    if (leftWheelCollider && rightWheelCollider)
        isGrounded = leftWheelCollider->CurrentHit() || rightWheelCollider->CurrentHit();
}

void Motra_Axle::OnPhysicsStep() {
    // The angle moves at a limited rate. With a steerSpeed of 1 and a time step of 0.02 s it
    // changes by up to 3 degrees, so going from 0 to 40 takes 14 steps.
    steerAngle = Approach(steerAngle, steerInput * maxSteerAngle, Clock::FrameTime() * steerSpeed * 150);
    ResistRoll();
    // Has to come before Command, which passes on the torques worked out here.
    WorkOutTorques();
    Command(leftWheelCollider, producedMotorTorqueNM_Left);
    Command(rightWheelCollider, producedMotorTorqueNM_Right);
}

void Motra_Axle::ResistRoll() {
    if (!HasTouchedGround(leftWheelCollider) || !HasTouchedGround(rightWheelCollider)) return;
    // With the left wheel at 0.25, the right at 0.75 and a bar of 500 N, the force is -250: the
    // body is pushed up by 250 N at the compressed left wheel and pulled down by 250 N at the
    // right.
    const float force = (TravelOf(*leftWheelCollider) - TravelOf(*rightWheelCollider)) * antirollForce;
    const auto lift = [this](const Motra_WheelCollider& wheel, float amount) {
        // A wheel in the air has nothing to push against, so the force acts at the other wheel
        // alone.
        if (wheel.isGrounded) Car().Rigid().AddForceAt(wheel.Object().Up() * amount, wheel.Object().Position());
    };
    lift(*leftWheelCollider, -force);
    lift(*rightWheelCollider, force);
}

void Motra_Axle::WorkOutTorques() {
    // Without this, the last torque of a differential that was switched off would drive the axle for ever.
    const float power = std::exchange(hasFreshTorque_, false) ? powerMultiplier : 0;
    producedMotorTorqueNM_Left *= power;
    producedMotorTorqueNM_Right *= power;

    const bool parked = Car().Gearbox() && Car().Gearbox()->IsParked();
    const bool handbraking = isHandbrake && handbrakeInput >= kLeastHandbrake;
    // Park brakes with the full torque, whatever the pedal and the multiplier say. Otherwise a
    // pedal at 0.5, a multiplier of 0.65 and a maximum of 5000 give 1625 N m for the axle.
    producedBrakeTorqueNM = maxBrakeTorque * (parked && isBrake ? 1 : brakeInput * brakeMultiplier);
    producedHandbrakeTorqueNM = maxBrakeTorque * (parked && handbraking ? 1 : handbrakeInput * handbrakeMultiplier);
}

void Motra_Axle::Command(Motra_WheelCollider* wheel, float motorTorque) {
    if (!wheel) return;
    wheel->connectedAxle = this;
    if (isPower) wheel->AddMotorTorque(motorTorque);
    if (isSteer) wheel->ApplySteering(steerMultiplier * steerAngle);
    // The produced torque is for the whole axle, so each wheel gets half of it; motor torque
    // arrives already split into left and right.
    if (isBrake) wheel->AddBrakeTorque(producedBrakeTorqueNM / 2);
    if (isHandbrake && handbrakeInput >= kLeastHandbrake) wheel->AddHandbrakeTorque(producedHandbrakeTorqueNM / 2);
}
