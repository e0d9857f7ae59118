/*
 * Samples a race's line at even steps and turns the samples into a driving lane, guide meshes and
 * a dressed finish. Stations does the measuring: Lane uses its turn angles to swing wide, and
 * AddTurnWalls uses them to find where sharp turns begin and end. The mesh helpers draw into a
 * MeshBuilder whose current colour and frame apply to the shapes that follow, so both are set
 * first. The finish is split into three meshes because their materials differ.
 */
#include "content/missions/RaceCourse.h"

#include "content/kit/Palette.h"
#include "content/kit/StockMaterials.h"
#include "content/minimap/Minimap.h"
#include "content/missions/MissionLooks.h"
#include "content/ui/Kit.h"

namespace {

constexpr Color kGuideColor = Color::Hex(0x2fd8ff), kFinishColor = Color::Hex(0x3ff08c);
constexpr float kAboveRoad = 0.04f;                  // m
constexpr float kArrowSpacing = 18;                  // m
constexpr float kTurnSpan = 20, kSharpTurn = 40;     // m to either side, degrees
constexpr float kBannerFoot = 6, kBannerTop = 8.4f;  // m

/// Upright in the xy plane, pointing along +y, a metre each way.
void AddChevron(MeshBuilder& mesh) {
    for (float side : {-0.5f, 0.5f}) mesh.Quad({0, 0.05f, 0}, {0, 0.5f, 0}, {side, -0.05f, 0}, {side, -0.5f, 0});
}

/// Every `step` metres along a line, and `kTurnSpan` before and beyond it, taken in one pass: a course's many places
/// cost time in proportion to its length.
class Stations {
public:
    // The span is a whole number of steps for both callers: 10 of 2 m, 5 of 4 m. A step that does
    // not divide 20 m would measure the turn over a rounded span.
    Stations(const Polyline& line, float step) : step_(step), span_(RoundToInt(kTurnSpan / step)) {
        const float length = Polylines::LengthOf(line);
        count_ = static_cast<int>(std::ceil(length / step));
        std::vector<float> distances;
        for (int i = -span_; i < count_ + span_; ++i) distances.push_back(i * step);
        poses_ = Polylines::AtEach(line, distances);
    }

    /// Those within the line itself, from its start: the first is at 0.
    int Count() const { return count_; }
    const Pose& At(int i) const { return poses_[i + span_]; }
    /// Degrees, positive to the right.
    float TurnAt(int i) const { return SignedAngle(Ahead(At(i - span_)), Ahead(At(i + span_)), kUp); }

private:
    float step_;
    int span_, count_;
    std::vector<Pose> poses_;
};

void AddRoadArrows(MeshBuilder& mesh, const Polyline& line) {
    mesh.color = kGuideColor.WithAlpha(0.7f);
    const float length = Polylines::LengthOf(line);
    std::vector<float> distances;
    // The first arrow is 36 m in, and the last stays more than 9 m short of the end. A 100 m line
    // has them at 36, 54, 72 and 90 m, and one of 45 m or less has none.
    for (float along = 2 * kArrowSpacing; along < length - kArrowSpacing / 2; along += kArrowSpacing)
        distances.push_back(along);
    for (const Pose& pose : Polylines::AtEach(line, distances)) {
        const auto flat =
            mesh.At(pose.position + kUp * kAboveRoad, pose.rotation * AroundAxis(kRight, 90), {4.5f, 4.5f, 1});
        AddChevron(mesh);
    }
}

/// Across the way straight on, where a driver who is coming up to the turn looks: `before` and `after` are the poses a
/// turn's span either side of its apex.
void AddTurnWall(MeshBuilder& mesh, const Pose& before, const Pose& after) {
    // `before` is one span short of the apex, so 35 m straight ahead of it puts the wall 15 m past
    // the apex.
    const Pose wall = Within(before, {0, 0, kTurnSpan + 15});
    const float turn = SignedAngle(Ahead(before), Ahead(after), kUp);
    const auto frame = mesh.At(wall.position, wall.rotation);
    mesh.color = kGuideColor.WithAlpha(0.9f);
    for (int i = -2; i <= 2; ++i) {
        // The roll swings the chevron's +y tip to the right for a right turn and to the left for a
        // left one. Its x axis then stands upright, so the scale makes it 5 m high and 3.4 m along
        // the wall, just under the 3.6 m spacing.
        const auto sideways = mesh.At({i * 3.6f, 3.6f, 0}, AroundAxis(kForward, -90 * Sign(turn)), {5, 3.4f, 1});
        AddChevron(mesh);
    }
}

void AddTurnWalls(MeshBuilder& mesh, const Polyline& line) {
    constexpr float kStep = 2;  // m
    const Stations stations(line, kStep);
    std::vector<float> before, after;  // m along, a span either side of each apex
    std::optional<float> turnStart;
    for (int i = 0; i < stations.Count(); ++i) {
        const float along = i * kStep;
        const bool turning = std::abs(stations.TurnAt(i)) > kSharpTurn;
        if (turning && !turnStart) turnStart = along;
        if (!turning && turnStart) {
            // Halfway between the first place that turns sharply and the first that no longer
            // does: from 40 m to 60 m gives an apex at 50 m, with poses at 30 m and 70 m. The
            // exchange also clears the start, so that the next turn can open its own.
            const float apex = (*std::exchange(turnStart, {}) + along) / 2;
            before.push_back(apex - kTurnSpan);
            after.push_back(apex + kTurnSpan);
        }
    }
    const std::vector<Pose> befores = Polylines::AtEach(line, before), afters = Polylines::AtEach(line, after);
    for (size_t i = 0; i < befores.size(); ++i) AddTurnWall(mesh, befores[i], afters[i]);
}

/// Upright in the xy plane, from y = 0 up.
void AddChequers(MeshBuilder& mesh, float width, float height, int rows) {
    const int columns = RoundToInt(width / height * rows);
    const Vec2 cell{width / columns, height / rows};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            mesh.color = (row + column) % 2 ? Palette::soot : Palette::white;
            mesh.Box({(column + 0.5f) * cell.x - width / 2, (row + 0.5f) * cell.y, 0}, {cell, 0.02f});
        }
}

