/*
 * Shapes the tyre's grip, places the hub for drawing and keeps the wheel on the list of one
 * running body. Enabling, disabling and reparenting go through `MoveToBody`, which leaves the old
 * list before it joins the new one and wakes both bodies.
 */
#include "engine/physics/Wheel.h"

#include "engine/physics/internal/BodyState.h"

float FrictionCurve::Evaluate(float slip) const {
    slip = std::abs(slip);
    // An extremum at 0 never gets here, so nothing is divided by zero. Halfway up, t = 0.5 gives
    // 0.5 * 1.5 = 0.75 of the extremum.
    if (slip < extremumSlip) {
        const float t = slip / extremumSlip;
        return extremumValue * t * (2 - t) * stiffness;
    }
    const float t = slip >= asymptoteSlip ? 1 : InverseLerp(extremumSlip, asymptoteSlip, slip);
    return Lerp(extremumValue, asymptoteValue, Ease(t)) * stiffness;
}

Pose Wheel::HubPose() const {
    const float extension = Lerp(previousExtension_, extension_, Clock::InStep() ? 1 : Clock::StepBlend());
    const Pose& top = Object().WorldPose();
    return {top.ToWorld(kUp * -(extension * suspensionDistance)),
            top.rotation * FromEuler(angle_ * kRadToDeg, steerAngle, 0)};
}

Bounds Wheel::WorldBounds() const { return Bounds::Around(HubPose().position, Vec3(2 * radius)); }

void Wheel::OnEnable() {
    previousExtension_ = extension_ = 1 - Clamp01(targetPosition);
    FindBody();
}

void Wheel::OnDisable() {
    MoveToBody(nullptr);
    grounded_ = false;
    spin_ = 0;
    lastForce_ = {};
}

void Wheel::OnMoved(const SceneObject& moved, Move what) {
    if (what == Move::Parent) FindBody();
    // Only a move relative to the body changes how the wheel stands to it.
    if (body_ && !body_->Object().IsUnder(moved)) body_->WakeUp();
}

void Wheel::FindBody() { MoveToBody(IsRunning() ? BodyState::BodyAbove(&Object()) : nullptr); }

void Wheel::MoveToBody(Body* body) {
    // A disabled body has no state, and so no list to leave.
    if (body_ && body_->State()) {
        std::erase(body_->State()->wheels, this);
        body_->WakeUp();
    }
    body_ = body;
    if (!body) return;
    body->State()->wheels.push_back(this);
    body->WakeUp();
}
