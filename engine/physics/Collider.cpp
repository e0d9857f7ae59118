/*
 * Turns each collider's fields into bounds and a shape, and holds its physics state from enabling
 * to disabling. Setters, field writes and changes of scale or parent end in `Reshape`, which marks
 * that state; plain moves only mark it as moved. Subclasses leave the scale out of `ShapeBounds`
 * and work it into `MakeShape`.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/ColliderState.h"

namespace {

float Largest(Vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

Body* Collider::AttachedBody() const { return BodyState::BodyAbove(&Object()); }

Bounds Collider::WorldBounds() const {
    const Bounds local = ShapeBounds();
    return Bounds::Around(local.Center() + center_, local.Size()).Transformed(Object().Matrix());
}

void Collider::Reshape() {
    if (state_) state_->MarkReshaped();
}

void Collider::OnEnable() { state_ = std::make_unique<ColliderState>(*this); }
void Collider::OnDisable() { state_.reset(); }

void Collider::OnMoved(const SceneObject& moved, Move what) {
    // Scale is baked into the shape, and a new parent can mean another body, so neither is a mere
    // move.
    if (what == Move::Scale || what == Move::Parent) return Reshape();
    // If the body moves along, the collider keeps its place in it and follows through the body's
    // own `MoveColliders`.
    const bool withItsBody = what == Move::Pose && state_->body && state_->body->Object().IsUnder(moved);
    if (!withItsBody) state_->MarkMoved();
}

Bounds BoxCollider::ShapeBounds() const { return Bounds::Around({}, glm::abs(size_)); }
std::unique_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(size_ * scale); }

Bounds SphereCollider::ShapeBounds() const { return Bounds::Around({}, Vec3(2 * radius_)); }
// A sphere cannot stretch unevenly, so the largest scale wins: radius 0.5 at scale (1, -3, 2)
// gives 1.5.
std::unique_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const { return Shape::Sphere(radius_ * Largest(scale)); }

Bounds CapsuleCollider::ShapeBounds() const {
    // The two caps alone are `2 * radius_` high: radius 0.5 with height 0.6 still gives a block of
    // 1 x 1 x 1.
    return Bounds::Around({}, {2 * radius_, std::max(height_, 2 * radius_), 2 * radius_});
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
    return Shape::Capsule(radius_ * Largest(Flat(scale)), height_ * scale.y);
}

void MeshCollider::SetMesh(Shared<Mesh> mesh) {
    mesh_ = std::move(mesh);
    Reshape();
}

void MeshCollider::SetHull(std::vector<Vec3> points) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = std::move(points);
    // Bare points have no indices, so only a hull can be made of them. Set directly, as `SetMesh`
    // reshapes for both.
    convex_ = true;
    SetMesh(std::move(mesh));
}

Bounds MeshCollider::ShapeBounds() const { return mesh_ ? mesh_->LocalBounds() : Bounds(); }

std::unique_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const {
    if (!mesh_) return nullptr;
    if (convex_ || IsTrigger() || AttachedBody()) return Shape::Hull(mesh_->positions, scale);
    return Shape::Triangles(mesh_->positions, mesh_->indices, scale);
}
