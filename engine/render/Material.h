#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"

/// How a surface looks. Edits show in the next frame, on everything that shares the material.
///
/// Colours, tiling, gloss, metal and clear coat cost no draw call: only other textures, or another blend, sidedness,
/// lighting or depth offset, split a batch.
struct Material : Asset {
    enum class Blend {
        Opaque,
        Cutout,       ///< holes where opacity is below a half
        Transparent,  ///< sorted back to front; reflections stay at full strength, as on glass
        Additive
    };

    static Shared<Material> Make(Color color, float gloss = 0) {
        auto material = std::make_shared<Material>();
        material->color = color;
        material->gloss = gloss;
        return material;
    }

    std::string name;
    Color color = Colors::white;  ///< multiplied by the texture and the vertex colours
    Shared<Texture> texture;
    Vec2 tiling{1, 1};
    Vec2 offset;
    bool vertexColors = true;

    Color emission = Colors::black;   ///< light of its own; above 1 it blooms
    Shared<Texture> emissionTexture;  ///< multiplies `emission`

    float gloss = 0;      ///< 0 matt (cheapest) .. 1 a sharp mirror of sun and sky
    float metal = 0;      ///< 0..1: how much of the colour goes into the reflection instead
    float clearCoat = 0;  ///< 0..1: a colourless lacquer on top, for car paint and glass

    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool twoSided = false;
    int depthOffset = 0;  ///< 0..7; for what lies flat on another surface (markings, skid marks): the higher wins

    FIELDS(name, color, texture, tiling, offset, vertexColors, emission, emissionTexture, gloss, metal, clearCoat,
           blend, unlit, twoSided, depthOffset)
};
