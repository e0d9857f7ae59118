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

void AddRoadArrows(MeshBuilder& mesh, const Polyline& line) {
    mesh.color = kGuideColor.WithAlpha(0.7f);
    const float length = Polylines::LengthOf(line);
    for (float along = 2 * kArrowSpacing; along < length - kArrowSpacing / 2; along += kArrowSpacing) {
        const Pose pose = Polylines::At(line, along);
        const auto flat =
            mesh.At(pose.position + kUp * kAboveRoad, pose.rotation * AroundAxis(kRight, 90), {4.5f, 4.5f, 1});
        AddChevron(mesh);
    }
}

/// Degrees, positive to the right.
float TurnAt(const Polyline& line, float along) {
    return SignedAngle(Ahead(Polylines::At(line, along - kTurnSpan)), Ahead(Polylines::At(line, along + kTurnSpan)),
                       kUp);
}

/// Across the way straight on, where a driver who is coming up to the turn looks.
void AddTurnWall(MeshBuilder& mesh, const Polyline& line, float apex) {
    const Pose wall = Within(Polylines::At(line, apex - kTurnSpan), {0, 0, kTurnSpan + 15});
    const auto frame = mesh.At(wall.position, wall.rotation);
    mesh.color = kGuideColor.WithAlpha(0.9f);
    for (int i = -2; i <= 2; ++i) {
        const auto sideways =
            mesh.At({i * 3.6f, 3.6f, 0}, AroundAxis(kForward, -90 * Sign(TurnAt(line, apex))), {5, 3.4f, 1});
        AddChevron(mesh);
    }
}

void AddTurnWalls(MeshBuilder& mesh, const Polyline& line) {
    const float length = Polylines::LengthOf(line);
    std::optional<float> turnStart;
    for (float along = 0; along < length; along += 2) {
        const bool turning = std::abs(TurnAt(line, along)) > kSharpTurn;
        if (turning && !turnStart) turnStart = along;
        if (!turning && turnStart) AddTurnWall(mesh, line, (*std::exchange(turnStart, {}) + along) / 2);
    }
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
    const auto flat = mesh.At({0, kAboveRoad, -1.5f}, AroundAxis(kRight, 90));
    AddChequers(mesh, width - 2, 3, 3);
    return mesh.Build();
}

Shared<Mesh> BannerMesh(float width) {
    MeshBuilder mesh;
    const auto raised = mesh.At(kUp * kBannerFoot);
    AddChequers(mesh, width, kBannerTop - kBannerFoot, 3);
    mesh.color = Palette::soot;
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
    Polyline lane;
    const float length = Polylines::LengthOf(route);
    for (float along = 0; along < length; along += kStep) {
        const float turn = Clamp(TurnAt(route, along) / 80, -1, 1);
        const float aside = right * (1 - 0.35f * std::abs(turn)) - kWide * turn;
        lane.push_back(Polylines::At(route, along).ToWorld(kRight * aside));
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
    Canvas& sign =
        Ui::MakeWorldCanvas(finish.AddChild("Sign", {0, (kBannerFoot + kBannerTop) / 2, -0.15f}), {280, 80}, 0.03f);
    Ui::AddLabel(sign, "Text", "FINISH", Theme::title.Sized(66).Centered(), Spot::Fill());
    ShowOnMinimap(finish, MinimapLooks::Finish(Icons::trophy, kFinishColor));
}
