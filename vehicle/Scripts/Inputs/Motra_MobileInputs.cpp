/*
 * Turns the touch controls on the screen into throttle, brake, steering, handbrake and NOS values
 * that the input manager picks up. In each frame it first shows the controls of the chosen scheme
 * and switches the tilt sensor, then reads the controls. Missing controls count as 0.
 */
#include "vehicle/Scripts/Inputs/Motra_MobileInputs.h"

#include "engine/input/Input.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/UI/Motra_UIController.h"
#include "vehicle/Scripts/UI/Motra_UI_Joystick.h"
#include "vehicle/Scripts/UI/Motra_UI_SteeringWheelController.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Nos.h"
#include "vehicle/Scripts/Vehicle/Motra_OtherAddons.h"

namespace {

using Scheme = Motra_Settings::MobileController;

void Show(Component* control, bool shown) {
    if (control) control->Object().SetActive(shown);
}

float ValueOf(const Motra_UIController* pedal) { return pedal ? pedal->input : 0; }

}  // namespace

Motra_MobileInputs* Motra_MobileInputs::Instance() {
    static Ref<Motra_MobileInputs> instance;
    return Cached(instance, [] { return Scenes::Find<Motra_MobileInputs>(); });
}

void Motra_MobileInputs::OnFrame() {
    const bool inUse = MotraSettings().mobileControllerEnabled;
    // Set before the early return, so that turning the touch controls off also hides the canvas.
    if (mobileCanvas) mobileCanvas->SetActive(inUse);
    if (!inUse) return;
    ShowControls();
    ReadControls();
}

void Motra_MobileInputs::OnDisable() {
    // The input manager goes on reading these.
    throttleInput = steerInput = brakeInput = ebrakeInput = nosInput = 0;
    Input::SetTiltEnabled(false);
}

void Motra_MobileInputs::ShowControls() const {
    // The button appears only for a vehicle with a NOS module. Without an active vehicle it stays
    // as it was.
    if (const Motra_CarController* car = MotraSceneManager().activePlayerVehicle)
        Show(nos, car->OtherAddonsManager() && car->OtherAddonsManager()->Nos());

    const Scheme scheme = MotraSettings().mobileController;
    Show(left, scheme == Scheme::TouchScreen);
    Show(right, scheme == Scheme::TouchScreen);
    Show(steeringWheel, scheme == Scheme::SteeringWheel);
    Show(joystick, scheme == Scheme::Joystick);

    const bool tilts = scheme == Scheme::Gyro && Input::HasTilt();
    // Compared first, so the sensor is switched only on a change and not in every frame.
    if (tilts != Input::IsTiltEnabled()) Input::SetTiltEnabled(tilts);
}

void Motra_MobileInputs::ReadControls() {
    nosInput = ValueOf(nos);
    // NOS presses the throttle as well, so it has to be read first. A throttle of 0.6 with NOS at
    // 1 gives 1.6, which is clamped to 1.
    throttleInput = Clamp01(ValueOf(throttle) + nosInput);
    brakeInput = ValueOf(brake);
    ebrakeInput = ValueOf(ebrake);
    steerInput = Clamp(Steering(), -1, 1);
}

// Adds up all sources without a limit, and ReadControls clamps the sum. Left and right both at 1
// cancel to 0, while right at 0.5 and the wheel at 0.8 give 1.3, which becomes 1.
float Motra_MobileInputs::Steering() const {
    float steering = ValueOf(right) - ValueOf(left);
    if (steeringWheel) steering += steeringWheel->input;
    if (joystick) steering += joystick->inputHorizontal();
    if (Input::IsTiltEnabled()) steering += Input::Tilt().x * MotraSettings().gyroSensitivity;
    return steering;
}
