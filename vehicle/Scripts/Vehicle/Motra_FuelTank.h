#pragma once

#include "vehicle/Scripts/Base/Motra_Addon.h"

class Motra_Engine;

/// Burns fuel by throttle and revs, and stalls the engine when there is none.
class Motra_FuelTank : public Motra_Addon {
    COMPONENT(Motra_FuelTank, Motra_Addon)
public:
    float fuelTankCapacity = 60;   ///< litres that are in the tank now
    float fuelTankFillAmount = 1;  ///< 0..1
    bool stopEngine = true;
    float fuelTankCapacityDefault = 60;  ///< litres in a full tank: what it held in its first frame
    float baseLitersPerHour = 1, maxLitersPerHour = 25;
    float minimalIdleThrottle = 0.05f;
    float currentLitersPerHour = 0;

    void Refill() { fuelTankCapacity = fuelTankCapacityDefault; }
    /// Pours for the length of this frame or step, at that many litres a second.
    void Refill(float amountOfFuel);

    FIELDS(fuelTankCapacity, fuelTankFillAmount, stopEngine, fuelTankCapacityDefault, baseLitersPerHour,
           maxLitersPerHour, minimalIdleThrottle, currentLitersPerHour)

private:
    void FileIntoHub(Motra_OtherAddons& hub) override { hub.FuelTank.Set(this); }
    void OnFirstFrame() override { fuelTankCapacityDefault = fuelTankCapacity; }
    void OnFrame() override;
    float LitersPerHour(const Motra_Engine& engine) const;
    void Burn(double liters);

    double unbilled_ = 0;  ///< litres that were burnt but are too few to change a float
};
