#pragma once

#include "engine/scene/Component.h"

/// A scene's sky, ambient light and haze. Without one, a scene has the default look: a clear day.
class Environment : public Component {
    COMPONENT(Environment, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    struct Look {
        /// Goes with a sun of intensity 0.25 or so and a pale blue colour, which shows as the moon.
        static Look Night();

        Color zenith = Color::Hex(0x3d84dc);
        Color horizon = Color::Hex(0xcfe3f2);  ///< also the colour of the haze
        Color ground = Color::Hex(0x62656b);   ///< what glossy things mirror below the horizon
        Color cloud = Colors::white;
        float cloudCover = 0.4f;  ///< 0..1
        float stars = 0;          ///< 0..1; above a half, the sun's disc is a moon

        Color ambientAbove = Color::Hex(0xa4b4d0);  ///< lights what faces up
        Color ambientBelow = Color::Hex(0x8c847c);

        float fogStart = 60;  ///< m
        float fogEnd = 900;   ///< m, or the camera's far clip if that is nearer

        FIELDS(zenith, horizon, ground, cloud, cloudCover, stars, ambientAbove, ambientBelow, fogStart, fogEnd)
    };

    /// The look in force.
    static const Look& Current();

    Look look;

    FIELDS(look)

private:
    void OnEnable() override;
    void OnDisable() override;
};
