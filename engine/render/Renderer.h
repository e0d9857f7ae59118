#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"

/// Something that cameras draw. Disable it to hide it.
class Renderer : public Component {
    COMPONENT(Renderer, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    /// Follows the pose at once, also on a template or an inactive object. Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
};
