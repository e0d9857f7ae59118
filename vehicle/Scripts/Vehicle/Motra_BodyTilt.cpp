/*
 * Leans the visible body without moving its collision shapes. On the first frame the targets move
 * under a separate root, their colliders are rebuilt outside it, and the layers are assigned.
 * After that, each frame turns the root a little further towards an angle worked out from the
 * rigid body's rate of rotation.
 */
#include "vehicle/Scripts/Vehicle/Motra_BodyTilt.h"

#include "engine/core/Log.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_DetachablePart.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

// With a multiplier of 5, a yaw rate of 1 rad/s asks for 1 * 5 * 0.75 = 3.75 degrees of roll.
constexpr float kPitchPerRate = 3.5f, kRollPerRate = 0.75f;  // degrees for each rad/s

/// False if the collider is of another kind.
template <class Kind>
bool CopyAs(Collider& source, SceneObject& holder) {
    if (!source.As<Kind>()) return false;
    holder.Add<Kind>([&](Kind& copy) {
        // Source and copy are of the same kind, so the same index means the same field in both
        // lists.
        const FieldList from = source.Fields(), to = copy.Fields();
        for (size_t i = 0; i < to.size(); ++i) to[i].value.type->copy(to[i].value.address, from[i].value.address);
    });
    return true;
}

template <class Module>
void SetLayerOfEach(const SceneObject& root, const std::string& layer) {
    // An unset layer name leaves the objects on the layer they have.
    if (layer.empty()) return;
    for (Module* module : root.GetAllInChildren<Module>(Search::InactiveToo))
        module->Object().SetLayer(Layers::Named(layer));
}

}  // namespace

SceneObject& Motra_BodyTilt::tiltRoot() {
    // Made on demand, so callers need not care whether it exists yet.
    return *Cached(tiltRootInstance_, [this] { return &Object().AddChild("TiltRoot"); });
}

void Motra_BodyTilt::OnFirstFrame() {
    for (SceneObject* target : tiltTargets) {
        if (!target) continue;
        target->SetParent(&tiltRoot());
        TransferColliders(*target);
    }
    // Comes after the transfer, so that the new collider objects get their layer as well.
    AssignLayers();
}

void Motra_BodyTilt::TransferColliders(const SceneObject& target) {
    // The container hangs on this object and not on the tilt root; below the root, the shapes
    // would lean with the body.
    SceneObject& container = Object().AddChild(target.name + "_Colliders");
    for (Collider* source : target.GetAllInChildren<Collider>(Search::InactiveToo)) {
        const SceneObject& from = source->Object();
        SceneObject& holder = container.AddChild(from.name + "_Collider");
        holder.SetPose(from.WorldPose());
        holder.SetLocalScale(from.Scale());
        // The chain stops at the first kind that fits; the warning is reached when none of the
        // four does.
        if (!CopyAs<BoxCollider>(*source, holder) && !CopyAs<SphereCollider>(*source, holder) &&
            !CopyAs<CapsuleCollider>(*source, holder) && !CopyAs<MeshCollider>(*source, holder))
            Log::Warning("[CarTilt] Unsupported collider type '{}' on '{}'. It will be destroyed.", source->Type().name,
                         from.name);
        // The original goes even if it could not be copied. Left in place, it would lean with the
        // body and lie on top of its copy.
        DestroyNow(source);
    }
}

void Motra_BodyTilt::AssignLayers() {
    const Motra_Settings& settings = MotraSettings();
    // The whole vehicle comes first, because it would otherwise overwrite the special layers of
    // the wheels and the detachable parts.
    if (!settings.MotraLayer.empty()) Object().SetLayerWithChildren(Layers::Named(settings.MotraLayer));
    SetLayerOfEach<Motra_WheelCollider>(Object(), settings.MotraWheelColliderLayer);
    SetLayerOfEach<Motra_DetachablePart>(Object(), settings.MotraDetachablePartLayer);
}

void Motra_BodyTilt::OnFrame() {
    // At 0.02 s a frame and a speed of 5, a tenth of the remaining way is covered; a speed of 0
    // jumps straight to the target.
    const float share = tiltSmoothSpeed > 0 ? Clock::FrameTime() * tiltSmoothSpeed : 1;
    currentTiltEuler_ = Lerp(currentTiltEuler_, TargetTilt(), share);
    tiltRoot().SetLocalEuler(currentTiltEuler_);
}

Vec3 Motra_BodyTilt::TargetTilt() const {
    const Body& body = Car().Rigid();
    const Vec3 spin = Object().DirectionToLocal(body.AngularVelocity());
    // In reverse the same yaw rate belongs to a turn that throws the body to the other side, so
    // the roll changes its sign.
    const float direction = Sign(Dot(body.Velocity(), Car().Object().Forward()));
    // With a maxTiltAngle of 7, pitch stays within 3.5 degrees and roll within 7. Yaw is left at
    // 0.
    return {Clamp(spin.x * forwardTiltMultiplier * kPitchPerRate, -maxTiltAngle / 2, maxTiltAngle / 2), 0,
            Clamp(spin.y * sidewaysTiltMultiplier * kRollPerRate * direction, -maxTiltAngle, maxTiltAngle)};
}
