#include "engine/physics/internal/WheelSolver.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Wheel.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/ColliderState.h"

namespace {

/// Slips are measured against at least this speed, m/s.
constexpr float kSlipSpeedFloor = 2;
/// Below this speed a tyre sticks, m/s. It exceeds the speed at which the curve alone would creep down a slope.
constexpr float kStickSpeed = 0.5f;
constexpr float kEndless = 1e9f;
constexpr float kTopSpin = 1000;  ///< rad/s
/// Ground that leans further from the wheel's up than this cosine is a wall.
constexpr float kSteepest = 0.3f;
/// A wheel pressed past its travel comes back by this share a second, but no faster than the speed below, m/s.
constexpr float kStopRecovery = 10, kStopRecoverySpeed = 1;
/// The most that a bump stop bears, in weights of the body; beyond that the body itself lands.
constexpr float kStopStrength = 12;
/// A tyre's grip stops growing at this many times its load at rest, or a landing would flip the car.
constexpr float kMostGripLoad = 8;

float Radius(const Wheel& wheel) { return std::max(wheel.radius, 0.01f); }
float Travel(const Wheel& wheel) { return std::max(wheel.suspensionDistance, 1e-3f); }
/// From the mount down to the bottom of the tyre at full extension.
float RayLength(const Wheel& wheel) { return Travel(wheel) + Radius(wheel); }

/// The curve's force for each m/s of sliding, at this slip.
float GripPerSpeed(const FrictionCurve& curve, float slip, float sliding, float reference) {
    constexpr float kTinySlip = 1e-4f;
    const bool tiny = std::abs(slip) < kTinySlip;
    return std::max(
        0.f, tiny ? curve.Evaluate(kTinySlip) / (kTinySlip * reference) : curve.Evaluate(slip) / std::abs(sliding));
}

/// A ray that happens to land on the bevel of a kerb would take it for a ramp as long as the step's travel, and launch
/// the car. So a sudden change of slope is believed only when the next step finds it too.
Vec3 TrustedNormal(Vec3 found, Vec3 previous, Vec3 up) {
    constexpr float kSameSlope = 0.99f;
    return Dot(found, previous) < kSameSlope && Dot(previous, up) > Dot(found, up) ? previous : found;
}

float ForwardSlip(float sliding, float reference) { return Clamp(sliding / reference, -1, 1); }

/// The impulse against `sliding` that equals `grip` times the sliding left after it.
float Resist(float sliding, float mobility, float grip, float limit) {
    return Clamp(-sliding * grip / (1 + grip * mobility), -limit, limit);
}

}  // namespace

void WheelSolver::WakeIfDriven(BodyState& body) const {
    for (Wheel* wheel : body.wheels) {
        const Vec4 settings{wheel->brakeTorque, wheel->radius, wheel->suspensionDistance, wheel->targetPosition};
        const Vec4 last = std::exchange(wheel->lastSettings_, settings);
        const bool driven = std::abs(wheel->motorTorque) > wheel->brakeTorque;
        const bool released = wheel->brakeTorque < last.x;
        const bool altered = settings.y != last.y || settings.z != last.z || settings.w != last.w;
        const ColliderState* ground =
            wheel->grounded_ && wheel->hit_.collider ? wheel->hit_.collider->State() : nullptr;
        const bool carried = ground && ground->body && ground->body->Velocity() != Vec3();
        if (!driven && !released && !altered && !carried) continue;
        body.WakeUp();
        body.native.setDeactivationTime(0);
    }
}

