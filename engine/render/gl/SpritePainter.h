#pragma once

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureCache.h"

class LensFlare;
class ParticleEmitter;
class View;

/// Draws particles and lens flares as squares that face the eye, in one call for each texture and blend.
class SpritePainter {
public:
    explicit SpritePainter(TextureCache& textures);

    void Draw(const View& view);

private:
    struct Sprite {
        const Shared<Texture>* texture;
        bool additive;
        Vec3 center;
        Vec3 across, along;  ///< from the centre to two sides
        Color color;
        float distance = 0;
    };
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    void AddParticles(const ParticleEmitter& emitter, const View& view);
    void AddFlare(const LensFlare& flare, const View& view);
    /// Moves the sprite towards the eye by `lift`, at the same apparent size, so that less of it sinks into the ground.
    void Add(Sprite sprite, float lift, const View& view);
    void Upload();

    TextureCache& textures_;
    Shader shader_;
    Shared<Texture> disc_, glare_;
    GlBuffer vertexBuffer_, indexBuffer_;
    GlVertexArray layout_;
    std::vector<Sprite> sprites_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};
