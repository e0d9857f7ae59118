/*
 * Derives from the sculpted surface the points, decal boxes and collision hull that go with a car,
 * and stores them in result_.measurements. PlaceAnchors supplies the driver's eyes that the
 * interior is laid out around, so it comes before AddInterior. MeasureHull reads only the corners
 * of bare_ and fills both the hull and the bounds.
 */
#include "content/cars/CarAssembly.h"
#include "content/cars/CarSculptor.h"

namespace {

constexpr float kSeatX = -0.36f;
constexpr float kHullClearance = 0.26f;  // m: the collider clears a kerb even where the bodywork would not

}  // namespace

void CarSculptor::PlaceAnchors() {
    CarModel& model = result_.measurements;
    model.wheelbase = shape_.wheelbase;
    model.track = shape_.track;
    // The eyes stay 0.18 m under the roof, and under a tall roof no more than 0.33 m above the
    // belt at the dashboard.
    const float eyeHeight = std::min(TopAt(kSeatX, shape_.seat).y - 0.18f, loft_.BeltAt(DashboardZ()).y + 0.33f);
    model.driverCamera = {kSeatX, eyeHeight, shape_.seat};
    model.hoodCamera = cowl_ + Vec3(0, 0.27f, -0.25f);
    model.wheelCamera = {-shape_.track / 2 - 0.55f, shape_.wheelRadius + 0.2f, shape_.wheelbase / 2 - 1.5f};
    model.siren = TopAt(0, shape_.seat - 0.1f);
    model.hitch = {0, CarAssembly::kHitchHeight, shape_.TailZ() - 0.12f};

    model.spoiler = TopAt(0, shape_.spoiler);
    const bool onRoof = shape_.spoiler > cabinEnd_.z;
    result_.spoilerHalfSpan = loft_.BeltAt(shape_.spoiler).x * (onRoof ? 0.8f : 1.04f);
    // How far the surface falls from the centre line to 60% of the half span, so the span has to
    // be set first.
    result_.spoilerDroop = model.spoiler.y - TopAt(result_.spoilerHalfSpan * 0.6f, shape_.spoiler).y;
}

void CarSculptor::PlaceDecals() {
    CarModel& model = result_.measurements;
    const Quat down = LookAlong(-kUp, -kForward);
    const float bonnet = shape_.NoseZ() - 0.15f - cowl_.z;
    model.frontDecal = {{TopAt(0, cowl_.z + bonnet / 2), down}, {1, bonnet, 0.5f}};

    // The roof runs from the rear window's front point to the windscreen's rear one;
    // CarShape::Check keeps these in order, so the length is positive.
    const float roofFrom = shape_.rail[shape_.rearWindow[1]].x, roofTo = shape_.rail[shape_.windscreen[0]].x;
    model.backDecal = {{TopAt(0, (roofFrom + roofTo) / 2), LookAlong(-kUp, kForward)},
                       {0.9f, std::min(roofTo - roofFrom, 1.3f), 0.3f}};

    const float belt = loft_.BeltAt(0).y, sill = loft_.FloorAt(0) + 0.12f;
    const Vec3 side = bare_.Probe(kUp * (belt + sill) / 2.f, kRight).position;
    const Vec3 size(shape_.wheelbase - 2 * (ArchRadius() + shape_.flareWidth), belt - sill, 0.4f);
    model.rightDecal = {{side, LookAlong(-kRight)}, size};
    model.leftDecal = {{side * Vec3(-1, 1, 1), LookAlong(kRight)}, size};
    model.neon = {{kUp * -0.15f, down}, {shape_.track + 1.6f, shape_.NoseZ() - shape_.TailZ() + 1, 0.6f}};
}

void CarSculptor::MeasureHull() {
    CarModel& model = result_.measurements;
    // Four pitches by five yaws give 20 directions, all to one side; with the mirrored twins the
    // hull gains 40 points at most.
    for (float pitch : {-80.f, -45.f, -8.f, 50.f}) {
        for (float yaw : {12.f, 50.f, 85.f, 130.f, 168.f}) {
            const Vec3 direction = FromEuler(pitch, yaw, 0) * kForward;
            Vec3 farthest(0);
            for (const CarSkin::Facet& facet : bare_.facets)
                for (const CarSkin::Vertex& corner : facet.corners)
                    if (Dot(corner.position - farthest, direction) > 0) farthest = corner.position;
            // Raised before the comparison, so that corners differing only in a height below the
            // clearance count as one point.
            farthest.y = std::max(farthest.y, kHullClearance);
            if (std::ranges::count(model.hull, farthest) > 0) continue;
            model.hull.insert(model.hull.end(), {farthest, farthest * Vec3(-1, 1, 1)});
        }
    }
    for (Vec3 point : model.hull) model.bounds.Include(point);
}
