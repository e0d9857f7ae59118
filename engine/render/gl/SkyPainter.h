#pragma once

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/TextureCache.h"

class View;

/// Fills what nothing opaque has covered with the sky: gradient, sun or moon, stars and clouds.
class SkyPainter {
public:
    explicit SkyPainter(TextureCache& textures);

    void Draw(const View& view);

private:
    TextureCache& textures_;
    Shader shader_;
    Shared<Texture> clouds_;
};
