/*
 * Adds what a driving vehicle carries besides its chassis: exhausts, particles, wheel blur,
 * dashboard, nitrous, fuel tank and recorder. Sizes and places come from the model, limits and
 * strengths from the setup. A car driven by the computer goes without the cabin light and the
 * recorder.
 */
#include "content/vehicles/Equipment.h"

#include "content/vehicles/VehicleBuilder.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Vehicle/Motra_Exhausts.h"
#include "vehicle/Scripts/Vehicle/Motra_FuelTank.h"
#include "vehicle/Scripts/Vehicle/Motra_Nos.h"
#include "vehicle/Scripts/Vehicle/Motra_Particles.h"
#include "vehicle/Scripts/Vehicle/Motra_Recorder.h"
#include "vehicle/Scripts/Vehicle/Motra_Visual_Dashboard.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelBlur.h"

namespace {

void AddExhausts(const VehicleBuild& build) {
    SceneObject& holder = build.AddAddon<Motra_Exhausts>().Object();
    // A model without exhaust mouths gets the holder but no pipes.
    for (Vec3 mouth : build.model.exhausts) {
        SceneObject& pipe = build.car.MotraSettings().exhaustGas->Instantiate({.parent = &holder});
        // Turned about, because the exhaust's particles and its glow go forwards from the pipe and
        // have to leave at the back.
        pipe.SetLocalPose({mouth, FromEuler(0, 180, 0)});
        pipe.Get<Motra_Exhaust>()->flameOnCutOff = build.setup.backfires;
    }
}

void AddWheelBlur(const VehicleBuild& build) {
    constexpr float kClearance = 0.006f;  // m
    const CarModel::Wheel& wheel = build.model.wheels.front();
    auto& blur = build.AddAddon<Motra_WheelBlur>();
    // Half the width reaches the tyre's side, and the clearance keeps the disc from flickering
    // against it. A wheel 0.24 wide gives 0.126. The front wheel's size serves for all.
    blur.offset = kRight * (wheel.width / 2 + kClearance);
    blur.scale = wheel.radius / kModelWheelRadius;
}

void AddCabin(const VehicleBuild& build) {
    constexpr float kNeedleSweep = 270, kHeadroom = 1.1f;
    const CarModel& model = build.model;
    auto& cabin = build.AddAddon<Motra_Visual_Dashboard>();
    cabin.steeringWheel = model.steeringWheel;
    cabin.rPMDial.dial = model.revNeedle;
    // Degrees for each rpm, so maxRpm must not be zero. With 7000 that is 270 / 7700, and the
    // needle stands at about 245 degrees at the limit, with the headroom still to go. The speed
    // dial works alike.
    cabin.rPMDial.multiplier = kNeedleSweep / (build.setup.engine.maxRpm * kHeadroom);
    cabin.speedDial.dial = model.speedNeedle;
    cabin.speedDial.multiplier = kNeedleSweep / (build.setup.engine.topSpeed * kHeadroom);
    // The needles and steering wheel are set up for all cars; only the light below is left out.
    if (build.IsComputerDriven()) return;

    auto& glow = cabin.Object().AddChild("CabinLight", model.driverCamera + Vec3(0, -0.2f, 0.15f)).Add<Light>();
    glow.color = Color::Hex(0xffd9a8);
    // Starts dark; the 0.6 given to the dashboard below is kept apart from the light's own
    // intensity.
    glow.intensity = 0;
    glow.range = 0.7f;
    cabin.interiorLights = {{&glow, 0.6f, Light::Importance::Low}};
}

}  // namespace

void AddEffects(const VehicleBuild& build) {
    AddExhausts(build);
    build.AddModule<Motra_Particles>().ApplyDefaults();
    AddWheelBlur(build);
    AddCabin(build);
}

void AddEquipment(const VehicleBuild& build) {
    // The setup's boost is a factor on torque, so 1 would add nothing.
    build.AddAddon<Motra_Nos>().torqueMultiplier = build.setup.nitrousBoost;
    // Nobody fills up a computer-driven car, however long a room lasts.
    build.AddAddon<Motra_FuelTank>().stopEngine = !build.IsComputerDriven();
    // Only a car that a person drives is recorded.
    if (!build.IsComputerDriven()) build.AddAddon<Motra_Recorder>().ApplyDefaults();
}