void WheelSolver::Solve(BodyState& body, float seconds) {
    if (body.wheels.empty()) return;
    if (body.body.IsAsleep()) {
        for (Wheel* wheel : body.wheels) {
            wheel->spin_ = 0;
            wheel->previousExtension_ = wheel->extension_;
        }
        return;
    }

    const int subSteps = SubSteps(body);
    subStep_ = seconds / static_cast<float>(subSteps);
    inverseMass_ = body.IsDynamic() ? 1 / body.Mass() : 0;
    ShareMass(body);
    patches_.clear();
    for (Pose& mount : mounts_) mount = body.pose * mount;
    Bounds reach;
    for (size_t i = 0; i < mounts_.size(); ++i) {
        reach.Include(mounts_[i].position);
        reach.Include(mounts_[i].position - mounts_[i].rotation * kUp * RayLength(*body.wheels[i]));
    }
    nearby_.Gather(reach, &body.Object());
    for (size_t i = 0; i < mounts_.size(); ++i) FindGround(body, *body.wheels[i], mounts_[i], seconds);

    velocity_ = body.IsDynamic() ? body.velocityBefore : body.Velocity();
    spin_ = body.IsDynamic() ? body.angularVelocityBefore : body.AngularVelocity();
    const Vec3 gain = (body.Velocity() - velocity_) / float(subSteps);
    const Vec3 spinGain = (body.AngularVelocity() - spin_) / float(subSteps);
    for (int i = 0; i < subSteps; ++i) {
        velocity_ += gain;
        spin_ += spinGain;
        SubStep();
        for (Wheel* wheel : body.wheels)
            if (!wheel->grounded_) Roll(*wheel, 0, 0, 0, 0);
    }
    body.Velocity() = velocity_;
    body.AngularVelocity() = spin_;

    for (Patch& patch : patches_) Record(body, patch, seconds);
    for (Wheel* wheel : body.wheels) wheel->angle_ = Wrap(wheel->angle_ + wheel->spin_ * seconds, 2 * kPi);
}

int WheelSolver::SubSteps(const BodyState& body) const {
    const float speed = Length(body.body.Velocity());
    int count = 1;
    for (const Wheel* wheel : body.wheels)
        count = std::max(count, speed < wheel->subStepSpeed ? wheel->subStepsBelow : wheel->subStepsAbove);
    return std::min(count, 32);
}

/// The most even shares that add up to the body's mass and balance about its centre.
void WheelSolver::ShareMass(BodyState& body) {
    mounts_.clear();
    const auto count = static_cast<float>(body.wheels.size());
    const auto plan = [](Vec3 point) { return Vec2(point.x, point.z); };
    Vec2 middle;
    for (const Wheel* wheel : body.wheels) {
        mounts_.push_back(PoseWithin(wheel->Object(), body.Object()));
        middle += plan(mounts_.back().position) / count;
    }
    glm::mat2 spread(1e-3f);  // wheels in one line can balance only along it
    for (const Pose& mount : mounts_)
        spread += glm::outerProduct(plan(mount.position) - middle, plan(mount.position) - middle);
    const Vec2 lean = glm::inverse(spread) * (plan(body.CenterOfMass()) - middle);

    for (size_t i = 0; i < mounts_.size(); ++i)
        body.wheels[i]->sprungMass_ =
            body.Mass() * Clamp01(1 / count + glm::dot(lean, plan(mounts_[i].position) - middle));
}

