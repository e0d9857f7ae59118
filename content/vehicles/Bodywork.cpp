#include "content/vehicles/Bodywork.h"

#include "engine/storage/Resources.h"
#include "vehicle/Scripts/Others/Motra_AllUnder.h"
#include "vehicle/Scripts/Vehicle/Motra_BodyTilt.h"
#include "vehicle/Scripts/Vehicle/Motra_Caliper.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_DetachablePart.h"
#include "vehicle/Scripts/Vehicle/Motra_Light.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerAttacher.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

using PartType = Motra_DetachablePart::DetachablePartType;

constexpr float kTunedMass = 1350;  // kg

/// Radii are in m around a hit. Depth, shift and wear scale with its strength, which is about 1 for each 20 km/h.
struct Bodywork : Asset {
    float faintestHit = 0.5f;
    float dentRadius = 0.75f, dentDepth = 1;
    float deepestDent = 0.75f;  ///< m; a wheel that has shifted further falls off
    float wheelRadius = 2, wheelShift = 1;
    float panelRadius = 1, panelWear = 1;
    float lampRadius = 0.75f, lampWear = 1;
    float panelsLieFor = 5;  ///< s
    float maxTilt = 7;       ///< degrees, on top of what the suspension gives
    float pitchTilt = 5, rollTilt = 5;

    FIELDS(faintestHit, dentRadius, dentDepth, deepestDent, wheelRadius, wheelShift, panelRadius, panelWear, lampRadius,
           lampWear, panelsLieFor, maxTilt, pitchTilt, rollTilt)
};

struct Hinge {
    PartType type;
    float opening;  ///< degrees
    float lift;     ///< N m by which each m/s of wind opens it
};

const Bodywork& Tuning() { return *Resources::Load<Bodywork>("Bodywork"); }

void AddTilt(const VehicleBuild& build) {
    auto& tilt = build.AddAddon<Motra_BodyTilt>();
    tilt.tiltTargets = {build.model.body};
    tilt.maxTiltAngle = Tuning().maxTilt;
    tilt.forwardTiltMultiplier = Tuning().pitchTilt;
    tilt.sidewaysTiltMultiplier = Tuning().rollTilt;
}

void AddCalipers(const VehicleBuild& build) {
    for (int i = 0; i < std::ssize(build.model.wheels); ++i)
        if (SceneObject* caliper = build.model.wheels[i].caliper)
            caliper->Add<Motra_Caliper>().wheelCollider = &build.WheelAt(i);
}

void AddPanel(SceneObject& holder, const CarModel::Panel& panel, const Hinge& hinge) {
    if (!panel.object) return;
    SceneObject& object = *panel.object;
    object.SetParent(&holder);  // out of the leaning body, which would take its collider away
    auto& box = object.Add<BoxCollider>();
    box.SetCenter(panel.bounds.Center());
    box.SetSize(panel.bounds.Size() * 0.9f);

    auto& part = object.Add<Motra_DetachablePart>();
    part.ApplyDefaults();
    part.partType = hinge.type;
    part.addTorqueAfterLoose = panel.hingeAxis * hinge.lift;
    part.deactiveAfterSeconds = Tuning().panelsLieFor;
    part.COM->SetLocalPosition(panel.bounds.Center());
    part.Rigid()->angularDamping = 2;

    Joint& joint = *part.Joint();
    joint.axis = panel.hingeAxis;
    joint.secondaryAxis = std::abs(panel.hingeAxis.y) > 0.5f ? kForward : kUp;
    joint.restAligned = true;
    joint.SetAllMotions(JointMotion::Locked);
    joint.angularMotion[0] = JointMotion::Limited;
    // A bent catch keeps it ajar, so that it shows at a standstill too.
    joint.lowAngle.x = std::min(hinge.opening / 2, 5.f);
    joint.highAngle.x = hinge.opening;
}

void AddPanels(const VehicleBuild& build) {
    SceneObject& holder = build.root.AddChild("Panels");
    const CarModel& model = build.model;
    AddPanel(holder, model.bonnet, {PartType::Hood, 16, 2.5f});  // any higher, and it blinds the driver
    AddPanel(holder, model.boot, {PartType::Trunk, 35, 1});
    AddPanel(holder, model.doors.left, {PartType::Door, 55, -0.3f});
    AddPanel(holder, model.doors.right, {PartType::Door, 55, -0.3f});
    AddPanel(holder, model.frontBumper, {PartType::Bumper_F, 6, 0});
    AddPanel(holder, model.rearBumper, {PartType::Bumper_R, 6, 0});
}

void AddHitch(const VehicleBuild& build) {
    auto& hitch = build.AddAddon<Motra_TrailerAttacher>();
    hitch.Object().SetLocalPosition(build.model.hitch);
    hitch.ApplyDefaults();
    // It lies ahead of the ball, so that a coupling first touches it when it is on the ball.
    hitch.trigger->SetSize({0.3f, 0.75f, 0.4f});
    hitch.trigger->SetCenter(kForward * 0.23f);
    // Stations and markers are to hear of the hull alone.
    hitch.trigger->excludedLayers = ~LayerMask::Only(hitch.Object().Layer());
}

/// The dials and the steering wheel turn, and would be dented in any direction.
std::vector<Ref<MeshRenderer>> DentableMeshes(const VehicleBuild& build) {
    std::vector<Ref<MeshRenderer>> meshes;
    for (const SceneObject* holder : {build.model.body, build.root.FindChild("Panels")})
        for (const SceneObject* child : holder->Children())
            if (auto* renderer = child->Get<MeshRenderer>(); renderer && child->LocalRotation() == Quat())
                meshes.push_back(renderer);
    return meshes;
}

}  // namespace

void RegisterBodywork() { Resources::AddData<Bodywork>("Bodywork"); }

void AddBodywork(const VehicleBuild& build) {
    AddTilt(build);
    AddCalipers(build);
    AddPanels(build);
    AddHitch(build);
}

void AddDamage(const VehicleBuild& build) {
    auto& damage = build.AddModule<Motra_Damage>();
    damage.saveName = build.root.name;
    damage.automaticInstallation = false;
    damage.meshFilters = DentableMeshes(build);
    damage.parts = AllUnder<Motra_DetachablePart>(build.root);
    damage.wheels = AllUnder<Motra_WheelCollider>(build.root);
    damage.lights = AllUnder<Motra_Light>(build.root);

    const Bodywork& tuning = Tuning();
    // The impulse of a hit grows with the car's own mass, which must not make a heavy car a frail one.
    const float frailty = kTunedMass / build.setup.mass;
    damage.minimumCollisionImpulse = tuning.faintestHit / frailty;
    damage.recalculateNormals = true;
    damage.deformationRadius = tuning.dentRadius;
    damage.deformationMultiplier = tuning.dentDepth * frailty;
    damage.maximumDamage = tuning.deepestDent;
    damage.wheelDamageRadius = tuning.wheelRadius;
    damage.wheelDamageMultiplier = tuning.wheelShift * frailty;
    damage.partDamageRadius = tuning.panelRadius;
    damage.partDamageMultiplier = tuning.panelWear * frailty;
    damage.lightDamageRadius = tuning.lampRadius;
    damage.lightDamageMultiplier = tuning.lampWear * frailty;
}
