/*
 * Steadies the vehicle by acting on its body and on the grip of its front axle. HelpSteering
 * measures how much weight the wheels carry, turns that into a common scaling, pushes at each
 * wheel's contact point and finally damps the yaw. The other helpers stand alone: one lowers front
 * grip during a slide, one sets angular damping, one slows the spin beyond a drift angle and one
 * pushes a drift along. Nearly all of them ease towards a target held between steps, so that a
 * change of contact does not jolt the vehicle.
 */
#include "engine/physics/Physics.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_AeroDynamics.h"
#include "vehicle/Scripts/Vehicle/Motra_Axles.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

// In newtons, so that it can be compared with GroundHit::load.
float WeightOf(const Body& body) { return body.mass * Length(Physics::kGravity); }

}  // namespace

float Motra_Stability::SpeedShare() const { return InverseLerp(0, fullHelperSpeed, Car().absoluteSpeed()); }

float Motra_Stability::SteerShare(float angle) const {
    const Motra_CarController& car = Car();
    float fullLock = car.FrontAxle() ? car.FrontAxle()->maxSteerAngle : 40;
    // Angle over input gives the angle at full input: 15 degrees at half input means 30. Inputs
    // near zero would make the division useless, so the axle's limit, or 40, stands in.
    if (std::abs(car.steerInput_P) > 0.01f) fullLock = std::abs(car.steerAngle / car.steerInput_P);
    return InverseLerp(0, fullLock, std::abs(angle));
}

void Motra_Stability::HelpSteering() {
    const Motra_CarController& car = Car();
    const Footing footing = MeasureFooting();
    EaseTo(wheelForceFactor, InverseLerp(0, WeightOf(car.Rigid()), footing.load), 5.5f);
    if (!car.IsGrounded()) wheelForceFactor = std::max(0.f, wheelForceFactor - Clock::FrameTime() * 12);
    // Guards what follows: a load means there is an axle manager, at least one wheel to divide by
    // in UpdateGroundedScaling, and a total to divide by in AssistWheel.
    if (wheelForceFactor < 0.1f || footing.load < 0.1f) return;

    UpdateGroundedScaling(footing);
    const float sidewaysSpeed = Object().DirectionToLocal(car.Rigid().Velocity()).x;
    for (const Motra_Axle* axle : car.AxleManager()->Axles())
        for (Motra_WheelCollider* wheel : axle->Wheels())
            if (wheel) AssistWheel(*wheel, sidewaysSpeed, footing.load);
    DampYaw();
}

Motra_Stability::Footing Motra_Stability::MeasureFooting() const {
    Footing footing;
    Motra_Axles* manager = Car().AxleManager();
    if (!manager) return footing;
    for (const Motra_Axle* axle : manager->Axles())
        for (const Motra_WheelCollider* wheel : axle->Wheels()) {
            // Counted before the null check, so a missing wheel weakens the helper just as a
            // lifted one does.
            ++footing.wheels;
            if (const GroundHit* hit = wheel ? wheel->CurrentHit() : nullptr) {
                ++footing.grounded;
                footing.load += hit->load;
            }
        }
    return footing;
}

void Motra_Stability::UpdateGroundedScaling(const Footing& footing) {
    // With the default strengths, three wheels of four at 80 km/h give 0.75^1.5 = 0.65. The lifted
    // wheel then takes 0.6 * 20/80 = 15% off, leaving 0.55.
    float target = std::pow(static_cast<float>(footing.grounded) / footing.wheels, 1.5f) *
                   Lerp(minSpeedHelperStrength, maxSpeedHelperStrength, SpeedShare());
    if (footing.grounded < footing.wheels)
        target *= 1 - 0.6f * InverseLerp(0, highSpeedSafetyRange, Car().absoluteSpeed() - highSpeedThreshold);

    // Stores the new count while comparing it with the old. In the step where it changes, the
    // easing slows from 12 to 4.
    const bool changed = std::exchange(smoothed_.groundedWheelCount, footing.grounded) != footing.grounded;
    float eased = smoothed_.groundedScaling;
    EaseTo(eased, target, changed ? 4 : 12);
    smoothed_.groundedScaling = Approach(smoothed_.groundedScaling, eased, 0.15f);
}

