#pragma once

#include "engine/render/Camera.h"
#include "game/Scripts/Base/AOstrel_Component.h"

/// Marks the camera that draws the minimap. `Ostrel_MinimapManager` places it.
class Ostrel_Minimap_Camera : public AOstrel_Component {
    COMPONENT(Ostrel_Minimap_Camera, AOstrel_Component)
public:
    Camera* Cam() const {
        return Cached(cam_, [this] { return Object().Get<Camera>(); });
    }

private:
    mutable Ref<Camera> cam_;
};
