/*
 * Stores each object's pose relative to its parent and derives the world placement from it on
 * demand. A change marks the object and everything below as stale, and the next read recomputes
 * from the nearest fresh ancestor down. Setters store, mark and then report, in that order,
 * because OnMoved may read the world pose.
 */
#include "engine/scene/SceneObject.h"

void SceneObject::SetLocalPose(const Pose& pose) {
    if (pose == local_) return;
    local_ = pose;
    MarkPlacementStale();
    ReportMove(*this, Component::Move::Pose);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkPlacementStale();
    ReportMove(*this, Component::Move::Scale);
}

void SceneObject::SetSimulatedPose(const Pose& pose) {
    local_ = InParentSpace(pose);
    MarkPlacementStale();
}

Pose SceneObject::InParentSpace(const Pose& pose) const {
    if (!parent_) return {pose.position, Normalized(pose.rotation)};
    // Position is converted with the parent's scale, rotation without it.
    return {parent_->ToLocal(pose.position), Normalized(Inverse(parent_->Rotation()) * pose.rotation)};
}

Mat4 SceneObject::Matrix() const {
    Mat4 matrix(Placed().basis);
    matrix[3] = Vec4(Position(), 1);
    return matrix;
}

Vec3 SceneObject::ToLocal(Vec3 point) const {
    const glm::mat3& basis = Placed().basis;
    // A zero scale on some axis flattens the space, so no inverse exists and the local origin
    // stands in.
    return glm::determinant(basis) == 0 ? Vec3() : glm::inverse(basis) * (point - Position());
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3())
        SetRotation(LookAlong(direction, up));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AroundAxis(axis, degrees);
    // A half turn about the y axis through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0) and turns the
    // object itself as well.
    SetPose({point + turn * (Position() - point), turn * Rotation()});
}

void SceneObject::UpdatePlacement() const {
    glm::mat3 basis = glm::mat3_cast(local_.rotation);
    for (int axis = 0; axis < 3; ++axis) basis[axis] *= localScale_[axis];

    if (parent_) {
        const WorldPlacement& outer = parent_->Placed();
        // Under an unrotated parent at x = 10 with scale 2, a child at local x = 1 with scale 3
        // lands at x = 12 with scale 6.
        placement_ = {{outer.pose.position + outer.basis * local_.position, outer.pose.rotation * local_.rotation},
                      outer.scale * localScale_,
                      outer.basis * basis};
    } else {
        placement_ = {local_, localScale_, basis};
    }
    placementStale_ = false;
}

void SceneObject::MarkPlacementStale() {
    // Computing a placement refreshes all ancestors first, so nothing below a stale object is
    // fresh and the walk can stop.
    if (placementStale_) return;
    placementStale_ = true;
    for (SceneObject* child : children_) child->MarkPlacementStale();
}

void SceneObject::ReportMove(const SceneObject& moved, Component::Move what) const {
    // Skips whole trees without a watcher, which keeps moving them cheap.
    if (moveWatchers_ == 0) return;
    for (Component* component : components_)
        if (component->enableHookRan_ && component->Type().overrides[ComponentType::Moved])
            component->OnMoved(moved, what);
    if (what == Component::Move::Layer) return;  // layers are not inherited
    for (SceneObject* child : children_) child->ReportMove(moved, what);
}

void SceneObject::CountWatchers(int change) {
    // Each ancestor counts its entire tree, so a change here must reach the root.
    for (SceneObject* object = this; object; object = object->parent_) object->moveWatchers_ += change;
}
