#pragma once

#include "engine/scene/Component.h"

/// Bloom and grading for the cameras that allow post-processing, while this is running. A camera prefers the volume
/// on its own object.
class PostVolume : public Component {
    COMPONENT(PostVolume, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    float bloom = 1;              ///< strength; 0 is off
    float bloomThreshold = 1.2f;  ///< brightness above which things glow; 1 is white
    float exposure = 1.05f;
    float contrast = 0.25f;  ///< 0..1: how much of a filmic S-curve the tone mapping gets
    float saturation = 1.08f;
    float vignette = 0.22f;  ///< 0..1: how dark the corners get

    FIELDS(bloom, bloomThreshold, exposure, contrast, saturation, vignette)

private:
    void OnEnable() override;
    void OnDisable() override;
};
