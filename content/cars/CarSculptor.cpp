/*
 * Shapes the right half of a car as tagged facets and turns them into a mesh for each part. The
 * constructor does all the work: it cuts, lifts and re-tags pieces of `skin_`, `EmitSkin` writes
 * them into one builder per part, and fittings go straight into those builders through `Pen`.
 * `bare_` stays uncut, so things can be placed on the surface after holes were made in it. Parts
 * before the door are then mirrored to the left, what crosses the centre line is added, and
 * `BuildParts` moves each part to its own origin.
 */
#include "content/cars/CarSculptor.h"

#include "content/cars/CarMaterials.h"

namespace {

using Facet = CarSkin::Facet;
using Vertex = CarSkin::Vertex;
using View = CarRegion::View;

constexpr float kEndDepth = 0.75f;  // m from the nose or tail that a patch seen from there reaches
constexpr float kSeamWidth = 0.007f;
constexpr float kThinLayer = 0.016f;  // m: a patch that is lifted no further needs no sides

bool IsBody(const Facet& facet) { return facet.zone == CarZone::Body; }

Vec3 Lifted(const Vertex& vertex, float lift) { return vertex.position + vertex.normal * lift; }

/// One direction for all pieces that meet at a point, so that lifting them opens no gap along a crease.
Vec3 SharedNormal(const CarSkin::Facets& pieces, Vec3 point) {
    Vec3 sum(0);
    for (const Facet& piece : pieces)
        for (const Vertex& corner : piece.corners)
            if (Distance(corner.position, point) < 0.001f) sum += corner.normal;
    return Normalized(sum);
}

CarShape::Outline Expanded(CarShape::Outline outline, float round, Vec2 shift) {
    // Two points are opposite corners of a rectangle; other outlines are only shifted, and `round`
    // is ignored. Corners (0.2, 0.5) and (0.6, 0.7) give a size of 0.4 by 0.2, so rounding stops
    // at 0.1, where the short ends become half circles.
    if (outline.size() == 2) {
        const Vec2 size = glm::abs(outline[1] - outline[0]);
        shift += (outline[0] + outline[1]) / 2.f;
        const float fullRound = std::min(size.x, size.y) / 2;
        outline = MeshBuilder::Rectangle(size, std::min(round, fullRound), round >= fullRound ? 3 : 1);
    }
    for (Vec2& point : outline) point += shift;
    return outline;
}

CarRegion RegionOf(const CarShape& shape, const CarShape::Patch& patch, Vec2 shift) {
    CarRegion region;
    region.Within(View::Front, Expanded(patch.front, patch.round, shift))
        .Within(View::Front, Expanded(patch.rear, patch.round, shift))
        .Within(View::Side, Expanded(patch.side, patch.round, shift))
        .Within(View::Top, Expanded(patch.top, patch.round, shift));
    // An outline seen from the front runs through the whole car, so this keeps only what lies
    // ahead of a plane: with the nose at 2.1, z above 1.35. Without it the tail would be marked
    // too.
    if (!patch.front.empty()) region.Behind(kForward * (shape.NoseZ() - kEndDepth), -kForward);
    if (!patch.rear.empty()) region.Behind(kForward * (shape.TailZ() + kEndDepth), kForward);
    return region;
}

CarPart PartOf(const Facet& facet) {
    // Finish comes before panel: a lamp or window is its own part even where a panel is cut around
    // it.
    switch (facet.finish) {
        case CarFinish::Glass: return CarPart::Glass;
        case CarFinish::HeadLamp: return CarPart::HeadLamp;
        case CarFinish::TailLamp: return CarPart::TailLamp;
        case CarFinish::ReverseLamp: return CarPart::ReverseLamp;
        case CarFinish::FrontIndicator: return CarPart::FrontIndicator;
        case CarFinish::RearIndicator: return CarPart::RearIndicator;
        default: return facet.panel;
    }
}

/// The ground hides part of the sky from what is near it.
float SkyShare(Vec3 position) { return Lerp(0.7f, 1, Ease(InverseLerp(0.1f, 0.65f, position.y))); }

Shared<Mesh> BuildAround(const MeshBuilder& source, Vec3 origin, float side) {
    MeshBuilder builder;
    // The scope opened last applies first, so points move to the origin and are then mirrored.
    // With the origin at x = 0.8, a point at 0.9 becomes 0.1 and then -0.1, which is -0.9 on the
    // car once the left object stands at -0.8.
    const auto mirrored = builder.At({}, {}, {side, 1, 1});
    const auto moved = builder.At(-origin);
    builder.Append(source);
    return builder.Build();
}

}  // namespace

