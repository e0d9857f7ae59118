/*
 * Builds Bullet collision shapes from sizes, points or triangles, and answers ray, overlap and
 * sweep queries about them. Each kind of shape describes itself twice, and the two must agree:
 * `native_` is what Bullet collides, while the bounds, radius, planes or points serve the shape's
 * own ray cast and surface normal. Scale goes in during construction, so the queries do not handle
 * it. Ray casts work in the shape's own space; the functions at the end bring in poses and compare
 * two placed shapes.
 */
#include "engine/physics/internal/Shape.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace {

// The least full side of a box or a hull, and the least radius of a round shape, m. A size of 0
// thus still gives a solid.
constexpr float kThinnest = 0.002f;
// The largest margin of a box and the margin of every hull, m. ConvexOverlap adds the margins to
// what it measures.
constexpr float kMargin = 0.01f;
/// How far below a top face a touch still counts as being on it.
constexpr float kSeamDepth = 0.04f;

/// Clips a ray against the half-spaces of a convex solid.
class RayClipper {
public:
    // `exit_` starts as the ray's length and only shrinks. An `entry_` distance of -1 means that
    // no plane has been entered yet.
    RayClipper(Vec3 origin, Vec3 direction, float distance) : origin_(origin), direction_(direction), exit_(distance) {}

    /// The solid lies where Dot(normal, p) <= offset.
    void Clip(Vec3 normal, float offset) {
        // `outside` is the origin's height above the plane, `rate` how fast that height grows
        // along the ray. From 3 up, straight down to a plane at 1, they are 2 and -1, so the ray
        // crosses after 2.
        const float outside = Dot(normal, origin_) - offset, rate = Dot(normal, direction_);
        if (outside > 0 && rate >= 0) {
            // The ray starts outside this plane and does not approach it, so it misses the solid.
            // Later planes cannot raise `exit_` again, which makes the miss final.
            exit_ = -1;
        } else if (rate > 0) {
            // The solid is left at the first plane that the ray crosses outwards.
            exit_ = std::min(exit_, -outside / rate);
        } else if (outside > 0 && -outside / rate > entry_.distance) {
            // The solid is entered only once the ray is behind all planes, so the last crossing
            // inwards counts, and its plane is the face that was hit.
            entry_ = {-outside / rate, normal};
        }
    }
    std::optional<Shape::Hit> Entry() const {
        // A negative entry means that the origin is behind every plane, thus inside. An entry
        // beyond the exit means that the ray left one half-space before it reached another, or
        // that the solid is out of range.
        if (entry_.distance < 0 || entry_.distance > exit_) return {};
        return entry_;
    }

private:
    Vec3 origin_, direction_;
    float exit_;
    Shape::Hit entry_{-1, {}};
};

// A box centred on zero, so that `bounds_.max` doubles as its half extents.
class BoxShape : public Shape {
public:
    explicit BoxShape(Vec3 size) {
        bounds_ = Bounds::Around({}, glm::max(glm::abs(size), kThinnest));
        native_ = std::make_unique<btBoxShape>(ToBullet(bounds_.max));
        // Bullet already gives small boxes a smaller margin, which must not be raised again. The
        // margin lies within a btBoxShape, so its outer size stays the same.
        native_->setMargin(std::min(native_->getMargin(), kMargin));
    }

    void PrepareForContacts() override {
        auto& box = static_cast<btBoxShape&>(*native_);
        if (!box.getConvexPolyhedron()) box.initializePolyhedralFeatures();
    }

    std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float distance) const override {
        RayClipper ray(origin, direction, distance);
        for (int axis = 0; axis < 3; ++axis) {
            ray.Clip(kAxes[axis], bounds_.max[axis]);
            ray.Clip(-kAxes[axis], bounds_.max[axis]);
        }
        return ray.Entry();
    }

    // Only the face whose outward normal is within about 37 degrees of up can be the top; a box
    // that lies on its edge has none. With a half height of 0.5, touches above 0.46 count as on
    // it. Sideways normals are then replaced, but one that points clearly down is kept, as it
    // belongs to a touch from below.
    Vec3 SurfaceNormal(Vec3 point, Vec3 normal, Vec3 up, int) const override {
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 top = kAxes[axis] * Sign(up[axis]);
            const bool onTop = Dot(top, up) > 0.8f && Dot(top, point) > bounds_.max[axis] - kSeamDepth;
            if (onTop && Dot(top, normal) > -0.5f) return top;
        }
        return normal;
    }

