/*
 * Builds the spot in the world that leads to multiplayer: a trigger sphere inside a ring of light,
 * a sign above it and an icon on the minimap. The marker component on the root is given the sign
 * as its UI.
 */
#include "content/kit/MeshBuilder.h"
#include "content/minimap/Minimap.h"
#include "content/missions/MissionLooks.h"
#include "content/rooms/Rooms.h"
#include "engine/physics/Collider.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Missions/Ostrel_Marker_Multiplayer.h"
#include "game/Scripts/Ostrel.h"

using namespace Ui;

namespace {

constexpr float kRadius = 3.2f, kGlowHeight = 2, kSignHeight = 3.8f;  // m
constexpr int kSides = 40;

/// A ring on the ground, a faint floor inside it, and a wall of light that fades upwards.
void AddGlow(SceneObject& root) {
    // These 3 cm keep the floor and the ring from flickering against the ground.
    constexpr float kLift = 0.03f;
    MeshBuilder mesh;
    // The colour applies to what is added after it, so it is set anew before each of the three
    // shapes.
    mesh.color = Theme::info.WithAlpha(0.75f);
    MissionLooks::AddBeam(mesh, kRadius, kGlowHeight, kSides);
    mesh.color = Theme::info.WithAlpha(0.3f);
    mesh.Floor(MeshBuilder::Circle(kRadius, kSides), kLift);
    mesh.color = Theme::info;
    mesh.Lathe({{kRadius + 0.3f, kLift}, {kRadius, kLift}}, kSides);
    MissionLooks::AddGlow(root, "Glow", mesh.Build());
}

SceneObject& AddSign(SceneObject& root) {
    // 400 by 120 units at 0.014 m each make a sign of 5.6 by 1.68 m.
    Canvas& sign = MakeWorldCanvas(root.AddChild("Sign", kUp * kSignHeight), {400, 120}, 0.014f);
    Image& board = AddPanel(sign, "Board", Spot::Fill());
    board.catchesPointer = false;
    board.outline = Theme::info;
    board.outlineWidth = 4;
    MakeRow(board, {22, 0}, 16);
    AddIcon(board, Icons::players, 72, Theme::info);
    Layout& lines = AddColumn(board, "Lines", Spot::Grow(), 0);
    AddLabel(lines, "Title", "MULTIPLAYER", Theme::title.Sized(36));
    AddLabel(lines, "Hint", "Drive in to play online", Theme::caption.Sized(23));
    return sign.Object();
}

}  // namespace

void AddLobbyMarker(const Pose& pose) {
    SceneObject& root = SceneObject::Create("Ostrel_Marker_Multiplayer");
    root.SetPose(pose);
    // The root has no children yet, so this call reaches the object that carries the trigger, but
    // not the glow and the sign.
    Ostrel::SetLayerRecursively(&root, Ostrel_Settings::Instance()->layerOstrelMarker);
    auto& zone = root.Add<SphereCollider>();
    zone.SetRadius(kRadius - 0.7f);  // so that the car is well inside the ring
    zone.SetTrigger(true);
    AddGlow(root);
    ShowOnMinimap(root, MinimapLooks::Marker(Icons::players, Theme::info));
    root.Add<Ostrel_Marker_Multiplayer>().UI = &AddSign(root);
}
