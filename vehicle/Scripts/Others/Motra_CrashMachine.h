#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Body;

/// The base of the machines that wreck cars: a body that is pushed to and fro on a joint to a fixed point. The joint's
/// limits make it the machine it is.
class Motra_CrashMachine : public Motra_GenericComponent {
    COMPONENT(Motra_CrashMachine, Motra_GenericComponent)
public:
    Ref<SceneObject> hingePoint;  ///< where the joint is fixed; without it, the machine's origin
    Ref<Body> rigid;

    /// For builders.
    void ApplyDefaults();

    FIELDS(hingePoint, rigid)

protected:
    /// Swings between -length and length at `speed` rad/s.
    static float Stroke(float length, float speed);

private:
    virtual void Drive(Body& body) = 0;
    virtual bool NeedsJoint() const { return false; }

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    Body& CreateHinge() const;
    void AttachHinge(Body& hinge);
};
