/*
 * Runs a panel through its states: held, loose, broken off and repaired. Setup moves the origin to
 * the hinge, ties the panel to the tilting body and records the joint before locking it. Each hit
 * lowers `strength`, and `CheckJoint` then picks the state from the two thresholds. A repair goes
 * back to the recorded strength and joint, and stops the timer that would hide the panel.
 */
#include "vehicle/Scripts/Vehicle/Motra_DetachablePart.h"

#include "engine/core/Log.h"
#include "engine/physics/FollowConstraint.h"
#include "engine/physics/Physics.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Others/Motra_AllUnder.h"
#include "vehicle/Scripts/Vehicle/Motra_BodyTilt.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

constexpr float kStrengthPerDamage = 5;
/// By part type.
constexpr std::array damageMultipliers{1.f, 1.2f, 0.8f, 1.5f, 1.5f, 1.f};

}  // namespace

// An existing `COM`, body or joint is kept and adjusted. Without a parent the joint has no
// connected body.
void Motra_DetachablePart::ApplyDefaults() {
    if (!COM) COM = &Object().AddChild("COM");
    Object().GetOrAdd<Body>().mass = 10;
    AddOneWayJoint().connectedBody = Object().Parent() ? Object().Parent()->GetInParents<Body>() : nullptr;
}

Joint& Motra_DetachablePart::AddOneWayJoint() {
    ::Joint& joint = Object().GetOrAdd<::Joint>();
    joint.connectedMassScale = 0;
    return joint;
}

void Motra_DetachablePart::OnCreate() {
    Base::OnCreate();
    if (!CarController()) return;
    // The strength set by the designer is what a repair returns to.
    orgStrength = strength;
    partColliders = AllUnder<Collider>(Object());
    IgnoreVehicle();
    if (!Joint()) {
        Log::Warning("Configurable Joint not found for {}!", Object().name);
        // `jointProperties` stays unfilled on this path, which `OnRepair` recognises by its
        // missing `orgParent`.
        return SetEnabled(false);
    }

    // Has to precede the follow offsets and the recorded joint, since it moves the object and
    // clears the anchor.
    CreatePivot();
    FollowTilt();
    if (COM && Rigid()) Rigid()->centerOfMass = Object().WorldPose().ToLocal(COM->Position());
    // Recorded before the lock, or the freedoms needed by `ComeLoose` would be lost.
    jointProperties.GetProperties(*Joint());
    if (lockAtStart) Motra_Joint::LockPart(*Joint());
    Object().SetLayerWithChildren(Layers::Named(MotraSettings().MotraDetachablePartLayer));
}

// The follow constraint holds the object's origin, so that has to be the hinge.
void Motra_DetachablePart::CreatePivot() {
    ::Joint& joint = *Joint();
    const Vec3 anchor = std::exchange(joint.anchor, Vec3());
    Object().SetPosition(Object().ToWorld(anchor));
    // The children go back by as much as the object moved, so the panel looks unmoved: with an
    // anchor of (0.5, 0, 0) they shift by -0.5 along x.
    for (SceneObject* child : Object().Children()) child->SetLocalPosition(child->LocalPosition() - anchor);
    if (joint.connectedBody) joint.connectedAnchor = joint.connectedBody->Object().ToLocal(Object().Position());
}

void Motra_DetachablePart::FollowTilt() {
    const Motra_OtherAddons* hub = Car().OtherAddonsManager();
    SceneObject& source = hub && hub->BodyTilt() ? hub->BodyTilt()->tiltRoot() : Car().Object();
    follow_ = &Object().GetOrAdd<FollowConstraint>();
    follow_->source = &source;
    // Both offsets are taken from the present pose, so the panel does not jump when it starts to
    // follow.
    follow_->positionOffset = source.ToLocal(Object().Position());
    follow_->rotationOffset = Inverse(source.Rotation()) * Object().Rotation();
}

void Motra_DetachablePart::IgnoreVehicle() {
    for (Collider* other : Car().Object().GetAllInChildren<Collider>(Search::InactiveToo))
        for (Collider* own : partColliders)
            if (own != other) Physics::IgnoreCollision(*own, *other);
}

void Motra_DetachablePart::OnFrame() {
    if (!IsLoose() || addTorqueAfterLoose == Vec3()) return;
    // With a torque of 2 about x, 10 m/s forwards gives 20 N m; driving backwards turns the sign.
    if (Body* body = Rigid()) body->AddLocalTorque(addTorqueAfterLoose * Dot(body->Velocity(), Object().Forward()));
}

void Motra_DetachablePart::OnCollision(float impulse) {
    if (!IsEnabled() || broken) return;
    const float weight = useDamageWeighting ? damageMultipliers.at(static_cast<size_t>(partType)) : 1;
    // A hit of 4 on a door costs 4 * 5 * 0.8 = 16 points, so 100 becomes 84. The floor of 0 still
    // meets the default `detachPoint`.
    strength = std::max(0.f, strength - impulse * kStrengthPerDamage * weight);
    CheckJoint();
}

void Motra_DetachablePart::CheckJoint() {
    // Tested first, because a strength this low usually counts as loose too. A panel that is not
    // detachable stays loose even at 0.
    if (isDetachable && strength <= detachPoint)
        BreakOff();
    else if (IsLoose())
        ComeLoose();
}

// May run again with every further hit while loose, and then sets the same values. The panel still
// follows along the second axis, and the joint governs the rest.
void Motra_DetachablePart::ComeLoose() {
    if (Joint()) jointProperties.SetMotions(*Joint());
    if (!follow_) return;
    follow_->followsPosition = {false, true, false};
    follow_->followsRotation.fill(false);
}

void Motra_DetachablePart::BreakOff() {
    // Ends the loose state, and with it the wind torque, and makes later hits return early.
    broken = true;
    if (Joint()) Motra_Joint::LoosePart(*Joint());
    if (follow_) follow_->SetEnabled(false);
    Object().SetParent(nullptr);
    disabling_ = Start(DisablePart(deactiveAfterSeconds));
}

Routine Motra_DetachablePart::DisablePart(float delay) {
    co_await Seconds(delay);
    Object().SetActive(false);
}

void Motra_DetachablePart::OnRepair() {
    broken = false;
    strength = orgStrength;
    // Otherwise a panel repaired within the delay would be switched off afterwards.
    disabling_.Stop();
    if (!jointProperties.orgParent) return;  // it never had a joint, and so has never moved

    ::Joint& joint = Joint() ? *Joint() : AddOneWayJoint();
    jointProperties.SetProperties(joint);
    // Must follow the restored properties, which hold the freedoms of the loose panel.
    Motra_Joint::LockPart(joint);
    Object().SetActive(true);
    if (!follow_) return;
    follow_->followsPosition.fill(true);
    follow_->followsRotation.fill(true);
    follow_->SetEnabled(true);
}