CarMeshes CarSculptor::Sculpt(const CarShape& shape) { return std::move(CarSculptor(shape).result_); }

CarSculptor::CarSculptor(const CarShape& shape)
    : shape_(shape),
      loft_(shape),
      bare_(loft_.Skin()),
      cowl_(loft_.CabinSection(shape.rail.size() - 1).back()),
      cabinEnd_(loft_.CabinSection(0).back()),
      skin_(bare_) {
    for (float z : {-shape.wheelbase / 2, shape.wheelbase / 2}) {
        OpenArch(z);
        AddArch(z);
    }
    // Patches apply in the table's order, so a later one can cut what an earlier one made. A count
    // of 3 with a step of 0.1 lays them at shifts of 0, 0.1 and 0.2.
    for (const CarShape::Patch& patch : shape.patches)
        for (int i = 0; i < patch.count; ++i) ApplyPatch(patch, patch.step * static_cast<float>(i));
    PlaceAnchors();
    PlaceDecals();
    MeasureHull();
    if (!shape.traffic) {
        // The cockpit comes first, as it gives the dashboard the plastic finish by which
        // `SeparatePanel` keeps it off the door.
        OpenCockpit();
        SeparatePanels();
        AddInterior();
    }
    EmitSkin();
    if (shape.visor > 0) AddVisor();
    if (shape.mirrors) AddMirror();
    AddHandles();
    AddExhausts();
    AddBlocks(false);

    // Up to here these builders hold the right half only. What follows spans the middle or carries
    // text, and would be doubled or reversed if it were mirrored. Doors and lamps are left out, as
    // they get a left mesh of their own.
    for (size_t part = 0; part < static_cast<size_t>(CarPart::Door); ++part) builders_[part].MirrorX();
    AddChassis();
    AddBlocks(true);
    AddPlate(shape.plates.x, kForward);
    AddPlate(shape.plates.y, -kForward);
    AddWords();
    BuildParts();
}

void CarSculptor::ApplyPatch(const CarShape::Patch& patch, Vec2 shift) {
    const CarRegion region = RegionOf(shape_, patch, shift);
    const auto chosen = [&](const Facet& facet) { return facet.zone == patch.on; };
    const bool onTop = patch.lift > 0;
    // A raised patch is a copy laid over the surface, which stays whole beneath; a flat or sunken
    // one replaces the pieces it cuts out.
    const CarSkin::Facets pieces = onTop ? skin_.Copy(region, chosen) : skin_.Cut(region, chosen);
    const auto lifted = [&](const Vertex& v) { return v.position + SharedNormal(pieces, v.position) * patch.lift; };
    // Copied, because `lifted` looks up neighbours in `pieces` by their unlifted positions.
    for (Facet piece : pieces) {
        // A lift of 0.01 m gets no walls, 0.03 or -0.02 does. The walls of a recess keep the
        // finish around it, so this runs before the piece takes the patch's finish.
        if (patch.lift < 0 || patch.lift > kThinLayer) {
            CarSkin::VisitCutEdges(piece, region, [&](const Vertex& a, const Vertex& b) {
                skin_.Add({a.position, b.position, lifted(b), lifted(a)}, CarZone::Added,
                          onTop ? patch.finish : piece.finish);
            });
        }
        for (Vertex& corner : piece.corners) corner.position = lifted(corner);
        piece.finish = patch.finish;
        if (onTop) piece.zone = CarZone::Added;
        skin_.facets.push_back(std::move(piece));
    }
}

