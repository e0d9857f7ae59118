/*
 * Builds the inside of a car: lining, seats, bulkhead, dashboard and door cards. AddInterior
 * passes one MeshBuilder through the helpers and builds it into result_.interior, while the cards
 * go to the pens of their own parts. The layout hangs on measurements.driverCamera, which
 * PlaceAnchors sets, so that has to run first. AddDashboard also leaves the poses of the dials and
 * the steering wheel in result_.
 */
#include "content/cars/CarSculptor.h"
#include "content/kit/Palette.h"

namespace {

constexpr Color kLining = Color::Hex(0x9a9a9c);
constexpr Color kDashboard = Color::Hex(0x4a4d54);
constexpr int kGlowSection = 1;

/// A slab with chamfered long edges that stands on `foot` and leans back.
void AddCushion(MeshBuilder& builder, Vec3 foot, Vec3 size, float lean) {
    const auto scope = builder.At(foot, FromEuler(-lean, 0, 0));
    builder.Extrude(MeshBuilder::Rectangle({size.x, size.z}, size.z * 0.35f), 0, size.y);
}

void AddSeat(MeshBuilder& builder, Vec3 eyes, float floor) {
    // With eyes at 1.1 m and the floor at 0.2 m the cushion lies at 0.32 m and the backrest is 1.1
    // - 0.32 - 0.22 = 0.56 m long. Where the floor lifts the cushion, the backrest shortens
    // instead of rising towards the eyes.
    const float cushion = std::max(eyes.y - 0.78f, floor + 0.1f);
    builder.Box({eyes.x, cushion, eyes.z + 0.15f}, {0.48f, 0.14f, 0.52f});
    AddCushion(builder, {eyes.x, cushion, eyes.z - 0.1f}, {0.48f, eyes.y - cushion - 0.22f, 0.12f}, 14);
    AddCushion(builder, eyes + Vec3(0, -0.23f, -0.24f), {0.24f, 0.2f, 0.09f}, 5);
}

/// Marks over 270°, in the plane z = 0, facing the driver.
void AddDialMarks(MeshBuilder& builder, float x, int firstRed) {
    constexpr int kMarks = 10;
    for (int i = 0; i < kMarks; ++i) {
        builder.color = i >= firstRed ? Palette::red : Palette::white;
        // Both ends of the arc get a mark, so ten marks make nine steps of 30°.
        const auto scope = builder.At(kRight * x, FromEuler(0, 0, CarMeshes::kNeedleRest - 270.f * i / (kMarks - 1)));
        builder.Quad({-0.002f, 0.044f, 0}, {-0.002f, 0.058f, 0}, {0.002f, 0.058f, 0}, {0.002f, 0.044f, 0});
    }
}

}  // namespace

void CarSculptor::AddInterior() {
    const Vec3 eyes = result_.measurements.driverCamera, belt = loft_.BeltAt(shape_.seat);
    const float floor = loft_.FloorAt(0) + 0.06f;
    MeshBuilder builder;
    AddLining(builder);
    builder.color = shape_.upholstery;
    AddSeat(builder, eyes, floor);
    // The seat so far stands on the driver's side only. The bulkhead and the dashboard span the
    // centre line by themselves, so they are added after the mirroring.
    builder.MirrorX();

    const float back = CockpitBackZ();
    builder.Box({0, (floor + belt.y) / 2, back + 0.02f}, {ArchInnerX() * 2, belt.y - floor, 0.14f});
    AddDashboard(builder);
    result_.interior = builder.Build();

    // The outline's x is the car's z. Both searches need at least one point, which CarShape::Check
    // demands of a car that is not traffic.
    const float doorFrom = std::ranges::min(shape_.door, {}, &Vec2::x).x,
                doorTo = std::ranges::max(shape_.door, {}, &Vec2::x).x;
    const auto addCard = [&](CarPart part, float from, float to) {
        const Vec3 inset(-0.015f, -0.004f, 0), a = loft_.BeltAt(from) + inset, b = loft_.BeltAt(to) + inset;
        const float bottom = part == CarPart::Door ? floor : shape_.wheelRadius + ArchRadius();
        // In small pieces, so that it gives way with the skin instead of standing out through a dent.
        std::vector<MeshBuilder::Points> rows;
        const int pieces = part == CarPart::Door ? 6 : 2;
        for (int i = 0; i <= pieces; ++i) {
            const Vec3 top = Lerp(b, a, static_cast<float>(i) / pieces), foot(top.x, bottom, top.z);
            rows.push_back({foot, Lerp(foot, top, 0.33f), Lerp(foot, top, 0.67f), top});
        }
        Pen(part, CarFinish::Plastic).Grid(rows);
    };
    addCard(CarPart::Door, doorFrom, doorTo);
    // With the bulkhead at or ahead of the door's rear edge there is no gap to cover, and the span
    // would run backwards.
    if (back < doorFrom) addCard(CarPart::Shell, back, doorFrom);
}

