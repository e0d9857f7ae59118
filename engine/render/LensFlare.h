#pragma once

#include "engine/scene/Component.h"

/// The glare of a lamp: a halo with a streak, hidden by what stands before it. A light on the same object tints it.
class LensFlare : public Component {
    COMPONENT(LensFlare, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    float intensity = 1;  ///< 0 is off; it swells and brightens up to about 2
    Color color = Colors::white;
    float size = 1;  ///< m across, at intensity 1

    FIELDS(intensity, color, size)

private:
    void OnEnable() override;
    void OnDisable() override;
};
