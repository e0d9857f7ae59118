/*
 * Builds the two pads and the customization screens they lead to. AddPad makes a trigger with a
 * visible marker, and AddScreen fills a parent with the parts bar and buttons, switches it off and
 * returns the "Done" button for the caller to bind. The station's screen is a box within the
 * dashboard, while the showroom has its own canvas and camera and hides the dashboard meanwhile.
 * The dashboard must carry a Motra_UIManager, and the driving camera must already be in the scene.
 */
#include "content/demo/Demo.h"
#include "content/garage/PartsBar.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/StockMaterials.h"
#include "content/ui/ShownWhile.h"
#include "engine/audio/SoundListener.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostVolume.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Demo/Motra_CustomizationDemo.h"
#include "vehicle/Scripts/Demo/Motra_CustomizationStation.h"
#include "vehicle/Scripts/Demo/Motra_CustomizationTrigger.h"
#include "vehicle/Scripts/UI/Motra_UI_DeleteCustomization.h"
#include "vehicle/Scripts/UI/Motra_UI_MobileDrag.h"

using namespace Ui;

namespace {

constexpr float kPadRadius = 3.5f;  // m
constexpr Vec3 kStation{-4.5f, 0, 24}, kShowroom{4.5f, 0, 24};

/// A trigger; its child "Marker" is a glowing ring under a sign.
SceneObject& AddPad(const std::string& name, Vec3 position, Color color) {
    SceneObject& pad = SceneObject::Create(name);
    pad.SetPosition(position);
    BoxCollider& volume = pad.Add<BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSize(Vec3(kPadRadius));

    // The ring and the sign hang under one child so that they can be switched together, apart from
    // the trigger. AddShowroom looks this child up by its name.
    SceneObject& marker = pad.AddChild("Marker");
    MeshBuilder ring;
    ring.color = color;
    // Two points at the same height give a flat band, from 3.1 to 3.5 out from the middle. It lies
    // 0.02 up so that it does not share a plane with the ground and flicker.
    ring.Lathe({{kPadRadius, 0.02f}, {kPadRadius - 0.4f, 0.02f}}, 40);
    MeshRenderer::AddTo(marker, ring.Build(), StockMaterials::Glow()).castShadows = false;
    Canvas& sign = MakeWorldCanvas(marker.AddChild("Sign", kUp * 4.f), {300, 70}, 0.02f);
    AddLabel(AddPanel(sign, "Board", Spot::Fill()), "Name", name, Theme::title.In(color));
    return pad;
}

/// Gives the button that is to close it.
Button& AddScreen(Parent screen) {
    AddPartsBar(screen, Pricing::Free);
    Layout& row = AddRow(screen, "Buttons", Spot::At(Anchor::TopRight, Vec2(Theme::kMargin)));
    Button& reset = AddButton(row, "Remove all", {.look = Look::Glass, .icon = Icons::restore});
    // The component that does the removing is added to the button's own object, so it lives
    // exactly as long as the button.
    reset.onClick.Bind(&reset.Object().Add<Motra_UI_DeleteCustomization>(), &Motra_UI_DeleteCustomization::OnClick);
    screen.object.SetActive(false);
    // Left unbound because the two screens close differently: the station just switches its box
    // off, while the showroom has to go through DisableCustomization.
    return AddButton(row, "Done", {.look = Look::Primary, .icon = Icons::check});
}

void AddStation(Motra_UIManager& hud) {
    AddPad("Station", kStation, Theme::info).Add<Motra_CustomizationStation>();
    // Stored before AddScreen, since the next line reaches the box through this field.
    hud.customization = &AddBox(hud, "Customization").Object();
    AddScreen(*hud.customization).onClick.Bind(hud.customization.Get(), &SceneObject::SetActive, false);
}

Motra_ShowroomCamera& AddShowroomCamera(SceneObject& pad) {
    SceneObject& eye = pad.AddChild("Camera", {-6, 2, -6});
    // Switched off before the camera and the listener are added, so that they do not compete with
    // those used for driving.
    eye.SetActive(false);
    eye.Add<Camera>().fieldOfView = 36;
    eye.Add<PostVolume>();
    eye.Add<SoundListener>();
    auto& camera = eye.Add<Motra_ShowroomCamera>();
    camera.target = &pad;
    camera.orbitX = 130;
    camera.orbitY = 16;
    return camera;
}

void AddShowroom(SceneObject& dashboard) {
    SceneObject& pad = AddPad("Showroom", kShowroom, Theme::accent);
    pad.Add<Motra_CustomizationTrigger>().trigger = pad.FindChild("Marker");
    auto& showroom = pad.Add<Motra_CustomizationDemo>();
    showroom.location = &pad;
    // Looks for the driving camera in the scene, so the player's camera must have been added
    // before the pads.
    showroom.MotraCamera = Scenes::Find<Motra_Camera>();
    showroom.showroomCamera = &AddShowroomCamera(pad);

    Canvas& canvas = AddCanvas("Modification");
    showroom.modificationCanvas = &canvas.Object();
    AddBox(canvas, "Drag").Object().Add<Motra_UI_MobileDrag>();
    AddScreen(canvas).onClick.Bind(&showroom, &Motra_CustomizationDemo::DisableCustomization);
    dashboard.SetParent(&SceneObject::Create("Driving screens"));
    // The dashboard shows exactly while the showroom's canvas is off, so nothing else has to
    // switch it back. The lambda refers to the canvas itself and not to a local of this function,
    // so it stays valid for as long as the canvas exists.
    ShownWhile::Set(dashboard, [&canvas] { return !canvas.Object().IsActiveSelf(); });
}

}  // namespace

void Demo::AddCustomizationPads(SceneObject& dashboard) {
    // The station's box goes into the dashboard, so it is hidden too while the showroom is open.
    AddStation(*dashboard.Get<Motra_UIManager>());
    AddShowroom(dashboard);
}