Shared<Mesh> GantryMesh(float width) {
    MeshBuilder mesh;
    mesh.color = Palette::darkSteel;
    for (float x : {-width / 2, width / 2})
        mesh.BevelledBox({x, kBannerTop / 2, 0}, {0.6f, kBannerTop + 0.4f, 0.6f}, 0.1f);
    for (float y : {kBannerFoot, kBannerTop}) mesh.Box({0, y, 0}, {width, 0.25f, 0.4f});
    // Laid flat, the three metres of chequers run along z from -1.5 to 1.5, centred under the
    // gantry.
    const auto flat = mesh.At({0, kAboveRoad, -1.5f}, AroundAxis(kRight, 90));
    AddChequers(mesh, width - 2, 3, 3);
    return mesh.Build();
}

Shared<Mesh> BannerMesh(float width) {
    MeshBuilder mesh;
    const auto raised = mesh.At(kUp * kBannerFoot);
    AddChequers(mesh, width, kBannerTop - kBannerFoot, 3);
    mesh.color = Palette::soot;
    // Thicker than the chequers, so it covers their middle from both sides as a plain ground for
    // the text.
    mesh.Box({0, (kBannerTop - kBannerFoot) / 2, 0}, {8.4f, kBannerTop - kBannerFoot, 0.1f});
    return mesh.Build();
}

Shared<Mesh> BeamsMesh(float width) {
    MeshBuilder mesh;
    mesh.color = kFinishColor.WithAlpha(0.55f);
    for (float x : {-width / 2, width / 2}) {
        const auto post = mesh.At({x, kBannerTop, 0});
        MissionLooks::AddBeam(mesh, 0.7f, 110);
    }
    return mesh.Build();
}

}  // namespace

Polyline RaceCourse::Lane(const Polyline& route, float right) {
    constexpr float kStep = 4, kWide = 3.5f;  // m
    const Stations stations(route, kStep);
    Polyline lane;
    for (int i = 0; i < stations.Count(); ++i) {
        const float turn = Clamp(stations.TurnAt(i) / 80, -1, 1);
        // Positive turns are to the right, so the second term always pushes outwards. With `right`
        // at 3, a right turn of 80 degrees or more gives 1.95 - 3.5 = -1.55 m, and the same turn
        // to the left gives 1.95 + 3.5 = 5.45 m. Shrinking `right` in turns limits how far out the
        // lane goes.
        const float aside = right * (1 - 0.35f * std::abs(turn)) - kWide * turn;
        lane.push_back(stations.At(i).ToWorld(kRight * aside));
    }
    return lane;
}

void RaceCourse::AddGuides(SceneObject& race, const Polyline& line) {
    MeshBuilder mesh;
    AddRoadArrows(mesh, line);
    AddTurnWalls(mesh, line);
    MissionLooks::AddGlow(race, "Guides", mesh.Build());

    const Polyline dots = Polylines::Resampled(line, 2 * kArrowSpacing);
    for (Vec3 dot : dots) ShowOnMinimap(race.AddChild("Course", dot), MinimapLooks::Gate(kGuideColor));
}

void RaceCourse::DressFinish(SceneObject& finish, float width) {
    MeshRenderer::AddTo(finish, GantryMesh(width), StockMaterials::Satin());
    MissionLooks::AddGlow(finish, "Banner", BannerMesh(width), StockMaterials::Glow());
    MissionLooks::AddGlow(finish, "Beams", BeamsMesh(width));
    // 280 by 80 units at 0.03 make 8.4 by 2.4 m, the size of the banner's dark panel; keep the two
    // in step.
    Canvas& sign =
        Ui::MakeWorldCanvas(finish.AddChild("Sign", {0, (kBannerFoot + kBannerTop) / 2, -0.15f}), {280, 80}, 0.03f);
    Ui::AddLabel(sign, "Text", "FINISH", Theme::title.Sized(66).Centered(), Spot::Fill());
    ShowOnMinimap(finish, MinimapLooks::Finish(Icons::trophy, kFinishColor));
}
