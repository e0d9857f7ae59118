#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Bounds.h"

// Bullet has no handedness of its own: vectors and quaternions pass through unchanged.

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Normalized(Quat(q.w(), q.x(), q.y(), q.z()))};
}

/// `inner`, which is given in the space of `outer`, in the space that `outer` is given in.
inline Pose operator*(const Pose& outer, const Pose& inner) {
    return {outer.ToWorld(inner.position), outer.rotation * inner.rotation};
}
inline Pose Inverse(const Pose& pose) { return {pose.ToLocal({}), Inverse(pose.rotation)}; }

inline Bounds Placed(const Bounds& local, const Pose& pose) {
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    matrix[3] = Vec4(pose.position, 1);
    return local.Transformed(matrix);
}
