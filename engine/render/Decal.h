#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

/// Projects a material along its object's z onto the opaque surfaces that lie in a box and face it. The texture's u
/// runs along x and its v along y. An additive material glows (neon); any other is blended on by its opacity.
class Decal : public Component {
    COMPONENT(Decal, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    Shared<Material> material;
    Vec3 size{1, 1, 1};  ///< of the box, m, scaled with the object
    Vec3 pivot;          ///< the middle of the box
    float opacity = 1;
    float drawDistance = 500;  ///< m
    LayerMask receivers = LayerMask::All();

    FIELDS(material, size, pivot, opacity, drawDistance, receivers)

private:
    void OnEnable() override;
    void OnDisable() override;
};