void CarSculptor::AddLining(MeshBuilder& builder) const {
    for (const CarSkin::Facet& facet : skin_.facets) {
        if ((facet.zone != CarZone::Roof && facet.zone != CarZone::Flank) || facet.finish == CarFinish::Glass) continue;
        std::vector<CarSkin::Vertex> corners = facet.corners;
        for (CarSkin::Vertex& corner : corners)
            corner = {corner.position - corner.normal * 0.003f, -corner.normal, {}, kLining};
        // The last two corners are swapped so that the winding faces inwards like the flipped
        // normals. The fan from corner 0 relies on convex facets.
        for (size_t i = 2; i < corners.size(); ++i) builder.Triangle(corners[0], corners[i], corners[i - 1]);
    }
}

void CarSculptor::AddDashboard(MeshBuilder& builder) {
    const Vec3 eyes = result_.measurements.driverCamera, belt = loft_.BeltAt(DashboardZ());
    // Keeps the dashboard 0.22 m below the eyes where the belt is high: a belt at 0.95 m and eyes
    // at 1.1 m give 0.88 m, not 0.96 m.
    const float top = std::min(belt.y + 0.01f, eyes.y - 0.22f);
    builder.color = kDashboard;
    builder.BevelledBox({0, top - 0.15f, belt.z + 0.06f}, {belt.x * 2 - 0.04f, 0.32f, 0.3f}, 0.05f);
    builder.Box({0, top - 0.45f, belt.z - 0.35f}, {0.22f, 0.2f, 0.9f});
    builder.color = shape_.upholstery;
    builder.Box({0, top - 0.13f, belt.z - 0.09f}, {belt.x * 2 - 0.14f, 0.06f, 0.02f});

    // The driver reads the dials through the upper half of the wheel.
    result_.dials = {{eyes.x, top - 0.035f, belt.z - 0.125f}, FromEuler(14, 0, 0)};
    result_.steeringWheel = {Lerp(eyes, result_.dials.position, 0.8f) - kUp * 0.095f, FromEuler(18, 0, 0)};
    const auto scope = builder.At(result_.dials.position, result_.dials.rotation);
    builder.color = Palette::soot;
    // In the dials' frame this box starts at z = 0.005, so the marks at z = 0 stand 5 mm in front
    // of it.
    builder.BevelledBox({0, 0, 0.085f}, {0.36f, 0.18f, 0.16f}, 0.025f);
    builder.Cylinder({0, -0.11f, 0}, {0, -0.11f, -0.13f}, 0.03f, 5, MeshBuilder::Ends::Open);
    builder.Box({-eyes.x, -0.02f, 0.02f}, {0.25f, 0.15f, 0.03f});

    builder.section = kGlowSection;
    // Of the ten marks, 8 turns the last two red; 10 below leaves that dial all white.
    AddDialMarks(builder, -CarMeshes::kDialOffset, 8);
    AddDialMarks(builder, CarMeshes::kDialOffset, 10);
    builder.color = Color::Hex(0x1d4a66);
    // The frame's origin is at eyes.x, so -eyes.x is the car's centre line.
    const float left = -eyes.x - 0.11f, right = -eyes.x + 0.11f;
    builder.Quad({left, -0.08f, 0}, {left, 0.04f, 0}, {right, 0.04f, 0}, {right, -0.08f, 0});
}
