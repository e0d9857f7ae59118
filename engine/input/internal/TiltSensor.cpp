/*
 * Turns accelerometer readings into a gravity vector, in multiples of standard gravity, that
 * follows the display's orientation. Find must come before SetEnabled(true), which opens the
 * sensor it chose. Handle stores readings in the device's own axes, and Gravity rotates them when
 * asked.
 */
#include "engine/input/internal/TiltSensor.h"

#include <SDL.h>

void TiltSensor::Find() {
    for (int index = 0; index < SDL_NumSensors() && deviceIndex_ < 0; ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) deviceIndex_ = index;
    // Display events report later changes, so the starting orientation is read here.
    if (SDL_WasInit(SDL_INIT_VIDEO)) orientation_ = SDL_GetDisplayOrientation(0);
}

void TiltSensor::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    if (device_ && SDL_WasInit(SDL_INIT_SENSOR)) SDL_SensorClose(device_);
    device_ = enabled && deviceIndex_ >= 0 ? SDL_SensorOpen(deviceIndex_) : nullptr;
}

// A reading of (0, 0, 9.80665) becomes (0, 0, -1).
void TiltSensor::Handle(const SDL_SensorEvent& event) {
    reported_ = true;
    // The sensor feels the hand that holds the device up, which is the opposite of gravity.
    gravity_ = -Vec3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY;
}

Vec3 TiltSensor::Gravity() const {
    // Keeps the last reading from showing after the sensor is switched off.
    if (!enabled_) return {};
    switch (orientation_) {
        // Turns the vector about z: a stored (-1, 0, 0) becomes (0, -1, 0).
        case SDL_ORIENTATION_LANDSCAPE: return {-gravity_.y, gravity_.x, gravity_.z};
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {gravity_.y, -gravity_.x, gravity_.z};
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return {-gravity_.x, -gravity_.y, gravity_.z};
        default: return gravity_;
    }
}
