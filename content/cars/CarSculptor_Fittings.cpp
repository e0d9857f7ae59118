/*
 * Adds what is not part of the skin, from wheel arches to lettering, into the builders that `Pen`
 * hands out. Many places come from probing `bare_`, so they do not depend on what was cut from the
 * skin. Arches, visor, mirror, handles, exhausts and off-centre blocks are drawn on the right
 * only, and get their left twin later; chassis, central blocks, plates and words come after the
 * mirroring. The choice of part matters, since a fitting leaves the car with its panel.
 */
#include "content/cars/CarMaterials.h"
#include "content/cars/CarSculptor.h"
#include "content/cars/Lettering.h"

void CarSculptor::AddArch(float z) {
    const int steps = shape_.traffic ? 6 : 12;
    const float radius = ArchRadius();
    std::vector<MeshBuilder::Points> flare, liner;
    MeshBuilder::Points wall;
    for (int i = -1; i <= steps + 1; ++i) {
        // The extra step at each end repeats the last angle and is then pulled down to the floor,
        // so the arch gets straight legs.
        const float angle = kPi * ClampInt(i, 0, steps) / steps;
        const auto at = [&](float distance) {
            Vec3 point(0, shape_.wheelRadius + std::sin(angle) * distance, z - std::cos(angle) * distance);
            if (i < 0 || i > steps) point.y = std::min(loft_.FloorAt(point.z) + 0.005f, point.y - 0.01f);
            return point;
        };
        const Vec3 outer = bare_.Probe(at(radius + shape_.flareWidth), kRight).position;
        // The lip starts from whichever of the two radii has the surface further out, so that the
        // body does not cover it.
        const float lipX = std::max(outer.x, bare_.Probe(at(radius), kRight).position.x) + shape_.flareDepth;
        const Vec3 lip = at(radius) + kRight * lipX, inner = at(radius) + kRight * ArchInnerX();
        flare.push_back({lip, outer + kRight * 0.004f});
        if (!shape_.traffic)
            flare.back().insert(flare.back().begin() + 1, at(radius + shape_.flareWidth * 0.4f) + kRight * lipX);
        liner.push_back({inner, lip});
        wall.push_back(inner);
    }
    Pen(CarPart::Shell, shape_.flares).Grid(flare);
    // The same builder with a new finish, so the flare has to be written before.
    MeshBuilder& dark = Pen(CarPart::Shell, CarFinish::Void);
    dark.Grid(liner);
    if (!shape_.traffic) dark.Polygon(wall);
}

void CarSculptor::AddChassis() {
    const float floor = loft_.FloorAt(0), axle = shape_.wheelbase / 2;
    const auto addBox = [&](CarFinish finish, float halfWidth, Vec2 heights, Vec2 ends) {
        Pen(CarPart::Shell, finish)
            .Box({0, (heights.x + heights.y) / 2, (ends.x + ends.y) / 2},
                 {halfWidth * 2, heights.y - heights.x, ends.y - ends.x});
    };
    // The boxes stop short of both ends to stay behind the bodywork, and 5 mm inside the arch
    // walls so as not to share their plane.
    const float tail = shape_.TailZ() + 0.3f, nose = shape_.NoseZ() - 0.36f, inner = ArchInnerX() - 0.005f;
    const float bonnet = TopAt(0, nose).y - 0.1f;
    addBox(CarFinish::Void, loft_.BeltAt(0).x, {floor, floor + 0.06f}, {ArchRadius() - axle, axle - ArchRadius()});
    addBox(CarFinish::Void, inner, {floor + 0.04f, bonnet}, {std::min(DashboardZ() + 0.1f, axle - ArchRadius()), nose});
    addBox(CarFinish::Void, inner, {floor + 0.04f, loft_.BeltAt(tail).y - 0.15f}, {tail, ArchRadius() - axle});
    if (shape_.traffic) return;

    const float engine = (cowl_.z + nose) / 2;
    addBox(CarFinish::Plastic, 0.34f, {bonnet, bonnet + 0.04f}, {engine - 0.24f, engine + 0.17f});
    for (float z : {engine - 0.18f, engine - 0.07f, engine + 0.04f})
        addBox(z > engine ? CarFinish::Red : CarFinish::Silver, 0.27f, {bonnet, bonnet + 0.07f}, {z, z + 0.08f});
    addBox(CarFinish::Plastic, inner + 0.1f, {0.38f, 0.48f}, {nose, nose + 0.08f});
    addBox(CarFinish::Plastic, inner + 0.1f, {0.42f, 0.52f}, {tail - 0.08f, tail});
}

void CarSculptor::AddVisor() {
    const CarLoft::Points edge = loft_.CabinSection(shape_.rearWindow[1]),
                          roof = loft_.CabinSection(shape_.rearWindow[1] + 1);
    std::vector<MeshBuilder::Points> ribs;
    for (size_t i = 2; i < edge.size(); ++i) {
        // Sections run from the side to the centre line, so the outermost rib is shortened: a
        // visor of 0.2 reaches 0.11 there.
        const float reach = shape_.visor * (i == 2 ? 0.55f : 1);
        const Vec3 tip = edge[i] + Vec3(0, 0.012f, -reach);
        ribs.push_back({roof[i], Lerp(roof[i], tip, 0.6f) + kUp * 0.015f, tip, tip - kUp * 0.025f,
                        edge[i] + Vec3(0, -0.05f, -0.03f)});
    }
    Pen(CarPart::Shell, shape_.roof).Loft(ribs);
}

