/*
 * Takes the object's pose into the source's space, overwrites the followed axes with the offsets,
 * and writes the result back to the object or to what its body shows.
 */
#include "engine/physics/FollowConstraint.h"

#include "engine/physics/internal/BodyState.h"

void FollowConstraint::OnLateFrame() {
    if (!source) return;
    SceneObject& object = Object();
    // Starting from the present pose lets the axes that are not followed keep their values.
    Vec3 position = source->ToLocal(object.Position());
    Vec3 angles = ToEuler(Inverse(source->Rotation()) * object.Rotation());
    const Vec3 offsetAngles = ToEuler(rotationOffset);
    for (int axis = 0; axis < 3; ++axis) {
        if (followsPosition[axis]) position[axis] = positionOffset[axis];
        if (followsRotation[axis]) angles[axis] = offsetAngles[axis];
    }

    const Pose pose{source->ToWorld(position), source->Rotation() * FromEuler(angles)};
    if (const Body* body = object.Get<Body>(); body && body->State())
        body->State()->ShowAt(pose);
    else
        object.SetPose(pose);
}
