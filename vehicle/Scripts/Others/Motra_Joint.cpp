/*
 * Copies a joint's settings and its object's place into the struct, and writes them back later.
 * `GetProperties` has to run first, as the other two write whatever the struct holds.
 */
#include "vehicle/Scripts/Others/Motra_Joint.h"

#include <tuple>

void Motra_Joint::GetProperties(const Joint& joint) {
    connectedBody = joint.connectedBody;
    anchor = joint.anchor;
    axis = joint.axis;
    // `std::tie` can only be assigned from a tuple, which `tuple_cat` makes of the three motions.
    std::tie(jointMotionX, jointMotionY, jointMotionZ) = std::tuple_cat(joint.linearMotion);
    std::tie(jointMotionAngularX, jointMotionAngularY, jointMotionAngularZ) = std::tuple_cat(joint.angularMotion);
    linearLimit = joint.linearLimit;
    lowAngle = joint.lowAngle;
    highAngle = joint.highAngle;
    orgLocalPosition = joint.Object().LocalPosition();
    orgLocalRotation = joint.Object().LocalRotation();
    orgParent = joint.Object().Parent();
}

void Motra_Joint::SetProperties(Joint& joint) const {
    // The parent goes first, since the local pose is relative to it.
    joint.Object().SetParent(orgParent);
    joint.Object().SetLocalPose({orgLocalPosition, orgLocalRotation});
    joint.connectedBody = connectedBody;
    joint.anchor = anchor;
    joint.axis = axis;
    joint.linearLimit = linearLimit;
    joint.lowAngle = lowAngle;
    joint.highAngle = highAngle;
    SetMotions(joint);
}

// Enough by itself to undo `LockPart` or `LoosePart`, which change nothing but the motions.
void Motra_Joint::SetMotions(Joint& joint) const {
    joint.linearMotion = {jointMotionX, jointMotionY, jointMotionZ};
    joint.angularMotion = {jointMotionAngularX, jointMotionAngularY, jointMotionAngularZ};
}