private:
    static constexpr Vec3 kAxes[] = {kRight, kUp, kForward};
};

/// A sphere is a capsule whose two caps are one.
class RoundShape : public Shape {
public:
    // `height` includes both caps: a radius of 0.5 and a height of 2 leave a core from -0.5 to
    // 0.5, and Bullet gets the core's length, 1. A height below the diameter leaves no core and
    // gives a sphere. `radius_` has to be declared before `halfLength_`, which is computed from
    // it.
    RoundShape(float radius, float height)
        : radius_(std::max(std::abs(radius), kThinnest)), halfLength_(std::max(0.f, std::abs(height) / 2 - radius_)) {
        bounds_ = Bounds::Around({}, 2.f * Vec3(radius_, radius_ + halfLength_, radius_));
        if (halfLength_ > 0)
            native_ = std::make_unique<btCapsuleShape>(radius_, 2 * halfLength_);
        else
            native_ = std::make_unique<btSphereShape>(radius_);
    }

    std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float distance) const override {
        if (Length(FromCore(origin)) <= radius_) return {};
        // Without its vertical part, the ray meets the endless cylinder around the core as a
        // circle.
        float side = Entry(Flat(origin), Flat(direction));
        // Beyond the straight part only the caps count. The negated test also catches the NaN that
        // a level ray gives when it misses the cylinder, as 0 times infinity.
        if (!(std::abs(origin.y + direction.y * side) <= halfLength_)) side = kNever;
        const float entry = std::min(
            {side, Entry(origin - kUp * halfLength_, direction), Entry(origin + kUp * halfLength_, direction)});
        if (entry > distance) return {};
        return Hit{entry, Normalized(FromCore(origin + direction * entry))};
    }

private:
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    // The offset from the nearest point of the core. Its length tells whether a point is inside,
    // its direction is the surface normal.
    Vec3 FromCore(Vec3 point) const { return point - kUp * Clamp(point.y, -halfLength_, halfLength_); }

    /// When a point moving from `origin` first comes within the radius of zero.
    float Entry(Vec3 origin, Vec3 velocity) const {
        // Solves a t² + 2 b t + c = 0. From 3 away, straight towards a radius of 1 at unit speed,
        // a = 1, b = -3 and c = 8, so t = (3 - 1) / 1 = 2.
        const float a = LengthSquared(velocity), b = Dot(origin, velocity), c = LengthSquared(origin) - Square(radius_);
        const float discriminant = b * b - a * c;
        // A point that stands still has b = 0 and returns here, before the division by a = 0.
        return b >= 0 || c < 0 || discriminant < 0 ? kNever : (-b - std::sqrt(discriminant)) / a;
    }

    float radius_, halfLength_;
};

