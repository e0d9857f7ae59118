#pragma once

#include "engine/physics/Joint.h"
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Motra_CarController;
class Motra_Light;
class Motra_TrailerAttacher;
class Wheel;

/// The root of a trailer, beside its body and its joint. It starts unhitched.
class Motra_TrailerController : public Motra_GenericComponent {
    COMPONENT(Motra_TrailerController, Motra_GenericComponent)
public:
    struct TrailerWheel {
        Ref<Wheel> wheelCollider;
        Ref<SceneObject> wheelModel;
        bool steering = false;              ///< turns by itself into the way it slides
        float maxSteerAngle = 40;           ///< degrees
        std::optional<Vec3> localPosition;  ///< where it sits when straight

        FIELDS(wheelCollider, wheelModel, steering, maxSteerAngle, localPosition)
    };
    /// How the joint can move while towed.
    struct JointRestrictions {
        using enum JointMotion;
        JointMotion motionX = Free, motionY = Free, motionZ = Free;
        JointMotion angularMotionX = Limited, angularMotionY = Free, angularMotionZ = Limited;

        void Get(const ::Joint& joint);
        void Set(::Joint& joint) const;
        static void Reset(::Joint& joint) { joint.SetAllMotions(Free); }

        FIELDS(motionX, motionY, motionZ, angularMotionX, angularMotionY, angularMotionZ)
    };

    std::vector<TrailerWheel> trailerWheels;
    Ref<SceneObject> COM;   ///< marks the centre of mass
    Ref<SceneObject> legs;  ///< it stands on these while unhitched
    Ref<Motra_TrailerAttacher> attacher;
    float maxAngle = 90;  ///< degrees off the vehicle's heading, beyond which it is pushed back
    bool manualSetCameraDistanceAndHeight = false;
    float TPSDistance = 20, TPSHeight = 6;  ///< m

    Ref<Motra_CarController> carController;  ///< what tows it
    bool attached = false, isSleeping = false;
    float timer = 0;  ///< s until it can be hitched again
    JointRestrictions jointRestrictions;
    std::vector<Ref<Motra_Light>> allLights;

    Body& Rigid() const {
        return *Cached(rigid_, [this] { return &Object().GetOrAdd<Body>(); });
    }
    ::Joint& Joint() const {
        return *Cached(joint_, [this] { return &Object().GetOrAdd<::Joint>(); });
    }
    /// The middle of its meshes.
    Vec3 CenterPosition();
    /// The coupling: where the attacher is, unless it has been placed.
    SceneObject& TrailerConnectionPoint();

    /// Declined within a second of the last change, and when either of the two is hitched already.
    void AttachTrailer(Motra_CarController& vehicle);
    void DetachTrailer();
    void GetAllLights();

    /// For builders: the body, a ball joint and the attacher.
    void ApplyDefaults();

    FIELDS(trailerWheels, COM, legs, attacher, maxAngle, manualSetCameraDistanceAndHeight, TPSDistance, TPSHeight,
           carController, attached, isSleeping, timer, jointRestrictions, allLights, centerPosition_,
           trailerConnectionPoint_)

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SetTowingVehicle(Motra_CarController* vehicle);
    void PlaceWheelModels();
    void SteerWheels();
    void SetWheelTorques();
    void LimitYaw();

    mutable Ref<Body> rigid_;
    mutable Ref<::Joint> joint_;
    Ref<SceneObject> centerPosition_, trailerConnectionPoint_;
};
