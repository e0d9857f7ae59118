#pragma once

#include "game/Scripts/Base/AOstrel_Rider.h"

/// The arrow that floats before the camera and points at the mission's target.
class Ostrel_ArrowIndicator : public AOstrel_Rider {
    COMPONENT(Ostrel_ArrowIndicator, AOstrel_Rider)
public:
    Vec3 target;              ///< zero for none
    Vec3 offset{0, 1.5f, 5};  ///< from the root, m
    Vec3 extraOffset;         ///< the camera's allowance for its field of view

    /// Whether a point stands for a place, rather than for none.
    static bool IsTarget(Vec3 point) { return LengthSquared(point) >= 1e-10f; }
    void SetTarget(Vec3 newTarget) { target = newTarget; }
    void CleanTarget() { target = {}; }

    FIELDS(target, offset, extraOffset)

private:
    void OnFrame() override;
    void TurnToTarget(float blend);
    Vec3 OffsetAlong(const SceneObject& object) const { return LookAlong(object.Forward()) * (offset + extraOffset); }
};