void WheelSolver::FindGround(BodyState& body, Wheel& wheel, const Pose& mount, float seconds) {
    const Vec3 up = mount.rotation * kUp;
    const float travel = Travel(wheel);
    const int layer = wheel.Object().Layer();
    const QueryFilter filter{.layers = Layers::CollidingWith(layer), .ignore = &body.Object(), .ownLayer = layer};
    const auto ray = nearby_.CastRay(mount.position, -up, RayLength(wheel), filter);
    const Vec3 normal = ray ? TrustedNormal(ray->normal, std::exchange(wheel.lastNormal_, ray->normal), up) : Vec3();
    const float lean = Dot(normal, up);

    wheel.previousExtension_ = wheel.extension_;
    wheel.grounded_ = lean > kSteepest;
    if (!wheel.grounded_) {
        wheel.extension_ = 1;
        wheel.lastForce_ = {};
        return;
    }
    const float length = ray->distance - Radius(wheel);
    wheel.extension_ = Clamp01(length / travel);

    GroundHit& hit = wheel.hit_;
    const float steer = wheel.steerAngle * kDegToRad;
    hit.point = ray->point;
    hit.normal = normal;
    hit.forward = Normalized(Cross(mount.rotation * Vec3(std::cos(steer), 0, -std::sin(steer)), hit.normal));
    hit.sideways = Cross(hit.normal, hit.forward);
    hit.collider = ray->collider;
    hit.material = ray->collider->material;

    BodyState* ground = ray->collider->State()->body;
    // A loose prop under a tyre is taken as lying still: it would otherwise throw the car about.
    if (ground && ground->IsDynamic() && ground->Mass() < wheel.sprungMass_) ground = nullptr;
    const Vec3 groundVelocity = ground ? ground->body.VelocityAt(hit.point) : Vec3();
    const Vec3 point = hit.point + up * wheel.forceHeight;
    const Vec3 last = wheel.lastForce_ * subStep_;
    const float springForce = wheel.sprungMass_ * -Physics::kGravity.y +
                              wheel.spring * travel * (1 - wheel.targetPosition - wheel.extension_);

    patches_.push_back({
        .wheel = &wheel,
        .normal = MakeRow(body, hit.normal, point, groundVelocity, std::max(0.f, springForce) * subStep_),
        .stop = MakeRow(body, hit.normal, point, groundVelocity, last.y),
        .sideways = MakeRow(body, hit.sideways, point, groundVelocity, last.x),
        .forward = MakeRow(body, hit.forward, point, groundVelocity, last.z),
        .springForce = springForce,
        .damper = wheel.damper / lean,
        .allowedSink = length >= 0 ? length * lean / seconds : std::max(length * kStopRecovery, -kStopRecoverySpeed),
        .ground = ground,
    });
}

WheelSolver::Row WheelSolver::MakeRow(const BodyState& body, Vec3 direction, Vec3 point, Vec3 groundVelocity,
                                      float impulse) const {
    const Vec3 lever = Cross(point - body.pose.ToWorld(body.CenterOfMass()), direction);
    const Vec3 spinChange = body.IsDynamic() ? body.SpinFrom(lever) : Vec3();
    return {direction, lever, spinChange, inverseMass_ + Dot(lever, spinChange), Dot(direction, groundVelocity),
            impulse,   0};
}

/// As it would be without the row's own impulse of this sub-step.
float WheelSolver::Speed(const Row& row) const {
    return Dot(row.direction, velocity_) + Dot(row.lever, spin_) - row.groundSpeed - row.impulse * row.mobility;
}

void WheelSolver::Push(const Row& row, float impulse) {
    velocity_ += row.direction * (impulse * inverseMass_);
    spin_ += row.spinChange * impulse;
}

void WheelSolver::SetImpulse(Row& row, float impulse) {
    Push(row, impulse - row.impulse);
    row.impulse = impulse;
    row.total += impulse;
}

// Every row first repeats its last impulse and is then corrected. In a steady state the corrections are zero, so no
// wheel gains from being first, and a held car does not creep.
void WheelSolver::SubStep() {
    for (Patch& patch : patches_)
        for (const Row* row : {&patch.normal, &patch.stop, &patch.sideways, &patch.forward}) Push(*row, row->impulse);
    for (Patch& patch : patches_) Suspend(patch);
    for (Patch& patch : patches_) Grip(patch);
}

void WheelSolver::Suspend(Patch& patch) {
    const float damping = patch.damper * subStep_;
    const float impulse =
        (patch.springForce * subStep_ - damping * Speed(patch.normal)) / (1 + damping * patch.normal.mobility);
    SetImpulse(patch.normal, std::max(0.f, impulse));

    if (inverseMass_ == 0) return;
    const float excess = -Speed(patch.stop) - patch.allowedSink;
    const float strongest = kStopStrength * -Physics::kGravity.y * subStep_ / inverseMass_;
    SetImpulse(patch.stop, Clamp(excess / patch.stop.mobility, 0, strongest));
}

