/*
 * Copies the state of the player's vehicle into text labels once a frame. OnFrame fetches the
 * active vehicle from the scene manager and hands it to four Show methods, which read from the
 * vehicle and write to labels. Their texts go through the two Write helpers, which skip a missing
 * label, so no caller has to test for one. While there is no active vehicle nothing is written,
 * and the labels keep their last text.
 */
#include "vehicle/Scripts/Demo/Motra_Telemetry.h"

#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/UI/Motra_UIManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr size_t kMostWheels = 4;

void Write(Label* label, std::string_view name, std::string_view value) {
    if (label) label->SetText(fmt::format("{}: {}", name, value));
}

// Zero decimals suit large values such as RPM. Slips and pedal inputs pass 2, because a throttle
// of 0.4 would otherwise lose its fraction.
void Write(Label* label, std::string_view name, float value, int decimals = 0) {
    Write(label, name, Text::Fixed(value, decimals));
}

}  // namespace

void Motra_Telemetry::WheelInfo::Show(Motra_WheelCollider& wheel) const {
    const Wheel* physical = wheel.WheelCollider();
    // Without a physical wheel the labels of this entry stay as they were.
    if (!physical) return;
    Write(wheelName, "Name", physical->Object().name);
    Write(RPM_Wheel, "RPM", physical->Rpm());
    Write(Torque_Wheel, "Torque", physical->motorTorque);
    Write(Brake_Wheel, "Brake", physical->brakeTorque);
    Write(Force_Wheel, "Force", wheel.bumpForce);
    Write(Angle_Wheel, "Angle", physical->steerAngle);
    Write(Sideways_Wheel, "Slip_Sd", wheel.SidewaysSlip(), 2);
    Write(Forward_Wheel, "Slip_Fwd", wheel.ForwardSlip(), 2);
    // With no collider in the last hit the label keeps its old text. With a collider but no ground
    // contact the name is blanked, so a ground that was left behind is not shown.
    if (const Collider* ground = wheel.wheelHit.collider)
        Write(GroundHit_Wheel, "Hit", wheel.isGrounded ? ground->Object().name : "");
}

void Motra_Telemetry::OnFrame() {
    // Fetched anew in each frame, so a change of vehicle shows at once and a value set by hand
    // does not last.
    carController = MotraSceneManager().activePlayerVehicle;
    if (!carController) return;
    ShowWheels(*carController);
    ShowAids(*carController);
    ShowDrivetrain(*carController);
    ShowInputs(*carController);
}

void Motra_Telemetry::ShowWheels(const Motra_CarController& car) const {
    const auto& wheels = car.AllWheelColliders();
    // The smallest of the three counts wins: six wheels and two label sets fill two sets, six
    // wheels and eight sets fill four.
    for (size_t i = 0; i < std::min({wheels.size(), wheelInfos.size(), kMostWheels}); ++i)
        wheelInfos[i].Show(*wheels[i]);
}

void Motra_Telemetry::ShowAids(const Motra_CarController& car) const {
    // The pointer to member picks which flag to read, so the three aids share one rule. A vehicle
    // without the stability module reads "Not Equipped" for all three.
    const auto state = [aids = car.Stability()](bool Motra_Stability::*engaged) {
        return !aids ? "Not Equipped" : aids->*engaged ? "Engaged" : "Not Engaged";
    };
    Write(ABS, "ABS", state(&Motra_Stability::ABSEngaged));
    Write(ESP, "ESP", state(&Motra_Stability::ESPEngaged));
    Write(TCS, "TCS", state(&Motra_Stability::TCSEngaged));
}

void Motra_Telemetry::ShowDrivetrain(const Motra_CarController& car) const {
    Write(wheelSpeed, "Wheel Speed Average", car.wheelRPM2Speed);
    Write(physicalSpeed, "Speed", car.speed);
    Write(engineRPM, "Engine RPM", car.engineRPM);
    Write(finalTorque, "Final Torque", car.producedDifferentialTorque);
    Write(gear, "Gear", Motra_UIManager::GearName(car));
    Write(controllable, "Controllable", Text::Of(car.IsControllableByPlayer()));
}

void Motra_Telemetry::ShowInputs(const Motra_CarController& car) const {
    Write(throttle_P, "Player Throttle", car.throttleInput_P, 2);
    Write(steer_P, "Player Steer", car.steerInput_P, 2);
    Write(brake_P, "Player Brake", car.brakeInput_P, 2);
    Write(handbrake_P, "Player Handbrake", car.handbrakeInput_P, 2);
    Write(clutch_P, "Player Clutch", car.clutchInput_P, 2);
    Write(throttle_V, "Vehicle Throttle", car.throttleInput_V, 2);
    Write(steer_V, "Vehicle Steer", car.steerInput_V, 2);
    Write(brake_V, "Vehicle Brake", car.brakeInput_V, 2);
    Write(handbrake_V, "Vehicle Handbrake", car.handbrakeInput_V, 2);
    Write(clutch_V, "Vehicle Clutch", car.clutchInput_V, 2);
}
