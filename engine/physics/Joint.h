#pragma once

#include <memory>

#include "engine/physics/Body.h"

struct JointState;

enum class JointMotion { Locked, Limited, Free };

/// Ties the body on this object to another, or to the world, along and about three axes. Every setting may change at
/// any time. The joint is at rest in the rotation that the two have when they are connected. They do not collide.
class Joint : public Component {
    COMPONENT(Joint, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    Joint();
    ~Joint() override;

    Ref<Body> connectedBody;              ///< none: the world
    Vec3 anchor;                          ///< in this object's space
    std::optional<Vec3> connectedAnchor;  ///< in the other's space; else where the anchor is when they are connected
    Vec3 axis = kRight;                   ///< the joint's x, in this object's space
    Vec3 secondaryAxis = kUp;             ///< the joint's y
    /// Both rest in the same rotation, however they stand when connected: a trailer that is hitched askew.
    bool restAligned = false;

    std::array<JointMotion, 3> linearMotion{JointMotion::Free, JointMotion::Free, JointMotion::Free};
    std::array<JointMotion, 3> angularMotion{JointMotion::Free, JointMotion::Free, JointMotion::Free};
    float linearLimit = 0;  ///< m, either way
    /// Degrees that this body may turn about each axis, in the sense of `AroundAxis`.
    Vec3 lowAngle, highAngle;

    /// 0 makes the joint one-way: the connected body moves this one and feels nothing of it. Any other value is an
    /// ordinary joint. A one-way joint with every axis locked costs nothing: the body rides along and touches nothing.
    float connectedMassScale = 1;

    void SetAllMotions(JointMotion motion) {
        linearMotion.fill(motion);
        angularMotion.fill(motion);
    }

    FIELDS(connectedBody, anchor, connectedAnchor, axis, secondaryAxis, restAligned, linearMotion, angularMotion,
           linearLimit, lowAngle, highAngle, connectedMassScale)

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<JointState> state_;
};