void WheelSolver::Grip(Patch& patch) {
    Wheel& wheel = *patch.wheel;
    const float mostLoad = kMostGripLoad * std::max(wheel.sprungMass_, 100.f) * -Physics::kGravity.y * subStep_;
    const float load = std::min(patch.normal.impulse + patch.stop.impulse, mostLoad);  // as an impulse, like the grips
    const float along = Speed(patch.forward) + patch.forward.impulse * patch.forward.mobility;
    const float across = Speed(patch.sideways) + patch.sideways.impulse * patch.sideways.mobility;
    const float reference = std::max(std::abs(along), kSlipSpeedFloor);
    const float sliding = wheel.spin_ * Radius(wheel) - along;
    const bool sticks = Square(along) + Square(across) < Square(kStickSpeed);

    const float sideGrip =
        sticks ? kEndless
               : load * GripPerSpeed(wheel.sidewaysFriction, std::atan(across / reference), across, reference);
    SetImpulse(patch.sideways,
               Resist(Speed(patch.sideways), patch.sideways.mobility, sideGrip, load * wheel.sidewaysFriction.Peak()));

    const float grip =
        sticks && wheel.spin_ == 0 && wheel.brakeTorque > 0
            ? kEndless
            : load * GripPerSpeed(wheel.forwardFriction, ForwardSlip(sliding, reference), sliding, reference);
    SetImpulse(patch.forward,
               Roll(wheel, Speed(patch.forward), patch.forward.mobility, grip, load * wheel.forwardFriction.Peak()));
}

/// Turns the wheel through one sub-step, and gives the tyre's forward impulse on the body.
float WheelSolver::Roll(Wheel& wheel, float speed, float mobility, float grip, float limit) const {
    const float radius = Radius(wheel), inertia = std::max(wheel.mass, 0.1f) * radius * radius / 2;
    const float momentum = inertia * wheel.spin_ + wheel.motorTorque * subStep_;

    // The brake is friction: if it can bring the wheel to rest against motor and tyre, the wheel is at rest.
    const float brake = std::max(wheel.brakeTorque, 0.f) * subStep_;
    const float lockedImpulse = Resist(speed, mobility, grip, limit);
    const float toStop = momentum - lockedImpulse * radius;
    if (std::abs(toStop) <= brake) {
        wheel.spin_ = 0;
        return lockedImpulse;
    }

    const float dampedInertia = inertia + std::max(wheel.dampingRate, 0.f) * subStep_;
    const float freeSpin = (momentum - brake * Sign(toStop)) / dampedInertia;
    const float impulse = Resist(speed - freeSpin * radius, mobility + radius * radius / dampedInertia, grip, limit);
    const float spin = freeSpin - impulse * radius / dampedInertia;
    wheel.spin_ = std::isfinite(spin) ? Clamp(spin, -kTopSpin, kTopSpin) : 0;
    return impulse;
}

void WheelSolver::Record(const BodyState& body, Patch& patch, float seconds) const {
    Wheel& wheel = *patch.wheel;
    wheel.lastForce_ = Vec3(patch.sideways.impulse, patch.stop.impulse, patch.forward.impulse) / subStep_;
    patch.sideways.impulse = patch.forward.impulse = 0;

    GroundHit& hit = wheel.hit_;
    const float along = Speed(patch.forward), reference = std::max(std::abs(along), kSlipSpeedFloor);
    hit.load = (patch.normal.total + patch.stop.total) / seconds;
    hit.forwardSlip = ForwardSlip(wheel.spin_ * Radius(wheel) - along, reference);
    hit.sidewaysSlip = std::atan(Speed(patch.sideways) / reference);

    if (!patch.ground || !body.IsDynamic()) return;
    const Vec3 force =
        hit.normal * hit.load + (hit.sideways * patch.sideways.total + hit.forward * patch.forward.total) / seconds;
    patch.ground->body.AddForceAt(-force, hit.point);
}
