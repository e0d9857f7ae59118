#pragma once

#include <SDL_events.h>
#include <SDL_sensor.h>

#include "engine/core/Math.h"

/// The device's accelerometer, turned to match the screen.
class TiltSensor {
public:
    TiltSensor() = default;
    TiltSensor(const TiltSensor&) = delete;
    ~TiltSensor() { SetEnabled(false); }

    void Find();
    bool Exists() const { return deviceIndex_ >= 0 || reported_; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    void Handle(const SDL_SensorEvent& event);
    void SetOrientation(SDL_DisplayOrientation orientation) { orientation_ = orientation; }
    Vec3 Gravity() const;

private:
    int deviceIndex_ = -1;
    SDL_Sensor* device_ = nullptr;
    bool enabled_ = false, reported_ = false;
    SDL_DisplayOrientation orientation_ = SDL_ORIENTATION_UNKNOWN;
    Vec3 gravity_;  ///< along the axes of the device held upright
};
