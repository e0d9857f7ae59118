/*
 * Builds the target arrow, the health bar and the engine smoke as templates, and fits them to
 * vehicles. RegisterIndicators ties each name to its builder and has to run before
 * AddHealthIndicators, which instantiates the bar and the smoke by name as children of the vehicle
 * and then sets their offsets. AddGameCamera is separate: it works on a camera rig and sets what
 * the camera sees and how strongly it reacts.
 */
#include "content/indicators/Indicators.h"

#include "content/indicators/ArrowLean.h"
#include "content/indicators/HealthBarLook.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/StockMaterials.h"
#include "content/minimap/CityMap.h"
#include "content/ui/Kit.h"
#include "content/vehicles/Effects.h"
#include "content/vehicles/VehicleBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Cameras/Ostrel_Camera.h"
#include "game/Scripts/Cameras/Ostrel_Camera_Enhanced.h"
#include "game/Scripts/Misc/UIComponents/Ostrel_ArrowIndicator.h"
#include "game/Scripts/Misc/UIComponents/Ostrel_HealthBar.h"
#include "game/Scripts/Misc/VFX/Ostrel_EngineSmoke.h"

namespace {

/// A ridged dart, with its shading painted on so that it is as clear by night, on a dark plate.
Shared<Mesh> ArrowMesh() {
    // Only the right half is drawn, at x >= 0; MirrorX makes the left one.
    const Vec3 tip(0, 0, 0.3f), wing(0.21f, 0, -0.22f), notch(0, 0, -0.1f), ridge(0, 0.07f, -0.03f);
    MeshBuilder mesh;
    mesh.color = Theme::accent.Scaled(0.86f);
    mesh.Triangle(ridge, tip, wing);
    mesh.color = Theme::accent.Scaled(0.6f);
    mesh.Triangle(ridge, wing, notch);
    mesh.MirrorX();
    // Faces 0 and 1 are the right half, so starting at 2 brightens only the mirrored left half:
    // its factor of 0.6 becomes 0.75. The two sides then differ as if lit from the left.
    mesh.EditVertices([](MeshBuilder::Vertex& vertex) { vertex.color = vertex.color.Scaled(1.25f); }, 2);
    mesh.color = Theme::onAccent;
    // Added after the mirroring and the recolouring, so that neither touches it. Its top at -0.005
    // stays just below the dart's rim at y = 0, which keeps the two surfaces from coinciding.
    mesh.Extrude({{0, 0.355f}, {0.25f, -0.265f}, {0, -0.125f}, {-0.25f, -0.265f}}, -0.03f, -0.005f);
    return mesh.Build();
}

// The model is a child of its own because ArrowLean overwrites its rotation each late frame,
// starting from the arrow's. Leaning the root itself would add up from frame to frame.
void BuildArrow(SceneObject& root) {
    root.Add<Ostrel_ArrowIndicator>().offset = {0, 1.05f, 5};  // clear of the readouts and toasts above it
    SceneObject& model = root.AddChild("Model");
    model.Add<ArrowLean>();
    MeshRenderer::AddTo(model, ArrowMesh(), StockMaterials::Glow()).castShadows = false;
}

// The look sits on the root and the canvas on a child, so switching the canvas off does not switch
// off the component that has to turn it on again.
void BuildHealthBar(SceneObject& root) {
    auto& look = root.Add<HealthBarLook>();
    look.bar = &root.Add<Ostrel_HealthBar>();
    look.canvas = &Ui::MakeWorldCanvas(root.AddChild("Canvas"), {130, 16});
    look.group = &look.canvas->Object().Add<WidgetGroup>();
    look.group->blocksPointer = false;
    // Hidden until the first late frame has worked out an alpha.
    look.canvas->Object().SetActive(false);

    Image& frame = Ui::AddImage(*look.canvas, "Frame", Spot::Fill(), Theme::glass.WithAlpha(0.8f), Image::kRound);
    Widget& track = Ui::AddBox(frame, "Track", Spot::Fill({3, 3}));
    look.fill = &Ui::AddImage(track, "Fill", Spot::Fill(), Theme::good, Image::kRound);
    // The slider drives the fill inside the track, which is inset by 3 on the frame; HealthBarLook
    // reads its value back for the colour.
    frame.Object().Add<Slider>().fill = &look.fill->GetWidget();
}

void BuildEngineSmoke(SceneObject& root) {
    ParticleEmitter& puffs = AddPuffs(root, Color::Hex(0xcfd1d6, 0.7f));
    puffs.endTint = {0.1f, 0.1f, 0.1f, 0};
    puffs.direction = kUp;
    puffs.radius = 0.22f;
    puffs.startSpeed = 1.5f;
    puffs.gravity = -0.33f;
    puffs.inheritVelocity = 0.75f;
    puffs.startSize = 0.65f;
    puffs.growth = 2.8f;
    puffs.lifetime = 1.5f;
    // Leaves headroom: 36 puffs a second, each living 1.5 s, would be 54 at once.
    puffs.maxParticles = 60;

    auto& smoke = root.Add<Ostrel_EngineSmoke>();
    smoke.minimumEmission = 0;
    smoke.maximumEmission = 36;
    // Comes last, so that it finds the emission limits already set.
    smoke.ApplyDefaults();
}

// The name must be registered under "Indicators/", and T must sit on the template's root, since
// both results are dereferenced at once.
template <class T>
T& AddIndicator(SceneObject& vehicle, const std::string& name) {
    return *Resources::Load<Template>("Indicators/" + name)->Instantiate({.parent = &vehicle}).Get<T>();
}

}  // namespace

