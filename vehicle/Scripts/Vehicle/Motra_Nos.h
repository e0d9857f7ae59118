#pragma once

#include "vehicle/Scripts/Base/Motra_Addon.h"

/// Nitrous: multiplies the engine's torque while the bottle lasts, and refills after a rest.
class Motra_Nos : public Motra_Addon {
    COMPONENT(Motra_Nos, Motra_Addon)
public:
    bool nosInUse = false;
    float torqueMultiplier = 2.5f;
    float amount = 1;           ///< the share that is left
    float durationTime = 3;     ///< s of boost in a full bottle
    float timer = 3;            ///< s that are left
    float regenerateTime = 2;   ///< s of rest before it refills
    float regenerateTimer = 1;  ///< s since it was used
    float regenerateRate = 1;   ///< s of boost regained in a second

    void Reload() override;

    FIELDS(nosInUse, torqueMultiplier, amount, durationTime, timer, regenerateTime, regenerateTimer, regenerateRate)

private:
    void FileIntoHub(Motra_OtherAddons& hub) override { hub.Nos.Set(this); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Drain(bool engineRunning);
    void Regenerate();
};
