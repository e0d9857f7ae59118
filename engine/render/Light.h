#pragma once

#include "engine/scene/Component.h"

/// A sun, a point or a spot; suns and spots shine along their object's z. The brightest sun lights the scene, casts
/// the shadows and shows in the sky. Of the others, a view takes the `Graphics::maxLights` that matter most.
class Light : public Component {
    COMPONENT(Light, Component)
public:
    static constexpr int kOrder = kEngineOrder;
    enum class Kind { Sun, Point, Spot };
    /// How strongly a light competes for a place among the few that are drawn.
    enum class Importance { Auto, High, Low };

    Kind kind = Kind::Point;
    Color color = Colors::white;
    float intensity = 1;   ///< 1 is daylight; a lamp gives that close by, and fades to nothing at its range
    float range = 10;      ///< m
    float spotAngle = 60;  ///< the whole cone, degrees
    Importance importance = Importance::Auto;
    float shadowStrength = 1;  ///< a sun's, 0..1

    FIELDS(kind, color, intensity, range, spotAngle, importance, shadowStrength)

private:
    void OnEnable() override;
    void OnDisable() override;
};
