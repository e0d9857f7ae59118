/*
 * Holds a snapshot of a joint, so that a part which was locked, loosened or moved can be put back.
 */
#pragma once

#include "engine/physics/Joint.h"

/// A joint's settings and its object's place in the hierarchy, to go back to.
struct Motra_Joint {
    Ref<Body> connectedBody;
    Vec3 anchor, axis;
    JointMotion jointMotionAngularX{}, jointMotionAngularY{}, jointMotionAngularZ{};
    JointMotion jointMotionX{}, jointMotionY{}, jointMotionZ{};
    float linearLimit = 0;
    Vec3 lowAngle, highAngle;
    // Position and rotation are relative to `orgParent`, so the three belong together.
    Vec3 orgLocalPosition;
    Quat orgLocalRotation;
    Ref<SceneObject> orgParent;

    // Overwrites the earlier snapshot, so it must be taken while the joint is still in the state
    // to return to.
    void GetProperties(const Joint& joint);
    void SetProperties(Joint& joint) const;
    void SetMotions(Joint& joint) const;

    // Touches the joint alone; the snapshot keeps the motions to go back to.
    static void LockPart(Joint& joint) { joint.SetAllMotions(JointMotion::Locked); }
    static void LoosePart(Joint& joint) { joint.SetAllMotions(JointMotion::Free); }

    FIELDS(connectedBody, anchor, axis, jointMotionAngularX, jointMotionAngularY, jointMotionAngularZ, jointMotionX,
           jointMotionY, jointMotionZ, linearLimit, lowAngle, highAngle, orgLocalPosition, orgLocalRotation, orgParent)
};
