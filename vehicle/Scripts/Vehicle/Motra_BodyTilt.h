#pragma once

#include "vehicle/Scripts/Base/Motra_Addon.h"

/// Leans the visible body as the vehicle pitches and turns. Colliders stay where they are.
class Motra_BodyTilt : public Motra_Addon {
    COMPONENT(Motra_BodyTilt, Motra_Addon)
public:
    static constexpr int kOrder = 10;

    std::vector<Ref<SceneObject>> tiltTargets;
    float maxTiltAngle = 7;  ///< degrees of roll; half as many of pitch
    float forwardTiltMultiplier = 5, sidewaysTiltMultiplier = 5;
    float tiltSmoothSpeed = 5;  ///< per second; 0 for no smoothing

    /// What leans: from the first frame on, the parent of the targets.
    SceneObject& tiltRoot();

    FIELDS(tiltTargets, maxTiltAngle, forwardTiltMultiplier, sidewaysTiltMultiplier, tiltSmoothSpeed, currentTiltEuler_,
           tiltRootInstance_)

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void FileIntoHub(Motra_OtherAddons& hub) override { hub.BodyTilt.Set(this); }

    void TransferColliders(const SceneObject& target);
    void AssignLayers();
    Vec3 TargetTilt() const;

    Vec3 currentTiltEuler_;  ///< degrees
    Ref<SceneObject> tiltRootInstance_;
};