void RegisterIndicators() {
    Template::Register("Indicators/Arrow", BuildArrow);
    Template::Register("Indicators/HealthBar", BuildHealthBar);
    Template::Register("Indicators/EngineSmoke", BuildEngineSmoke);
}

void AddHealthIndicators(const VehicleBuild& build) {
    const CarModel& model = build.model;
    // The bar floats 0.45 above the highest point of the model: a roof at 1.4 puts it at 1.85.
    AddIndicator<Ostrel_HealthBar>(build.root, "HealthBar").positionOffset = kUp * (model.bounds.max.y + 0.45f);
    // The model needs at least one wheel, and the first in the list has to be a front one, as it
    // places the smoke: a radius of 0.33 gives a height of about 0.92.
    const CarModel::Wheel& front = model.wheels.front();
    AddIndicator<Ostrel_EngineSmoke>(build.root, "EngineSmoke").positionOffset = {0, 2.8f * front.radius,
                                                                                  front.position.z + 0.15f};
}

void AddGameCamera(SceneObject& rig) {
    // The rig must already have a camera below it. Leaving out the map's layer keeps what is drawn
    // for the map out of the driving view.
    rig.GetInChildren<Camera>()->cullingMask = LayerMask::All().Without(CityMap::Layer());
    rig.Add<Ostrel_Camera>();

    auto& effects = rig.Add<Ostrel_Camera_Enhanced>();
    // For a car of well over a tonne: from a nudge at walking pace to a wall at 45 km/h.
    effects.collisionThreshold = 1200;
    // As an impulse on 1300 kg this is a change of speed of 12.3 m/s, or about 44 km/h.
    effects.collisionMaxImpulse = 16000;
    effects.landingShakeIntensity = 1.2f;
    // The rig already widens its view and sways with speed.
    effects.extremeSpeedThreshold = 120;
    effects.extremeSpeedFOVBoost = 9;
    effects.extremeSpeedShakeAmount = 0.15f;
    effects.driftDistanceBoost = 0.7f;
    effects.driftTiltBoost = 2;
    effects.driftFOVBoost = 5;
    effects.missionCompleteFOVPull = 7;
}
