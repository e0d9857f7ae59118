#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class AOstrel_Vehicle;
class Slider;

/// Floats over the vehicle that it is under, and shows its health on a slider among its children.
class Ostrel_HealthBar : public AOstrel_Component {
    COMPONENT(Ostrel_HealthBar, AOstrel_Component)
public:
    Vec3 positionOffset{0, 1.5f, 0};  ///< along the world's axes, m

    AOstrel_Vehicle* Vehicle() const;
    Slider* DamageSlider() const;

    FIELDS(positionOffset)

private:
    void OnFrame() override;

    mutable Ref<AOstrel_Vehicle> vehicle_;
    mutable Ref<Slider> damageSlider_;
};