class HullShape : public Shape {
public:
    HullShape(const std::vector<Vec3>& points, Vec3 scale) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (Vec3 point : points) bounds_.Include(point * scale);
        const Vec3 size = bounds_.Size();
        // `false` puts off the bounds until recalcLocalAabb, instead of computing them anew for
        // each point.
        for (Vec3 point : points) hull->addPoint(ToBullet(point * scale), false);
        if (std::min({size.x, size.y, size.z}) < kThinnest) {  // flat: a hull needs some thickness
            // The thickened box holds all the points, so with its corners added the hull becomes
            // that box: a sheet of 1 by 0 by 1 turns into 1 by 0.002 by 1.
            bounds_ = Bounds::Around(bounds_.Center(), glm::max(size, kThinnest));
            for (int corner = 0; corner < 8; ++corner)
                hull->addPoint(
                    ToBullet(glm::mix(bounds_.min, bounds_.max, glm::bvec3(corner & 1, corner & 2, corner & 4))),
                    false);
        }
        hull->optimizeConvexHull();
        hull->setMargin(kMargin);
        hull->recalcLocalAabb();
        // Comes after the last change to the points, as the faces are built from them. CastRay
        // relies on these faces.
        hull->initializePolyhedralFeatures();
        native_ = std::move(hull);
    }

    std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float distance) const override {
        const auto& faces = static_cast<btConvexHullShape&>(*native_).getConvexPolyhedron()->m_faces;
        RayClipper ray(origin, direction, distance);
        for (int i = 0; i < faces.size(); ++i) {
            const btScalar* plane = faces[i].m_plane;
            ray.Clip({plane[0], plane[1], plane[2]}, -plane[3]);
        }
        return ray.Entry();
    }
};

/// m
constexpr float kShortRay = 2;

// Bullet keeps pointers into `points_` and `indices_`, and `native_` one to `triangles_`, so none
// of them may change once the constructor is done.
class TriangleShape : public Shape {
public:
    TriangleShape(std::vector<Vec3> points, const std::vector<uint32_t>& indices, Vec3 scale)
        : points_(std::move(points)), indices_(indices.begin(), indices.end()) {
        for (Vec3& point : points_) bounds_.Include(point *= scale);
        // Reversing the whole list also reverses the order of the triangles. Their numbers still
        // fit, because Bullet and SurfaceNormal read the same list.
        if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(indices_);  // a mirror turns the faces inside out
        triangles_.emplace(indices_.size() / 3, indices_.data(), 3 * sizeof(int), points_.size(), &points_[0].x,
                           sizeof(Vec3));
        native_ = std::make_unique<btBvhTriangleMeshShape>(&*triangles_, true);
    }

    std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float distance) const override {
        struct Nearest : btTriangleRaycastCallback {
            using btTriangleRaycastCallback::btTriangleRaycastCallback;
            btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
                normal = FromBullet(faceNormal);
                // The result becomes the new limit, so Bullet reports only nearer hits from then
                // on, and the last normal stored is the nearest one's.
                return fraction;
            }
            std::optional<Vec3> normal;
        };
        // Bullet works in fractions of the ray, so an endless one is cut to what can matter.
        distance = std::min(distance, Distance(origin, bounds_.Center()) + Length(bounds_.Size()));
        const Vec3 end = origin + direction * distance;
        // Triangles seen from behind let the ray through, which is why the winding matters.
        Nearest nearest(ToBullet(origin), ToBullet(end), Nearest::kF_FilterBackfaces);
        auto& mesh = static_cast<btBvhTriangleMeshShape&>(*native_);
        // The box around a short ray holds little more than the ray, and the tree's plain box test is much the cheaper.
        if (distance < kShortRay)
            mesh.processAllTriangles(&nearest, ToBullet(glm::min(origin, end)), ToBullet(glm::max(origin, end)));
        else
            mesh.performRaycast(&nearest, nearest.m_from, nearest.m_to);
        if (!nearest.normal) return {};
        return Hit{nearest.m_hitFraction * distance, *nearest.normal};
    }

    Vec3 SurfaceNormal(Vec3, Vec3 normal, Vec3, int triangle) const override {
        // Sweep passes -1 when Bullet names no triangle.
        if (triangle < 0 || size_t(triangle) >= indices_.size() / 3) return normal;
        const int* corner = &indices_[3 * triangle];
        const Vec3 face =
            Normalized(Cross(points_[corner[1]] - points_[corner[0]], points_[corner[2]] - points_[corner[0]]));
        if (face == Vec3()) return normal;
        // A normal more than 120 degrees from the face means a touch from behind, which gets the
        // back's normal.
        return Dot(face, normal) > -0.5f ? face : -face;
    }

private:
    std::vector<Vec3> points_;
    std::vector<int> indices_;
    std::optional<btTriangleIndexVertexArray> triangles_;
};

