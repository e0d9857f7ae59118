#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/internal/Bullet.h"

/// The geometry of one collider, with its scale built in, in its own space.
class Shape {
public:
    struct Hit {
        float distance;
        Vec3 normal;
    };

    static std::unique_ptr<Shape> Box(Vec3 size);
    static std::unique_ptr<Shape> Sphere(float radius);
    static std::unique_ptr<Shape> Capsule(float radius, float height);
    static std::unique_ptr<Shape> Hull(const std::vector<Vec3>& points, Vec3 scale);
    static std::unique_ptr<Shape> Triangles(std::vector<Vec3> points, const std::vector<uint32_t>& indices, Vec3 scale);

    virtual ~Shape() = default;

    btCollisionShape& Native() const { return *native_; }
    /// Null for triangles.
    const btConvexShape* Convex() const {
        return native_->isConvex() ? static_cast<const btConvexShape*>(native_.get()) : nullptr;
    }
    const Bounds& LocalBounds() const { return bounds_; }

    /// Lets faces touch at all their corners at once. Triggers do without.
    virtual void PrepareForContacts() {}
    /// `direction` has unit length. Nothing if the ray starts inside.
    virtual std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float distance) const = 0;
    /// The normal to use for a touch at `point`. Something that slides over a seam meets the edge of the next piece;
    /// this gives it the face's normal instead, so that it does not trip.
    virtual Vec3 SurfaceNormal(Vec3 /*point*/, Vec3 normal, Vec3 /*up*/, int /*triangle*/) const { return normal; }

protected:
    std::unique_ptr<btCollisionShape> native_;
    Bounds bounds_;
};

struct PlacedShape {
    const Shape& shape;
    Pose pose;

    Bounds WorldBounds() const { return Placed(shape.LocalBounds(), pose); }
    Vec3 SurfaceNormal(Vec3 point, Vec3 normal, int triangle) const;
};

/// At least one of the two is convex.
bool Overlap(const PlacedShape& a, const PlacedShape& b);

struct SweepHit {
    float fraction;  ///< of the motion
    Vec3 point;
    Vec3 normal;  ///< of the target
    int triangle;
};
/// Moves a convex shape, without turning, and reports where it meets the target: once for each triangle.
void Sweep(const PlacedShape& moving, Vec3 motion, const PlacedShape& target,
           const std::function<void(const SweepHit&)>& report);
