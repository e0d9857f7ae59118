/*
 * Turns a trailer model into a body that can be parked and towed, with lamps, a hull to collide
 * with, a leg to stand on and sprung wheels, tied together by a controller on the root. The model
 * is built first, since the other parts take their positions from it. Later steps depend on order
 * too, for the layers and for the controller's defaults.
 */
#include "content/vehicles/Trailer.h"

#include "content/cars/CarModel.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/kit/StockMaterials.h"
#include "content/vehicles/Lights.h"
#include "engine/physics/Wheel.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerAttacher.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerController.h"

namespace {

constexpr float kMass = 380;                  // kg; the smallest car still pulls it
constexpr Vec3 kCenterOfMass{0, 0.5f, 0.3f};  // ahead of the axle, or it would sway
constexpr float kTravel = 0.16f;              // m

const Motra_Settings& Settings() { return Motra_GenericComponent::MotraSettings(); }

Motra_TrailerController::TrailerWheel AddWheel(SceneObject& root, const CarModel::Wheel& model) {
    // The mount is 0.08 m, half the travel, above the modelled wheel, which leaves the wheel room
    // to move both ways from its modelled place.
    SceneObject& mount = root.AddChild("Mount" + model.object->name, model.position + kUp * (kTravel / 2));
    mount.SetLayer(Layers::Named(Settings().MotraWheelColliderLayer));
    auto& wheel = mount.Add<Wheel>();
    wheel.radius = model.radius;
    wheel.suspensionDistance = kTravel;
    // At 22000 N/m, a wheel that bears half of the 380 kg gives by about 0.085 m, close to half
    // the travel.
    wheel.spring = 22000;
    wheel.damper = 2000;
    wheel.forceHeight = 0.3f;
    wheel.brakeTorque = 500;  // parked, until it is first towed
    return {.wheelCollider = &wheel, .wheelModel = model.object};
}

// The coupling gives only the place on the ground, as its height is dropped: with a coupling at z
// = 2, the leg stands at z = 1.55.
SceneObject& AddLeg(SceneObject& root, Vec3 coupling) {
    SceneObject& leg = root.AddChild("Leg", Flat(coupling) - kForward * 0.45f);
    MeshBuilder builder;
    builder.color = Palette::steel;
    builder.Cylinder({}, kUp * 0.7f, 0.03f, 6);
    builder.Box({0.06f, 0.7f, 0}, {0.16f, 0.02f, 0.02f});
    builder.color = Palette::darkSteel;
    builder.Cylinder({}, kUp * 0.03f, 0.1f, 8);
    MeshRenderer::AddTo(leg, builder.Build(), StockMaterials::Satin());
    auto& foot = leg.Add<BoxCollider>();
    // With its centre at 0.2 m, a box 0.4 m high reaches down exactly to the ground.
    foot.SetSize({0.15f, 0.4f, 0.15f});
    foot.SetCenter(kUp * 0.2f);
    return leg;
}

void AddLamps(SceneObject& holder, const CarModel& model) {
    using enum Motra_Light::LightType;
    AddLamp(holder, Brakelight, model.tailLamps.left);
    AddLamp(holder, Brakelight, model.tailLamps.right);
    AddLamp(holder, IndicatorLeftLight, model.rearIndicators.left);
    AddLamp(holder, IndicatorRightLight, model.rearIndicators.right);
}

}  // namespace

void BuildTrailer(SceneObject& root) {
    const CarModel model = BuildTrailerModel(root);
    AddLamps(root.AddChild("Lights"), model);
    auto& hull = root.AddChild("Collider").Add<MeshCollider>();
    hull.SetHull(model.hull);
    hull.material = Settings().vehicleColliderMaterial;

    auto& trailer = root.Add<Motra_TrailerController>();
    trailer.legs = &AddLeg(root, model.hitch);
    // The hull and the leg must exist by now to take this layer. The wheels come after it, because
    // their mounts have a layer of their own that this call would replace.
    root.SetLayerWithChildren(Layers::Named(Settings().MotraLayer));
    for (const CarModel::Wheel& wheel : model.wheels) trailer.trailerWheels.push_back(AddWheel(root, wheel));

    // The defaults go in before the trailer's own numbers, so that they cannot overwrite them.
    trailer.ApplyDefaults();
    trailer.Rigid().mass = kMass;
    trailer.COM->SetLocalPosition(kCenterOfMass);
    trailer.attacher->Object().SetLocalPosition(model.hitch);
    trailer.Joint().anchor = Flat(model.hitch);  // a vehicle holds it at the height of its own origin
    trailer.maxAngle = 70;
    trailer.manualSetCameraDistanceAndHeight = true;
    trailer.TPSDistance = 13;
    trailer.TPSHeight = 4.4f;  // to see the car over its roof
}
