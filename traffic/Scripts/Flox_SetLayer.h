#pragma once

#include "engine/scene/Component.h"

/// Puts its object on a layer at the end of the first frame, after whatever else sets layers at the start.
class Flox_SetLayer : public Component {
    COMPONENT(Flox_SetLayer, Component)
public:
    std::string layerName = "Default";

    FIELDS(layerName)

private:
    void OnFirstFrame() override { Start(SetLayer()); }
    Routine SetLayer();
};