// A result of false from Distance, as when the cores themselves meet, counts as overlap. Otherwise
// two margins of 0.01 make cores 0.015 apart overlap, since that is below 0.02.
bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults cores;  // the distance is measured without the shapes' margins
    return !btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, {1, 0, 0}, cores) ||
           cores.distance <= a.getMargin() + b.getMargin();
}

}  // namespace

std::unique_ptr<Shape> Shape::Box(Vec3 size) { return std::make_unique<BoxShape>(size); }
std::unique_ptr<Shape> Shape::Sphere(float radius) { return std::make_unique<RoundShape>(radius, 0); }
std::unique_ptr<Shape> Shape::Capsule(float radius, float height) {
    return std::make_unique<RoundShape>(radius, height);
}

// Null without points, so the caller has to check.
std::unique_ptr<Shape> Shape::Hull(const std::vector<Vec3>& points, Vec3 scale) {
    return points.empty() ? nullptr : std::make_unique<HullShape>(points, scale);
}

std::unique_ptr<Shape> Shape::Triangles(std::vector<Vec3> points, const std::vector<uint32_t>& indices, Vec3 scale) {
    return indices.size() < 3 ? nullptr : std::make_unique<TriangleShape>(std::move(points), indices, scale);
}

// The point takes the whole pose, the directions only its rotation. Up is turned too, so that a
// box finds its top face however it lies.
Vec3 PlacedShape::SurfaceNormal(Vec3 point, Vec3 normal, int triangle) const {
    const Quat toLocal = Inverse(pose.rotation);
    return pose.rotation * shape.SurfaceNormal(pose.ToLocal(point), toLocal * normal, toLocal * kUp, triangle);
}

bool Overlap(const PlacedShape& a, const PlacedShape& b) {
    // Swaps the two so that `a` is convex from here on. Two triangle shapes give false.
    if (!a.shape.Convex()) return b.shape.Convex() && Overlap(b, a);
    const Pose aInB = Inverse(b.pose) * a.pose;
    if (b.shape.Convex())
        return ConvexOverlap(*a.shape.Convex(), ToBullet(aInB), *b.shape.Convex(), btTransform::getIdentity());

    struct AnyTriangle : btTriangleCallback {
        void processTriangle(btVector3* corners, int, int) override {
            // Bullet offers no way to stop the walk, so the rest is skipped cheaply.
            if (found) return;
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            found = ConvexOverlap(*convex, pose, triangle, btTransform::getIdentity());
        }
        const btConvexShape* convex = nullptr;
        btTransform pose;
        bool found = false;
    } search;
    search.convex = a.shape.Convex();
    search.pose = ToBullet(aInB);
    // In the space of `b`, where its triangles are stored, so only those near `a` are tested.
    const Bounds near = Placed(a.shape.LocalBounds(), aInB);
    static_cast<btConcaveShape&>(b.shape.Native()).processAllTriangles(&search, ToBullet(near.min), ToBullet(near.max));
    return search.found;
}

void Sweep(const PlacedShape& moving, Vec3 motion, const PlacedShape& target,
           const std::function<void(const SweepHit&)>& report) {
    struct EveryHit : btCollisionWorld::ConvexResultCallback {
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool) override {
            (*report)({hit.m_hitFraction, FromBullet(hit.m_hitPointLocal), FromBullet(hit.m_hitNormalLocal),
                       hit.m_localShapeInfo ? hit.m_localShapeInfo->m_triangleIndex : -1});
            // Neither this nor `m_closestHitFraction` drops on a hit, so a near triangle does not
            // hide the ones behind it. The caller chooses among them.
            return 1;
        }
        const std::function<void(const SweepHit&)>* report = nullptr;
    } hits;
    hits.report = &report;
    btCollisionWorld::objectQuerySingle(moving.shape.Convex(), ToBullet(moving.pose),
                                        ToBullet(Pose{moving.pose.position + motion, moving.pose.rotation}), nullptr,
                                        &target.shape.Native(), ToBullet(target.pose), hits, 0);
}
