#include "content/vehicles/PoseStream.h"

#include "engine/scene/SceneObject.h"
#include "online/client/NetView.h"
#include "vehicle/Addons/Motra_NetSync.h"

void AddPoseStream(SceneObject& root) {
    root.GetOrAdd<NetView>();
    auto& stream = root.GetOrAdd<Motra_NetSync>();
    // A mobile link's lag and a few lost messages on top. Beyond it the target stands still between messages.
    stream.maxExtrapolationTime = 0.6f;
    stream.lagCompensationTime = 0;
    // So that a copy stops soon after its owner has hit something.
    stream.velocityDampening = 8;
    stream.teleportDistanceThreshold = 8;
}
