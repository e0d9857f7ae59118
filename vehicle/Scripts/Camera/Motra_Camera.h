#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Camera;
class Motra_CarController;
class Motra_HoodCamera;
class Motra_WheelCamera;

/// The rig that follows the player's vehicle: this object, a pivot under it, and the camera under that. Others may add
/// to `targetFieldOfView` and move the pivot, which eases back. Angles are in degrees and distances in metres.
class Motra_Camera : public Motra_GenericComponent {
    COMPONENT(Motra_Camera, Motra_GenericComponent)
public:
    enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP, TRUCKTRAILER };
    /// The first smooths each angle by itself; the second swings as a whole, and looks into a drift.
    enum class TPSMode { TPS1, TPS2 };

    struct CameraTarget {
        Ref<Motra_CarController> playerVehicle;

        Motra_HoodCamera* HoodCamera() const;
        Motra_WheelCamera* WheelCamera() const;

        FIELDS(playerVehicle)
    };

    CameraTarget cameraTarget;
    bool isRendering = true;
    Ref<Camera> actualCamera;
    Ref<SceneObject> pivot;
    bool calculateCenterPosition = true;  ///< follow the middle of the vehicle rather than its origin
    float targetFieldOfView = 60;         ///< the camera eases to it

    CameraMode cameraMode = CameraMode::TPS;
    bool useHoodCameraMode = true, useWheelCameraMode = true, useFixedCameraMode = true;
    bool useCinematicCameraMode = true, useTopCameraMode = false;
    bool useAutoChangeCamera = false;  ///< every ten seconds
    bool useOcclusion = true;          ///< stay in front of what would hide the vehicle
    LayerMask occlusionLayerMask = LayerMask::All();
    float hoodCameraFOV = 60, wheelCameraFOV = 60;

    TPSMode tPSMode = TPSMode::TPS2;
    bool TPSLockX = true, TPSLockY = true, TPSLockZ = false;  ///< pitch, yaw and roll follow the vehicle's
    bool TPSFreeFall = true;                                  ///< let go while the vehicle flies
    bool TPSDynamic = false;                                  ///< sway as it speeds up and slows down
    bool TPSAutoFocus = true;                                 ///< fit distance and height to each new vehicle
    bool TPSAutoReverse = true;                               ///< swing round in reverse gear
    bool TPSShake = true;
    float TPSDistance = 6.5f, TPSHeight = 1.5f;
    float TPSRotationDamping = 0.5f;  ///< 0..1; higher follows more tightly
    float TPSTiltMaximum = 15, TPSTiltMultiplier = 1;
    float TPSYaw = 0;  ///< added to the roll
    float TPSPitch = 7.5f;
    Vec3 TPSOffset{0, 0, 0.2f};
    Vec3 TPSStartRotation;  ///< the orbit that the next reset starts from
    float TPSMinimumFOV = 40, TPSMaximumFOV = 60;
    float zoomScroll = 0;  ///< added to the distance of TPS1
    bool lookBackNow = false;

    bool useOrthoForTopCamera = false;
    Vec3 topCameraAngle{45, 45, 0};
    float topCameraDistance = 100;
    float maximumZDistanceOffset = 10;  ///< how far the top view looks ahead
    float minimumOrtSize = 10, maximumOrtSize = 20;

    bool useOrbitInTPSCameraMode = true, useOrbitInHoodCameraMode = true;
    bool useOrbitOnlyHolding = true;  ///< drags orbit, in place of the look axis
    bool useLookAxisToo = false;      ///< beside drags, for a pad's stick
    bool orbitHolding = false;
    bool orbitReset = true;  ///< back behind the vehicle once it drives on
    float orbitX = 0, orbitY = 0;
    float minOrbitY = -15, maxOrbitY = 70;
    float orbitXSpeed = 100, orbitYSpeed = 100;  ///< degrees per thousand pixels
    float orbitSmooth = 25;                      ///< 1/s

    void SetTarget(Motra_CarController& vehicle);
    void RemoveTarget();
    /// To the next mode that is on offer.
    void ChangeCamera();
    void ChangeCamera(CameraMode mode) { cameraMode = mode; }
    /// Mounts the rig for its mode. A view that the vehicle has no anchor for gives way to the chase.
    void ResetCamera();
    void ToggleCamera(bool state) { isRendering = state; }
    /// In pixels, y up.
    void OnDrag(Vec2 delta);
    /// These ease distance and height to fit the vehicle, or one or two objects. The caller starts them.
    Routine AutoFocus(float duration);
    Routine AutoFocus(const SceneObject& target, float duration);
    Routine AutoFocus(const SceneObject& first, const SceneObject& second, float duration);

    /// Zero without a vehicle.
    Vec3 GetPlayerPosition() const;
    Quat GetPlayerRotation() const;

    FIELDS(cameraTarget, isRendering, actualCamera, pivot, calculateCenterPosition, targetFieldOfView, cameraMode,
           useHoodCameraMode, useWheelCameraMode, useFixedCameraMode, useCinematicCameraMode, useTopCameraMode,
           useAutoChangeCamera, useOcclusion, occlusionLayerMask, hoodCameraFOV, wheelCameraFOV, tPSMode, TPSLockX,
           TPSLockY, TPSLockZ, TPSFreeFall, TPSDynamic, TPSAutoFocus, TPSAutoReverse, TPSShake, TPSDistance, TPSHeight,
           TPSRotationDamping, TPSTiltMaximum, TPSTiltMultiplier, TPSYaw, TPSPitch, TPSOffset, TPSStartRotation,
           TPSMinimumFOV, TPSMaximumFOV, zoomScroll, lookBackNow, useOrthoForTopCamera, topCameraAngle,
           topCameraDistance, maximumZDistanceOffset, minimumOrtSize, maximumOrtSize, useOrbitInTPSCameraMode,
           useOrbitInHoodCameraMode, useOrbitOnlyHolding, useLookAxisToo, orbitHolding, orbitReset, orbitX, orbitY,
           minOrbitY, maxOrbitY, orbitXSpeed, orbitYSpeed, orbitSmooth)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    Motra_CarController& Vehicle() const { return *cameraTarget.playerVehicle; }
    bool IsFollowing() const;
    Vec3 LocalVelocity() const;
    bool IsOffered(CameraMode mode) const;
    void Mount();
    void MountOn(SceneObject& anchor, float fieldOfView);
    void Unmount(float fieldOfView);
    Routine FocusOnExtent(float extent, float duration);

    void FollowInMode();
    void FollowFromHood();
    void FollowFromRoadside();
    void FollowCinematically();
    void FollowFromAbove();
    void FollowWithTrailer();
    void FrameTrailer();
    /// Where the rig would have to be to see the vehicle; nothing if it does.
    std::optional<Vec3> OccludeRay() const;

    void ReadOrbit();
    void SmoothOrbit();
    void UpdateOrbit();

    void Chase();
    void ChaseByAngles();
    void ChaseBySwinging(Vec3 center, bool lookIntoDrift);
    Quat SwungRotation(bool lookIntoDrift) const;
    void FinishChase(const Pose& pose, float pitch, float tilt, float speedForWidestView);
    void Shake();
    bool IsFalling() const;

    CameraMode lastCameraMode_ = CameraMode::TPS;
    int cameraSwitchCount_ = 0;
    float autoChangeCameraTimer_ = 0;

    Quat TPSLastRotation_;  ///< before pitch, tilt and shake
    Vec3 easedOffset_, angleVelocity_;
    Vec3 lastVelocity_, acceleration_, smoothedAcceleration_, accelerationVelocity_;  ///< in the vehicle's frame

    Vec2 smoothedOrbit_, oldOrbit_;
    float orbitResetTimer_ = 0;
};
