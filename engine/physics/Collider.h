#pragma once

#include <memory>

#include "engine/core/Bounds.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/SceneObject.h"

class Body;
class Shape;
struct ColliderState;

/// What a surface is made of. Two that touch take the mean of their values. Tyres use only its identity.
struct SurfaceMaterial : Asset {
    float friction = 0.6f;
    float bounciness = 0;
    FIELDS(friction, bounciness)
};

/// A shape in the physics world: part of the nearest body at or above its object, or else fixed scenery. It follows
/// the object's pose, scale and layer. A trigger stops nothing, weighs nothing, and reports what overlaps it.
class Collider : public Component {
    COMPONENT(Collider, Component)
public:
    static constexpr int kOrder = kEngineOrder - 1;

    Collider();
    ~Collider() override;

    Shared<SurfaceMaterial> material;
    LayerMask excludedLayers;  ///< colliders and wheels on these pass through, whatever the layer table says

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { Change(center_, center); }

    Body* AttachedBody() const;
    /// Around the object as it is shown; also for a disabled collider and in a template.
    Bounds WorldBounds() const;

    void OnFieldsWritten() override { Reshape(); }
    FIELDS(material, excludedLayers, isTrigger_, center_)

    /// Internal to the physics folder; null while the collider is not running.
    ColliderState* State() const { return state_.get(); }

protected:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Reshape();
    }
    void Reshape();

private:
    friend struct ColliderState;

    /// Both about `Center()`. The bounds are unscaled; the shape is null if there is nothing to collide with.
    virtual Bounds ShapeBounds() const = 0;
    virtual std::unique_ptr<Shape> MakeShape(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& moved, Move what) override;

    bool isTrigger_ = false;
    Vec3 center_;
    std::vector<Ref<Collider>> ignored_;
    std::unique_ptr<ColliderState> state_;
};

class BoxCollider : public Collider {
    COMPONENT(BoxCollider, Collider)
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { Change(size_, size); }
    FIELDS(size_)

private:
    Bounds ShapeBounds() const override;
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;

    Vec3 size_{1};
};

class SphereCollider : public Collider {
    COMPONENT(SphereCollider, Collider)
public:
    void SetRadius(float radius) { Change(radius_, radius); }
    FIELDS(radius_)

private:
    Bounds ShapeBounds() const override;
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;

    float radius_ = 0.5f;
};

/// Upright, along the object's y.
class CapsuleCollider : public Collider {
    COMPONENT(CapsuleCollider, Collider)
public:
    void SetRadius(float radius) { Change(radius_, radius); }
    void SetHeight(float height) { Change(height_, height); }  ///< with the caps
    FIELDS(radius_, height_)

private:
    Bounds ShapeBounds() const override;
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;

    float radius_ = 0.5f, height_ = 2;
};

/// The triangles of a mesh, which rays meet from the front only; or the convex hull of its positions. On a body, and
/// as a trigger, it is always the hull. The mesh is read when it is set: later edits do not show.
class MeshCollider : public Collider {
    COMPONENT(MeshCollider, Collider)
public:
    void SetMesh(Shared<Mesh> mesh);
    /// A hull straight from points.
    void SetHull(std::vector<Vec3> points);
    void SetConvex(bool convex) { Change(convex_, convex); }
    FIELDS(mesh_, convex_)

private:
    Bounds ShapeBounds() const override;
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;

    Shared<Mesh> mesh_;
    bool convex_ = false;
};