void CarSculptor::OpenArch(float z) {
    // The flare covers the edge, so a rough hole will do.
    constexpr int kSides = 6;
    // Between the arch's radius and the flare's outer edge: a radius of 0.38 m with a flare of
    // 0.05 gives 0.41, short of 0.43.
    const float radius = ArchRadius() + shape_.flareWidth * 0.6f;
    CarShape::Outline outline{{z + radius, 0}};
    for (int i = 0; i <= kSides; ++i)
        outline.push_back(Vec2(z, shape_.wheelRadius) +
                          Vec2(std::cos(kPi * i / kSides), std::sin(kPi * i / kSides)) * radius);
    outline.push_back({z - radius, 0});
    skin_.Cut(CarRegion().Within(View::Side, outline).Behind(kRight * ArchInnerX(), -kRight),
              [](const Facet& facet) { return IsBody(facet) && facet.corners[0].normal.y < 0.9f; });
}

void CarSculptor::OpenCockpit() {
    CarRegion underCabin;
    underCabin.Behind(kForward * (shape_.rail[shape_.rearWindow[0]].x - 0.2f), -kForward);
    for (size_t end : {size_t(0), shape_.rail.size() - 1}) {
        const CarLoft::Points edge = loft_.CabinSection(end);
        // Each plane stands upright along one segment of the cabin's edge. The sign turns it
        // outwards at either end of the cabin.
        for (size_t i = 4; i + 1 < edge.size(); ++i)
            underCabin.Behind(edge[i] + kForward * (end == 0 ? 0.08f : 0),
                              Cross(edge[i + 1] - edge[i], kUp) * (end == 0 ? 1.f : -1.f));
    }
    const auto isDeck = [&](const Facet& facet) {
        return IsBody(facet) && std::ranges::all_of(facet.corners, [&](const Vertex& corner) {
                   return corner.position.x < loft_.BeltAt(corner.position.z).x + 0.005f && corner.normal.y > 0.5f;
               });
    };
    for (Facet& piece : skin_.Cut(underCabin, isDeck)) {
        piece.finish = CarFinish::Plastic;
        skin_.facets.push_back(std::move(piece));
    }

    // The pieces cut here are dropped, which leaves the opening between the dashboard and the back
    // of the cockpit.
    skin_.Cut(CarRegion().Behind(kForward * DashboardZ(), kForward).Behind(kForward * CockpitBackZ(), -kForward),
              isDeck);
}

void CarSculptor::SeparatePanels() {
    const Vec3 front(0, shape_.frontBumper.y, shape_.frontBumper.x), rear(0, shape_.rearBumper.y, shape_.rearBumper.x);
    // Bumpers go first: `SeparatePanel` takes only pieces that still belong to the shell, so the
    // bonnet and boot cannot claim theirs.
    SeparatePanel(CarPart::FrontBumper, CarRegion().Behind(front, kUp).Behind(front, -kForward),
                  {0, front.y, shape_.NoseZ() - 0.2f});
    SeparatePanel(CarPart::RearBumper, CarRegion().Behind(rear, kUp).Behind(rear, kForward),
                  {0, rear.y, shape_.TailZ() + 0.2f});

    const Vec3 bonnet(shape_.bonnetHalfWidth, shape_.bonnetEdge, cowl_.z + 0.03f);
    SeparatePanel(CarPart::Bonnet,
                  CarRegion().Behind(bonnet, {1, 0, 0.14f}).Behind(bonnet, -kUp).Behind(bonnet, -kForward),
                  TopAt(0, bonnet.z));
    const Vec3 boot(shape_.bootHalfWidth, shape_.bootEdge, cabinEnd_.z - 0.02f);
    SeparatePanel(CarPart::Boot,
                  CarRegion().Behind(boot, kRight).Behind(boot, -kUp).Behind(boot + kForward * 0.06f, kForward),
                  TopAt(0, boot.z));

    const float doorFront = std::ranges::max(shape_.door, {}, &Vec2::x).x;
    SeparatePanel(CarPart::Door, CarRegion().Within(View::Side, shape_.door).Behind(kRight * 0.5f, -kRight),
                  bare_.Probe({0, loft_.BeltAt(doorFront).y * 0.7f, doorFront}, kRight).position);
}