void Motra_Stability::AssistWheel(Motra_WheelCollider& wheel, float sidewaysSpeed, float totalLoad) {
    const Motra_CarController& car = Car();
    const GroundHit* hit = wheel.CurrentHit();
    // The least load that counts rises with speed, from 5 N at rest to 15 N at 100 km/h, so a
    // barely touching wheel gives no push.
    if (!hit || hit->load < Lerp(5, 15, car.absoluteSpeed() / 100)) return;

    Body& body = car.Rigid();
    WheelForces& forces = smoothed_.wheelForces[&wheel];
    // On an evenly loaded car with four wheels, each has a share of 1/4 and a full load factor, so
    // the push is 0.00625 when the scaling and stability factors are 1.
    const Vec3 push = Object().Right() * (hit->load / totalLoad) * InverseLerp(0, WeightOf(body) / 4, hit->load) *
                      steerHelperStrength * smoothed_.groundedScaling * currentStabilityFactor;
    // The minus sign turns the force against the sideways motion.
    EaseTo(forces.lateral, push * -sidewaysSpeed * Lerp(2.5f, 1.8f, SpeedShare()), steerHelperForceSmoothing);
    body.AddForceAt(forces.lateral, hit->point);

    if (std::abs(car.steerAngle) <= minSteerAngleForAssist) {
        // Near straight ahead the steering force is run down without being applied, so the next
        // turn does not begin with an old push.
        EaseTo(forces.steer, {}, steerHelperForceSmoothing * 2);
        return;
    }
    const float steering = Sign(car.steerAngle) * SteerShare(car.steerAngle) *
                           InverseLerp(steerAssistMinSpeed, steerAssistMaxSpeed, car.absoluteSpeed());
    EaseTo(forces.steer, push * steering * 1.5f * body.mass, steerHelperForceSmoothing);
    body.AddForceAt(forces.steer, hit->point);
}

void Motra_Stability::DampYaw() {
    const float hold = smoothed_.groundedScaling * wheelForceFactor * currentStabilityFactor;
    Vec3 spin = Car().Rigid().AngularVelocity();
    // Touches the yaw only. With hold at 1 and the default strength, a step keeps 0.99875 of it;
    // since this repeats each step, the total depends on the step rate.
    spin.y *= Lerp(1, 1 - 0.1f * steerHelperStrength * hold, hold / 2);
    Car().Rigid().SetAngularVelocity(spin);
}

void Motra_Stability::HelpTraction() {
    Motra_Axle* front = Car().FrontAxle();
    if (!front) return;
    float& stiffness = smoothed_.tractionStiffness;
    if (!tractionHelper)
        stiffness = 1;
    else if (!Car().IsGrounded())
        return;
    else if (const std::optional<float> sliding = SlidingStiffness(*front))
        EaseTo(stiffness, *sliding, *sliding < stiffness ? 10 : 6);
    else
        EaseTo(stiffness, 1, 8);
    front->tractionHelpedSidewaysStiffness = stiffness;
}

