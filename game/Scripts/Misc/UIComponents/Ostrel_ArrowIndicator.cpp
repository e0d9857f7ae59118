/*
 * Eases the arrow round towards the target, or back to its parent's heading when there is none,
 * and then places it at the offset from the root.
 */
#include "game/Scripts/Misc/UIComponents/Ostrel_ArrowIndicator.h"

namespace {

constexpr float kTurnRate = 5;     // 1/s
constexpr float kDeepestDip = 20;  // degrees

}  // namespace

void Ostrel_ArrowIndicator::OnFrame() {
    if (!FindRoot("arrow indicator item")) return;
    const float blend = kTurnRate * Clock::FrameTime();
    if (IsTarget(target))
        TurnToTarget(blend);
    else
        Object().SetLocalRotation(Slerp(Object().LocalRotation(), {}, blend));
    Object().SetPosition(root->Position() + OffsetAlong(*root));
}

void Ostrel_ArrowIndicator::TurnToTarget(float blend) {
    const Vec3 way = target - (root->Position() - OffsetAlong(Object()));
    const Quat aim = Slerp(Object().Rotation(), LookAlong(way), blend);
    // The tilt is the angle between the aim and the same heading held level. It is scaled down: 90
    // degrees of tilt gives 90 / 180 * 20 = 10 degrees of pitch.
    const float heading = ToEuler(aim).y, tilt = Angle(aim, FromEuler(0, heading, 0));
    Object().SetEuler({Clamp01(tilt / 180) * kDeepestDip, heading, 0});
}
