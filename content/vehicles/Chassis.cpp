/*
 * Turns a model and its setup figures into a vehicle that drives: a rigid body with a hull, two
 * axles with wheels, a chain from engine to wheels, controls, aerodynamics and camera anchors. The
 * steps share the VehicleBuild, which holds the root, the model, the setup and the car, and add
 * their modules through it. AddAxles must run before AddDrivetrain, which looks up the front and
 * rear axles to connect them. Torque passes from part to part through output events that
 * AddDrivetrain binds.
 */
#include "content/vehicles/Chassis.h"

#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Vehicle/Motra_AeroDynamics.h"
#include "vehicle/Scripts/Vehicle/Motra_Axles.h"
#include "vehicle/Scripts/Vehicle/Motra_Clutch.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Exterior_Cameras.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

using Drive = VehicleSetup::Drive;

const Motra_Settings& Settings() { return Motra_GenericComponent::MotraSettings(); }

// Takes the springs from the axle's setup, the travel and roll centre from the whole vehicle's,
// and the sizes from the model.
void FitWheel(const VehicleBuild& build, Motra_WheelCollider& wheel, const CarModel::Wheel& model,
              const VehicleSetup::Axle& setup) {
    Wheel& physical = *wheel.WheelCollider();
    physical.suspensionDistance = build.setup.suspensionTravel;
    physical.forceHeight = build.setup.rollCenter;
    physical.spring = setup.spring;
    physical.damper = setup.damper;
    // This has to come before the position and radius are set below, since both replace what it
    // measures. Only the height that it finds is kept.
    wheel.AlignWheel();
    // Measuring gives the middle of tyre and rim together, and the size of a polygon.
    wheel.Object().SetLocalPosition({model.position.x, wheel.Object().LocalPosition().y, model.position.z});
    physical.radius = model.radius;
    wheel.width = model.width;
    wheel.wheelbase = build.model.wheelbase;
    wheel.trackWidth = build.model.track;
    // With less, the drift preset feels like ice.
    wheel.minSidewaysStiffnessForDrift = 0.75f;
    wheel.minForwardStiffnessForDrift = 0.95f;
}

// The model lists its wheels left before right, so an axle uses firstWheel and the one after it: 0
// and 1 in front, 2 and 3 behind.
void FitAxle(const VehicleBuild& build, Motra_Axle& axle, int firstWheel, const VehicleSetup::Axle& setup) {
    const CarModel::Wheel &left = build.model.wheels[firstWheel], &right = build.model.wheels[firstWheel + 1];
    axle.leftWheelModel = left.object;
    axle.rightWheelModel = right.object;
    // The wheel models must be assigned by now, and the two colliders that FitWheel needs are
    // there only afterwards.
    axle.CreateWheels();
    FitWheel(build, *axle.leftWheelCollider, left, setup);
    FitWheel(build, *axle.rightWheelCollider, right, setup);

    axle.antirollForce = setup.antiRoll;
    axle.powerMultiplier = setup.powerMultiplier;
    // The setup gives a torque but the axle wants a factor on its own maximum, which must not be
    // zero. With a maximum of 2000, a setup of 3000 gives 1.5.
    axle.brakeMultiplier = setup.brakeTorque / axle.maxBrakeTorque;
    axle.handbrakeMultiplier = build.setup.handbrakeTorque / axle.maxBrakeTorque;
    axle.maxSteerAngle = build.setup.steeringLock;
    axle.steerSpeed = build.setup.steeringSpeed;
}

Motra_Engine& AddEngine(const VehicleBuild& build) {
    const VehicleSetup::Engine& setup = build.setup.engine;
    auto& engine = build.AddModule<Motra_Engine>();
    engine.maximumTorqueAsNM = setup.torque;
    engine.minEngineRPM = setup.idleRpm;
    engine.peakRPM = setup.peakRpm;
    engine.maxEngineRPM = setup.maxRpm;
    engine.maximumSpeed = setup.topSpeed;
    engine.engineAccelerationRate = setup.response;
    engine.engineCouplingToWheelsRate = setup.coupling;
    engine.turboCharged = setup.turbo;
    return engine;
}

Motra_Gearbox& AddGearbox(const VehicleBuild& build) {
    const VehicleSetup::Transmission& setup = build.setup.transmission;
    auto& gearbox = build.AddModule<Motra_Gearbox>();
    // A setup without ratios keeps those that the gearbox starts with.
    if (!setup.ratios.empty()) gearbox.gearRatios = setup.ratios;
    gearbox.shiftUpRPM = setup.shiftUpRpm;
    gearbox.shiftDownRPM = setup.shiftDownRpm;
    gearbox.shiftingTime = setup.shiftTime;
    return gearbox;
}

