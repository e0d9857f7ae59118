#pragma once

#include "vehicle/Scripts/Base/Motra_Addon.h"

/// Holds the vehicle to a speed in each gear. The engine cuts its fuel while this is `limitingNow`.
class Motra_Limiter : public Motra_Addon {
    COMPONENT(Motra_Limiter, Motra_Addon)
public:
    std::vector<float> limitSpeedAtGear;  ///< km/h; 0 or less is no limit
    bool autoSet = false;                 ///< the limits are the gearbox's target speeds
    bool limitingNow = false;
    bool applyDownhillForce = true;
    float downhillForceStrength = 20;  ///< m/s²

    /// Pushes against the motion while the body is faster than `limit` km/h.
    void ApplyDownhillForce(float limit);
    void Reload() override { limitingNow = false; }
    /// For builders: an entry for each gear, none of them a limit.
    void ApplyDefaults();

    FIELDS(limitSpeedAtGear, autoSet, limitingNow, applyDownhillForce, downhillForceStrength)

private:
    void FileIntoHub(Motra_OtherAddons& hub) override { hub.Limiter.Set(this); }
    void OnPhysicsStep() override;
};