void CarSculptor::AddMirror() {
    const Vec3 foot = loft_.BeltAt(shape_.rail.back().x - 0.24f);
    const Vec3 center = foot + Vec3(0.15f, 0.075f, -0.02f);
    // Without an arm the box must touch the body itself: it spans from 1 cm inside `foot` to 21 cm
    // outside.
    if (shape_.traffic)
        return Pen(CarPart::Door, CarFinish::Plastic).Box(center - kRight * 0.05f, {0.22f, 0.11f, 0.07f});

    Pen(CarPart::Door, CarFinish::Plastic)
        .Cylinder(foot - kUp * 0.01f, center - kUp * 0.02f, 0.02f, 4, MeshBuilder::Ends::Open);
    const auto ring = [&](float scale, float z) {
        MeshBuilder::Points points;
        for (Vec2 point : MeshBuilder::Rectangle({0.19f, 0.105f}, 0.032f))
            points.push_back(center + FromEuler(0, 14, 5) * Vec3(point * scale, z));
        return points;
    };
    MeshBuilder& housing = Pen(CarPart::Door, shape_.roof);
    housing.smoothAngle = 65;
    housing.Loft({ring(1, -0.03f), ring(0.95f, 0.02f), ring(0.55f, 0.06f)});
    // This lies 3 mm behind the housing's rear ring, so that the two do not share a plane.
    Pen(CarPart::Door, CarFinish::Silver).Polygon(ring(0.86f, -0.033f));
}

void CarSculptor::AddHandles() {
    for (Vec2 handle : shape_.handles) {
        // Handles are (z, y). One behind the door's rear edge, as at -1.5 with the edge at -0.5,
        // stays on the shell.
        const bool onDoor = !shape_.traffic && handle.x > std::ranges::min(shape_.door, {}, &Vec2::x).x;
        Pen(onDoor ? CarPart::Door : CarPart::Shell, shape_.traffic ? CarFinish::Plastic : CarFinish::Silver)
            .Box(bare_.Probe({0, handle.y, handle.x}, kRight).position, {0.04f, 0.028f, 0.17f});
    }
}

void CarSculptor::AddExhausts() {
    for (Vec3 pipe : shape_.exhausts) {
        // `pipe.z` is the radius, not a place. The mouth is 5 cm beyond the tail, so 30 cm of the
        // pipe lie inside.
        const Vec3 mouth = bare_.Probe({pipe.x, pipe.y, 0}, -kForward).position - kForward * 0.05f;
        Pen(CarPart::Shell, CarFinish::Chrome)
            .Cylinder(mouth, mouth + kForward * 0.35f, pipe.z, 10, MeshBuilder::Ends::Open);
        MeshBuilder::Points soot;
        for (Vec2 point : MeshBuilder::Circle(pipe.z, 10)) soot.push_back(mouth + Vec3(point, 0.012f));
        Pen(CarPart::Shell, CarFinish::Void).Polygon(soot);

        std::vector<Vec3>& exhausts = result_.measurements.exhausts;
        // Only the first pipe is recorded, as left and right; later ones are drawn but not
        // measured.
        if (exhausts.empty()) exhausts = {mouth * Vec3(-1, 1, 1), mouth};
    }
}

void CarSculptor::AddBlocks(bool central) {
    for (const CarShape::Block& block : shape_.blocks) {
        // Called before and after the mirroring, so a block on the centre line is drawn once and
        // others end up on both sides.
        if ((block.at.x == 0) != central) continue;
        MeshBuilder& pen = Pen(PanelAt(block.at), block.finish);
        const auto scope = pen.At(block.at, FromEuler(block.euler));
        pen.BevelledBox({}, block.size, block.bevel);
    }
}

void CarSculptor::AddPlate(float y, Vec3 side) {
    const Vec3 center = bare_.Probe(kUp * y, side).position;
    const CarPart part = PanelAt(center);
    // The scope stays on the part's builder, so it also holds for the pens below. Local -z points
    // out of the car: the plate's face is 22 mm off the surface, and what is on it lies 3 or 4 mm
    // further out.
    const auto scope = Pen(part, CarFinish::White).At(center + side * 0.022f, LookAlong(-side));
    Pen(part, CarFinish::White).Box({0, 0, 0.02f}, {0.42f, 0.1f, 0.04f});
    if (shape_.traffic) {
        Pen(part, CarFinish::Silver)
            .Quad({-0.16f, -0.02f, -0.004f}, {-0.16f, 0.02f, -0.004f}, {0.16f, 0.02f, -0.004f},
                  {0.16f, -0.02f, -0.004f});
    } else {
        AddLettering(Pen(part, CarFinish::Plastic), "OSTREL", 0.058f, [](Vec2 point) { return Vec3(point, -0.003f); });
    }
}

void CarSculptor::AddWords() {
    // Taken once everything but the words is on the door; a door fitting added later would be
    // missing on the left.
    leftDoor_ = builders_[static_cast<size_t>(CarPart::Door)];
    for (const CarShape::Word& word : shape_.words) {
        const auto write = [&](MeshBuilder& builder, float direction) {
            // On an upward face `kUp` would run along the view, so the tops of the letters point
            // to the tail instead.
            const Pose frame{word.at, LookAlong(-word.facing, word.facing.y > 0 ? -kForward : kUp)};
            AddLettering(builder, word.text, word.height, [&](Vec2 point) {
                return bare_.Probe(frame.ToWorld({point.x * direction, point.y, 0}), word.facing).position +
                       word.facing * 0.009f;
            });
        };
        const CarPart part = word.facing.x > 0 ? CarPart::Door : word.facing.y > 0 ? CarPart::Bonnet : CarPart::Boot;
        write(Pen(part, word.finish), 1);
        if (part != CarPart::Door) continue;
        CarMaterials::Use(leftDoor_, word.finish);
        // Written backwards, as `BuildAround` mirrors this door and so turns the words the right
        // way round.
        write(leftDoor_, -1);
    }
}
