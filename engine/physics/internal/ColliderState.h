#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/internal/BoundsTree.h"
#include "engine/physics/internal/Shape.h"

struct BodyState;
class Simulation;

/// Where a point of `object` lies along the axes of its `ancestor`, in metres, with the object's rotation.
Pose PoseWithin(const SceneObject& object, const SceneObject& ancestor, Vec3 point = {});

/// A running collider's place in the simulation. Changes are noted and then applied together, in `Refresh`.
struct ColliderState {
    explicit ColliderState(Collider& collider);
    ColliderState(const ColliderState&) = delete;
    ~ColliderState();

    /// The collider that a shape given to Bullet belongs to; null for a body's compound.
    static ColliderState* Of(const btCollisionShape& shape) {
        return static_cast<ColliderState*>(shape.getUserPointer());
    }
    static void Ignore(Collider& a, Collider& b, bool ignore);

    void MarkMoved();
    void MarkReshaped();
    void Refresh();
    /// Leaves the simulation until the next refresh.
    void Withdraw();
    void FollowBody(Vec3 motion);

    /// By the layer table and the ignored pairs.
    bool MayTouch(const ColliderState& other) const;
    PlacedShape Placed() const { return {*shape, pose}; }

    Simulation& simulation;
    Collider& collider;
    const int serial;  ///< new each time the collider is enabled
    std::unique_ptr<Shape> shape;
    BodyState* body = nullptr;
    Pose poseInBody, pose;
    Bounds bounds;
    int layer = 0;
    bool isTrigger = false;

private:
    void Place();
    void AddAsScenery();
    BoundsTree& Tree() const;

    BoundsTree::Leaf* leaf_ = nullptr;
    std::unique_ptr<btCollisionObject> scenery_;
    bool stale_ = false, shapeStale_ = true;
};
