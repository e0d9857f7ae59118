#include "content/traffic/TrafficCar.h"

#include "content/cars/CarModel.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Once.h"
#include "content/kit/Palette.h"
#include "content/kit/TexturePainter.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "online/client/NetView.h"
#include "traffic/Data/Flox_Settings.h"
#include "traffic/Scripts/Flox.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_CarControllerNetSync.h"

namespace {

using Car = Flox_CarController;

constexpr float kStockMass = 1350;            // kg, which the stock springs suit
constexpr float kStockWheelRadius = 0.33f;    // m, which the stock gears suit
constexpr float kCentreOfMassHeight = 0.45f;  // m above the road
constexpr float kRayHeight = 0.6f;            // m: below the lowest car's boot
/// m from the middle. A miss of this ray calls the road free, so it must not slip past a narrower car ahead.
constexpr float kRightRay = 0.45f;
constexpr Color kBrakeGlow{3.2f, 0.1f, 0.06f}, kIndicatorGlow{3, 1.3f, 0.1f};

/// The model hangs below the root, which the spawner puts at the height of the waypoints, and is centred on it.
CarModel AddModel(SceneObject& root, const std::string& name) {
    SceneObject& holder = root.AddChild("Model");
    const CarModel model = BuildCarModel(holder, name);
    holder.SetLocalPosition({0, -Flox::kWaypointHeight, -model.bounds.Center().z});
    holder.Add<MeshCollider>().SetHull(model.hull);
    return model;
}

void AddChassis(Car& car, const CarModel& model, const TrafficPlan::Car& plan) {
    model.contactShadow->SetEnabled(false);  // it is wider than the car, and must not be measured
    car.SetUp();
    model.contactShadow->SetEnabled(true);
    car.bounds.right = model.bounds.max.x;  // without the mirrors
    car.bounds.left = model.bounds.min.x;
    car.Rigid()->mass = plan.mass;
    car.COM->SetPosition(model.body->ToWorld(kUp * kCentreOfMassHeight));

    for (const CarModel::Wheel& wheel : model.wheels) {
        const bool front = wheel.position.z > 0;
        car.wheels.push_back({.wheelModel = wheel.object, .isTraction = true, .isSteering = front, .isBraking = true});
    }
    Flox::CreateWheelColliders(car);
    for (const Car::Wheel& entry : car.wheels) {
        Wheel& wheel = *entry.wheelCollider;
        wheel.spring *= plan.mass / kStockMass;
        wheel.damper *= plan.mass / kStockMass;
        wheel.forceHeight = 0.3f;  // a car that dived under braking would take the road for an obstacle
        wheel.Object().SetPosition(wheel.Object().Position() + kUp * wheel.suspensionDistance / 2.f);
    }
}

void TuneDriving(Car& car, const TrafficPlan::Car& plan) {
    const TrafficPlan::Driver& driver = TrafficPlan::Get().driver;
    car.vehicleType = plan.type;
    car.engineTorque = plan.engineTorque / 2;  // each of the four wheels gets all of it
    car.brakeTorque = plan.brakeTorque;
    car.differentialRatio *= car.wheels[0].wheelCollider->radius / kStockWheelRadius;
    car.gearShiftUpRPM = 3800;
    car.gearShiftDownRPM = 2000;
    car.GenerateTorqueCurve();

    car.lookAhead = plan.lookAhead;
    car.raycastDistance = driver.rayLength;
    car.raycastDistanceRate = driver.rayGrowth;
    car.raycastOrigin = {kRightRay - 0.85f * car.bounds.right, kRayHeight - Flox::kWaypointHeight, 0};
    for (const std::string& layer : driver.unseenLayers)
        car.raycastLayermask = car.raycastLayermask.Without(Layers::Define(layer));
    car.canCrash = car.canTakeover = car.checkUpsideDown = true;
    car.timeNeededToTakeover = driver.patience;
    car.disableAfterCrash = driver.secondsAsWreck;
    car.distanceForLOD = driver.detailDistance;
    car.spawnPositionOffset = {};
}

/// The light is disabled: it lights nothing, and only carries the glow of the lens.
void AddLamp(Car& car, SceneObject& object, Car::LightType type, Color color, MeshRenderer* lens) {
    Light& light = object.Add<Light>();
    light.color = color;
    light.intensity = 0;
    light.SetEnabled(false);
    car.lights.push_back({.light = &light, .lightType = type, .meshRenderer = lens});
}

void AddLens(Car& car, const CarModel& model, const CarModel::Lamp& lamp, Car::LightType type, Color color,
             float flareSize = 0) {
    if (!lamp.renderer) return;
    SceneObject& object = model.body->AddChild("Glow", lamp.position, FromEuler(0, lamp.position.z > 0 ? 0 : 180, 0));
    AddLamp(car, object, type, color, lamp.renderer);
    if (flareSize == 0) return;
    LensFlare& flare = object.Add<LensFlare>();
    flare.intensity = 0;
    flare.size = flareSize;
    car.lights.back().flareIntensity = 3;
}

Shared<Material> LightPatchMaterial() {
    TexturePainter painter(32, 64);
    painter.Paint([](Vec2 uv) {
        const float across = std::abs(uv.x - 0.5f) / Lerp(0.18f, 0.5f, uv.y);
        return Colors::white.Scaled(0.62f * Ease(1.6f * (1 - across)) * Ease(uv.y * 8) * Ease(1.3f * (1 - uv.y)));
    });
    auto material = Material::Make(Colors::black);
    material->emissionTexture = painter.Build(Texture::Edge::Clamp);
    material->blend = Material::Blend::Additive;
    material->unlit = true;
    material->depthOffset = 4;
    return material;
}

/// Only a few real lights are drawn, so a glow on the road stands for the beam.
MeshRenderer& AddLightPatch(const CarModel& model) {
    constexpr float kHalfWidth = 3.2f, kLength = 11;
    const Shared<Mesh>& quad = Once([] {
        MeshBuilder mesh;
        mesh.Quad({-kHalfWidth, 0, 0}, {-kHalfWidth, 0, kLength}, {kHalfWidth, 0, kLength}, {kHalfWidth, 0, 0}, {0, 0},
                  {1, 1});
        return mesh.Build();
    });
    // Tilted up a little, so that it stays out of the road when the car dips.
    SceneObject& object = model.body->AddChild("Light patch", {0, 0.06f, model.bounds.max.z}, FromEuler(-0.5f, 0, 0));
    MeshRenderer& patch = MeshRenderer::AddTo(object, quad, Once([] { return LightPatchMaterial(); }));
    patch.castShadows = false;
    patch.drawDistance = 120;
    return patch;
}

void AddLights(Car& car, const CarModel& model) {
    using enum Car::LightType;
    for (const CarModel::Lamp& lamp : {model.headLamps.left, model.headLamps.right})
        AddLens(car, model, lamp, Headlight, Palette::lampLight.Scaled(2.2f), 1);
    for (const CarModel::Lamp& lamp : {model.tailLamps.left, model.tailLamps.right})
        AddLens(car, model, lamp, Brake, kBrakeGlow, 0.35f);
    for (const auto& pair : {model.frontIndicators, model.rearIndicators}) {
        AddLens(car, model, pair.left, Indicator_L, kIndicatorGlow);
        AddLens(car, model, pair.right, Indicator_R, kIndicatorGlow);
    }

    MeshRenderer& patch = AddLightPatch(model);
    AddLamp(car, patch.Object(), Headlight, Palette::lampLight, &patch);
}

void AddSounds(Car& car, bool heavy) {
    const std::string engine = heavy ? "Sounds/TrafficHeavy" : "Sounds/TrafficLight";
    car.engineSoundOn = Resources::Load<SoundClip>(engine + "On");
    car.engineSoundOff = Resources::Load<SoundClip>(engine + "Off");
    car.horn = Resources::Load<SoundClip>(heavy ? "Sounds/HornHeavy" : "Sounds/Horn");
    car.maxAudioPitch = 1.7f;
}

void SetLayers(Car& car) {
    const Shared<Flox_Settings> settings = Flox_Settings::Instance();
    const int layer = Layers::Define(settings->trafficVehiclesLayer);
    settings->layerChildren ? car.Object().SetLayerWithChildren(layer) : car.Object().SetLayer(layer);
    for (const Car::Wheel& wheel : car.wheels)
        wheel.wheelCollider->Object().SetLayer(Layers::Named("Motra_WheelCollider"));
}

}  // namespace

void BuildTrafficCar(SceneObject& root, const TrafficPlan::Car& plan) {
    const CarModel model = AddModel(root, plan.model);
    Car& car = root.Add<Car>();
    AddChassis(car, model, plan);
    TuneDriving(car, plan);
    AddLights(car, model);
    AddSounds(car, plan.heavy);
    if (plan.repainted) car.paints.push_back({model.shell});
    SetLayers(car);
    root.Add<NetView>();
    root.Add<Flox_CarControllerNetSync>();
    root.SetActive(false);
}