// Nothing unless the vehicle moves to the side that its wheels are turned to.
std::optional<float> Motra_Stability::SlidingStiffness(const Motra_Axle& front) const {
    const Body& body = Car().Rigid();
    const Vec3 travel = Flat(Object().DirectionToLocal(body.Velocity()));
    // Sideways speed and steer angle must share a sign; near standstill the direction of travel
    // means nothing.
    if (LengthSquared(travel) < 0.0001f || travel.x * front.steerAngle <= 0) return {};

    // At full steer and full helper speed, a yaw rate of 2 rad/s gives 2 * 0.05 * 1.2 = 0.12. The
    // result is then 0.916 for travel towards negative x and 0.898 for the other side.
    const float intensity = Clamp01(Lerp(0.4f, 1, SteerShare(front.steerAngle)) * std::abs(body.AngularVelocity().y) *
                                    tractionHelperStrength * Lerp(0.7f, 1.2f, SpeedShare()) * currentStabilityFactor);
    return 1 - intensity * (travel.x < 0 ? 0.7f : Lerp(0.7f, 0.85f, SpeedShare()));
}

void Motra_Stability::HelpAngularDrag() {
    const Motra_CarController& car = Car();
    // At 100 km/h the default strength gives 0.075 on the ground and four times that, 0.3, in the
    // air.
    float drag = 10 * Clamp01(car.absoluteSpeed() * angularDragHelperStrength / 1000 * (car.IsGrounded() ? 1 : 4));
    const float unwinding = (std::abs(car.steerInput_V) - std::abs(car.steerInput_P)) * 100;
    // When steerInput_V exceeds steerInput_P by 0.01 in size, only 40% of the drag is left, so the
    // car can turn back more freely.
    drag *= 1 - 0.6f * InverseLerp(0.1f, 1, unwinding);
    EaseTo(car.Rigid().angularDamping, drag * currentStabilityFactor, 2);
}

void Motra_Stability::LimitDriftAngle() {
    Body& body = Car().Rigid();
    if (Angle(Object().Forward(), body.Velocity()) <= maxDriftAngle) return;
    Vec3 spin = body.AngularVelocity();
    // Slows the spin about all axes and leaves the velocity alone. Just after a landing
    // groundedFactor is near 0, and so is the correction.
    EaseTo(spin, {}, driftAngleCorrectionFactor * groundedFactor * currentStabilityFactor);
    body.SetAngularVelocity(spin);
}

void Motra_Stability::PushDrift() {
    const Motra_CarController& car = Car();
    const Motra_Axle* rear = car.RearAxle();
    if (groundedFactor < 0.1f || !rear) return;

    float spin = 0, slide = 0, contact = 0;
    for (Motra_WheelCollider* wheel : rear->Wheels()) {
        if (!wheel || !wheel->CurrentHit() || wheel->CurrentHit()->load <= 10) continue;
        // Halves make an average over two wheels; a single wheel in contact counts half, in
        // `contact` as well.
        spin += wheel->ForwardSlip() / 2;
        slide += wheel->SidewaysSlip() / 2;
        contact += 0.5f;
    }
    if (contact == 0) return;

    const float drive = car.direction * groundedFactor;
    // Needs both slide and spin. With a slide of 0.4, a spin of 0.5 and drive and contact at 1,
    // push is 0.16, which aims at 320 forward and 240 sideways.
    const float push = Square(slide) * Clamp01(4 * Square(spin)) * drive * contact;
    EaseTo(smoothed_.driftTorque, kUp * Clamp(car.steerInput_P, -1, 1) * car.throttleInput_P * drive * 0.7f,
           driftForceSmoothing);
    EaseTo(smoothed_.driftForwardForce, Object().Forward() * (2000 * push), driftForceSmoothing);
    EaseTo(smoothed_.driftSidewaysForce, Object().Right() * (spin < 0 ? 0 : 1500 * push * Sign(slide)),
           driftForceSmoothing);

    // Applied at the centre of mass, the force adds no turning of its own; the torque, given as an
    // acceleration, turns light and heavy cars alike.
    const SceneObject& center = car.AeroDynamics() ? car.AeroDynamics()->COM() : Object();
    car.Rigid().AddLocalTorque(smoothed_.driftTorque, Push::Acceleration);
    car.Rigid().AddForceAt(smoothed_.driftForwardForce + smoothed_.driftSidewaysForce, center.Position());
}