void CarSculptor::SeparatePanel(CarPart panel, const CarRegion& region, Vec3 hinge) {
    result_[panel].origin = hinge;
    const auto isLoose = [&](const Facet& facet) {
        const bool isDashboard =
            panel == CarPart::Door && facet.finish == CarFinish::Plastic && facet.corners[0].normal.y > 0.5f;
        return facet.zone != CarZone::Flank && facet.zone != CarZone::Roof && PartOf(facet) == CarPart::Shell &&
               !isDashboard;
    };
    for (Facet& piece : skin_.Cut(region, isLoose)) {
        piece.panel = panel;
        // A dark strip marks the joint, 3 mm above the surface so that it is not lost in it. It is
        // in the panel's own builder and goes with the panel.
        if (piece.finish == CarFinish::Paint || piece.finish == CarFinish::White) {
            CarSkin::VisitCutEdges(piece, region, [&](const Vertex& a, const Vertex& b) {
                const Vec3 from = Lifted(a, 0.003f), to = Lifted(b, 0.003f);
                const Vec3 inwards = Normalized(Cross(a.normal, to - from)) * kSeamWidth;
                Pen(panel, CarFinish::Void).Quad(from, to, to + inwards, from + inwards);
            });
        }
        skin_.facets.push_back(std::move(piece));
    }
}

void CarSculptor::EmitSkin() {
    for (Facet facet : skin_.facets) {
        MeshBuilder& pen = Pen(PartOf(facet), facet.finish);
        for (Vertex& corner : facet.corners) corner.color = pen.color.Scaled(SkyShare(corner.position));
        // A fan from the first corner, which needs convex facets: four corners give 0-1-2 and
        // 0-2-3.
        for (size_t i = 2; i < facet.corners.size(); ++i)
            pen.Triangle(facet.corners[0], facet.corners[i - 1], facet.corners[i]);
    }
}

void CarSculptor::BuildParts() {
    for (size_t i = 0; i < kCarParts; ++i) {
        const auto kind = static_cast<CarPart>(i);
        CarMeshes::Part& part = result_.parts[i];
        // An empty part keeps null meshes, which is how `AddLampPair` knows that a model lacks a
        // lamp.
        if (builders_[i].TriangleCount() == 0) continue;
        if (kind >= CarPart::HeadLamp) part.origin = builders_[i].Build()->LocalBounds().Center();
        part.meshes.right = BuildAround(builders_[i], part.origin, 1);
        if (kind >= CarPart::Door)
            part.meshes.left = BuildAround(kind == CarPart::Door ? leftDoor_ : builders_[i], part.origin, -1);
    }
}

CarPart CarSculptor::PanelAt(Vec3 point) const {
    if (point.z > shape_.frontBumper.x && point.y < shape_.frontBumper.y) return CarPart::FrontBumper;
    if (point.z < shape_.rearBumper.x && point.y < shape_.rearBumper.y) return CarPart::RearBumper;
    return point.z < cabinEnd_.z && point.y > shape_.bootEdge ? CarPart::Boot : CarPart::Shell;
}

// The builder is shared and keeps its finish until the next call for the same part, so finish
// drawing with one pen before taking another.
MeshBuilder& CarSculptor::Pen(CarPart part, CarFinish finish) {
    if (shape_.traffic && part >= CarPart::Bonnet && part <= CarPart::Door) part = CarPart::Shell;
    MeshBuilder& builder = builders_[static_cast<size_t>(part)];
    CarMaterials::Use(builder, finish);
    return builder;
}
