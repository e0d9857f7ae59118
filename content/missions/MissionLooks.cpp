/*
 * Builds what a player sees and touches at a mission's start: the lit ring with its trigger, the
 * board that describes the mission, and the start button. `DressMarker` hangs the shared ring mesh
 * on a child made by `AddGlow`, which also serves other missions' shapes, as `AddBeam` does.
 * `BuildBoard` and `AddStartButton` lay out widgets and hand pointers to them to a script beside
 * them.
 */
#include "content/missions/MissionLooks.h"

#include "content/kit/Once.h"
#include "content/kit/StockMaterials.h"
#include "content/ui/Kit.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/Markers/Ostrel_MarkerVisualEffects.h"
#include "game/Scripts/UI/Ostrel_MobileUI_InteractionButton.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerMarkerUI.h"

using namespace Ui;

namespace {

// Both the drawn ring and the trigger use it, so a car sets off the marker about where the ring
// shows.
constexpr float kMarkerRadius = 5.5f;  // m; room for four cars
constexpr Vec2 kBoardSize{640, 360};
constexpr Vec3 kBoardOffset{0, -200, 750};  // cm; low enough for the prompt to start, which shows above it

Shared<Mesh> MarkerMesh() {
    constexpr int kSides = 40;
    MeshBuilder mesh;
    // The flat parts lie 4 cm up, clear of a level road, with which they would otherwise flicker.
    mesh.Lathe({{kMarkerRadius, 0.04f}, {kMarkerRadius - 0.3f, 0.04f}}, kSides);
    mesh.color = Colors::white.WithAlpha(0.07f);
    mesh.Floor(MeshBuilder::Circle(kMarkerRadius - 0.3f, kSides), 0.04f);
    mesh.color = Colors::white.WithAlpha(0.45f);
    MissionLooks::AddBeam(mesh, kMarkerRadius, 1.3f, kSides);

    // From above the board to above the roofs.
    const auto sky = mesh.At(kUp * 8.f);
    mesh.color = Colors::white.WithAlpha(0.85f);
    // An arrowhead pointing down: its tip is 6 m above the ground, and its wide end 8 m, where the
    // beam starts.
    mesh.Cone(kUp * -2.f, {}, 0, 1.6f, 10);
    mesh.color = Colors::white.WithAlpha(0.4f);
    MissionLooks::AddBeam(mesh, 0.9f, 110);
    return mesh.Build();
}

}  // namespace

Shared<Material> MissionLooks::Light() {
    return Once([] {
        // A copy, since changing the stock material would change everything that wears it. All
        // callers share this one, so a change to it shows on every light.
        auto material = std::make_shared<Material>(*StockMaterials::Glow());
        material->blend = Material::Blend::Transparent;
        material->twoSided = true;
        return material;
    });
}

void MissionLooks::AddBeam(MeshBuilder& mesh, float radius, float height, int sides) {
    const size_t first = mesh.TriangleCount();
    // The vertices already hold the builder's shift, so heights are measured from the shifted
    // foot. With the foot at 11 m and a height of 60 m, a vertex at 11 m keeps its opacity and one
    // at 71 m has none. This holds for a builder that is only shifted, and for a height above
    // zero.
    const float foot = mesh.transform[3].y;
    mesh.Cylinder({}, kUp * height, radius, sides, MeshBuilder::Ends::Open);
    mesh.EditVertices([&](MeshBuilder::Vertex& vertex) { vertex.color.a *= 1 - (vertex.position.y - foot) / height; },
                      first);
}

MeshRenderer& MissionLooks::AddGlow(SceneObject& parent, std::string name, Shared<Mesh> mesh,
                                    Shared<Material> material) {
    MeshRenderer& renderer =
        MeshRenderer::AddTo(parent.AddChild(std::move(name)), std::move(mesh), std::move(material));
    // Returned to the caller, who may still replace the materials, as a gate's beacon does.
    renderer.castShadows = false;
    return renderer;
}

void MissionLooks::DressMarker(SceneObject& marker) {
    auto& trigger = marker.Add<SphereCollider>();
    trigger.SetRadius(kMarkerRadius);
    trigger.SetTrigger(true);
    // The script gets the ring's renderer, while the mesh is made once for all markers.
    marker.Add<Ostrel_MarkerVisualEffects>().renderers = {&AddGlow(marker, "Ring", Once([] { return MarkerMesh(); }))};
}

void MissionLooks::BuildBoard(SceneObject& root, Icons::Icon icon) {
    auto& board = root.Add<Ostrel_UI_MultiplayerMarkerUI>();
    // Beyond the ring, as the camera sees it: over the middle, a player who stands there could not read it.
    Canvas& canvas = MakeWorldCanvas(root.AddChild("Canvas", kBoardOffset), kBoardSize, 1.0f);

    // It grows upwards from the canvas's middle.
    Image& card = AddPanel(canvas, "Card", {.pivot = Anchor::Bottom, .size = {kBoardSize.x, 0}});
    // The board is there to be read, so it lets presses through to what lies behind it.
    card.catchesPointer = false;
    card.cornerRadius = 32;
    MakeColumn(card, {32, 26}, 12);

    // The labels start out empty, and each goes to the board's script by pointer. A label added
    // here needs a member there to be filled through.
    Layout& header = AddRow(card, "Header", {}, 22);
    board.interactionStatusImage = &AddImage(header, "Light", Spot::Sized(104, 104), Colors::white, Image::kRound);
    AddIcon(*board.interactionStatusImage, icon, 64, Theme::ink, Spot::Fill());
    Layout& titles = AddColumn(header, "Titles", Spot::Grow(), 0);
    board.missionTypeText = &AddLabel(titles, "Type", "", Theme::heading.Sized(30).In(Theme::muted));
    board.missionNameText = &AddLabel(titles, "Name", "", Theme::title.Sized(56));

    board.missionDescriptionText = &AddLabel(card, "Description", "", Theme::body.Sized(29).Wrapped());
    Layout& terms = AddRow(card, "Terms");
    board.timeLimitText = &AddLabel(terms, "Time", "", Theme::title.Sized(40));
    // Pushes the time and the reward to opposite ends of the row.
    AddSpacer(terms);
    board.rewardText = &AddLabel(terms, "Reward", "", Theme::title.Sized(48).In(Theme::accent));
    board.playerStatusText = &AddLabel(card, "Players", "", Theme::title.In(Theme::info).Centered());
    board.cooldownCountdownText = &AddLabel(card, "Cooldown", "", Theme::title.Sized(40).In(Theme::danger).Centered());
}

void MissionLooks::AddStartButton() {
    Canvas& canvas = AddCanvas("Mission start");
    Button& button =
        AddButton(canvas, "START",
                  {.look = Look::Primary, .icon = Icons::flag, .spot = Spot::At(Anchor::Bottom, {0, 196}, {220, 72})});
    Animate(button, Entrance::Pop);
    // The button starts hidden, while its script sits on the canvas, which stays active.
    button.Object().SetActive(false);
    canvas.Object().Add<Ostrel_MobileUI_InteractionButton>().actualButton = &button.Object();
}
