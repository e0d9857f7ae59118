#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Others/Motra_Joint.h"

class Collider;
class FollowConstraint;

/// A panel on a body of its own, jointed to the vehicle. Hits weaken it until it swings loose, and then falls off.
class Motra_DetachablePart : public Motra_Component {
    COMPONENT(Motra_DetachablePart, Motra_Component)
public:
    enum class DetachablePartType { Hood, Trunk, Door, Bumper_F, Bumper_R, Other };

    DetachablePartType partType = DetachablePartType::Hood;
    bool useDamageWeighting = true;  ///< some types suffer more than others
    Ref<SceneObject> COM;            ///< marks the centre of mass, if set
    bool lockAtStart = true;
    bool isDetachable = true;
    int loosePoint = 50, detachPoint = 0;  ///< the strengths at which it comes loose, and off
    float deactiveAfterSeconds = 5;        ///< it lies about for so long
    Vec3 addTorqueAfterLoose;              ///< N m for each m/s forwards: the wind

    float strength = 100, orgStrength = 100;
    bool broken = false;
    std::vector<Ref<Collider>> partColliders;
    Motra_Joint jointProperties;  ///< as designed, with the freedoms that the part has when loose

    ::Joint* Joint() const { return Object().Get<::Joint>(); }
    Body* Rigid() const { return Object().Get<Body>(); }
    bool IsLoose() const { return !broken && strength <= loosePoint; }

    void OnCollision(float impulse);
    void OnRepair();

    /// For builders: a light body, on a joint through which the vehicle feels nothing.
    void ApplyDefaults();

    FIELDS(partType, useDamageWeighting, COM, lockAtStart, isDetachable, loosePoint, detachPoint, deactiveAfterSeconds,
           addTorqueAfterLoose, strength, orgStrength, broken, partColliders, jointProperties)

private:
    void OnCreate() override;
    void OnFrame() override;

    void CreatePivot();
    void FollowTilt();
    void IgnoreVehicle();
    ::Joint& AddOneWayJoint();
    void CheckJoint();
    void ComeLoose();
    void BreakOff();
    Routine DisablePart(float delay);

    Ref<FollowConstraint> follow_;
    RoutineHandle disabling_;
};
