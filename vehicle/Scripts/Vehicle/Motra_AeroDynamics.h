#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"

/// Places the centre of mass, applies the forces that do not come from the tyres, and rights an overturned vehicle.
class Motra_AeroDynamics : public Motra_Component {
    COMPONENT(Motra_AeroDynamics, Motra_Component)
public:
    Ref<SceneObject> com;  ///< read it through `COM`
    float downForce = 10, airResistance = 10;
    float wheelResistance = 10;                    ///< times 50 N, while coasting
    bool ignoreRigidbodyDragOnAccelerate = false;  ///< the throttle takes the body's damping away
    bool dynamicCOM = false;                       ///< the centre of mass follows its marker
    bool autoReset = true;
    float autoResetTime = 3, autoResetTimer = 0;  ///< s on its side or roof

    /// The marker of the centre of mass: a child named "COM", which is made and placed if there is none.
    SceneObject& COM();
    /// Puts the marker at 30% of the vehicle's height.
    void RecalculateCOM();
    void Reload() override { autoResetTimer = 0; }

    FIELDS(com, downForce, airResistance, wheelResistance, ignoreRigidbodyDragOnAccelerate, dynamicCOM, autoReset,
           autoResetTime, autoResetTimer)

private:
    void FileInto(Motra_CarController& car) override;
    void OnFirstFrame() override { ApplyCenterOfMass(); }
    void OnPhysicsStep() override;

    void ApplyCenterOfMass();
    void EaseDamping();
    void PressDown(float forwardSpeed);
    void ResistAir(float forwardSpeed);
    void ResistRolling(float forwardSpeed);
    void RightIfOverturned();

    std::optional<float> defaultDrag_;
};