// Makes the axle a driven one and adds a listener to the gearbox's output. Each call makes its own
// differential, so two axles can hang on one gearbox.
void AddDifferential(const VehicleBuild& build, Motra_Gearbox& gearbox, Motra_Axle& axle) {
    auto& differential = build.AddModule<Motra_Differential>();
    differential.connectedAxle = &axle;
    axle.isPower = true;
    gearbox.outputEvent.Bind(&differential, &Motra_Differential::ReceiveOutput);
}

}  // namespace

void AddBody(const VehicleBuild& build) {
    Body& body = build.root.Add<Body>();
    body.mass = build.setup.mass;
    body.linearDamping = build.setup.drag;
    body.maxAngularSpeed = Settings().maxAngularVelocity;
    body.centerOfMass = build.setup.centerOfMass;
    // Slower to roll than a real car, or a blow on the door at town speed would overturn it.
    const float yawRadius = build.setup.yawRadius, rollRadius = 0.45f * build.model.bounds.Size().x;
    // Inertia is mass times radius squared about each axis, and pitch shares the yaw radius. For a
    // mass of 1500, a yaw radius of 1.3 gives 2535 for pitch and yaw, while a body 1.8 wide has a
    // roll radius of 0.81 and gets about 984.
    body.inertia = body.mass * Vec3(Square(yawRadius), Square(yawRadius), Square(rollRadius));

    auto& hull = build.root.AddChild("Collider").Add<MeshCollider>();
    hull.SetHull(build.model.hull);
    hull.material = Settings().vehicleColliderMaterial;
    // Runs after the hull is added so that the hull gets the layer too. Children added later are
    // not reached by this call.
    if (Settings().setLayers) build.root.SetLayerWithChildren(Layers::Named(Settings().MotraLayer));
}

void AddAxles(const VehicleBuild& build) {
    auto& axles = build.AddModule<Motra_Axles>();
    axles.CreateAxles();
    FitAxle(build, *axles.Axles()[0], 0, build.setup.front);
    FitAxle(build, *axles.Axles()[1], 2, build.setup.rear);
}

// Builds the chain from the engine outwards, since binding an event needs the parts at both ends:
// engine to clutch, clutch to gearbox, gearbox to one or two differentials.
void AddDrivetrain(const VehicleBuild& build) {
    Motra_Engine& engine = AddEngine(build);
    auto& clutch = build.AddModule<Motra_Clutch>();
    clutch.clutchInertia = build.setup.transmission.clutchInertia;
    Motra_Gearbox& gearbox = AddGearbox(build);
    engine.outputEvent.Bind(&clutch, &Motra_Clutch::ReceiveOutput);
    clutch.outputEvent.Bind(&gearbox, &Motra_Gearbox::ReceiveOutput);
    // Each test rules out only the opposite drive. A setup that is neither Front nor Rear passes
    // both and gets two differentials.
    if (build.setup.drive != Drive::Rear) AddDifferential(build, gearbox, *build.car.FrontAxle());
    if (build.setup.drive != Drive::Front) AddDifferential(build, gearbox, *build.car.RearAxle());
    // Left until last, when the top speed, the gear ratios and the driven axles are all set.
    engine.UpdateMaximumSpeed();
}

void AddControls(const VehicleBuild& build) {
    build.AddModule<Motra_Input>().ApplyDefaults();
    auto& aids = build.AddModule<Motra_Stability>();
    aids.steerHelperStrength = build.setup.steeringHelp;
    // Easing a brake rather than letting it go keeps the tyre near its best grip.
    aids.ABSIntensity = 0.6f;
}

void AddAerodynamics(const VehicleBuild& build) {
    auto& aero = build.AddModule<Motra_AeroDynamics>();
    aero.downForce = build.setup.downforce;
    aero.wheelResistance = build.setup.rollingResistance;
    aero.autoReset = Settings().autoReset;
    // AddBody gives the body this same centre of mass, so the two have to change together.
    aero.COM().SetLocalPosition(build.setup.centerOfMass);
}

// Both anchors are children of one holder, and the model's positions are taken in that holder's
// space.
void AddCameraAnchors(const VehicleBuild& build) {
    SceneObject& holder = build.AddAddon<Motra_Exterior_Cameras>().Object();
    Settings().MotraHoodCamera->Instantiate({.parent = &holder}).SetLocalPosition(build.model.hoodCamera);
    Settings().MotraWheelCamera->Instantiate({.parent = &holder}).SetLocalPosition(build.model.wheelCamera);
}
