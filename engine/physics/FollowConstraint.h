#pragma once

#include "engine/scene/SceneObject.h"

/// While enabled, places its object late in each frame as if it were a child of `source`. On an object with a body it
/// moves only what is drawn.
class FollowConstraint : public Component {
    COMPONENT(FollowConstraint, Component)
public:
    /// After the game's late hooks, which may move the source.
    static constexpr int kOrder = 1000;

    Ref<SceneObject> source;
    Vec3 positionOffset;  ///< in the source's space
    Quat rotationOffset;
    /// Along the source's axes, and about them.
    std::array<bool, 3> followsPosition{true, true, true};
    std::array<bool, 3> followsRotation{true, true, true};

    FIELDS(source, positionOffset, rotationOffset, followsPosition, followsRotation)

private:
    void OnLateFrame() override;
};
