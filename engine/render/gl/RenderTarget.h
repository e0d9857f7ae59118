#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"

/// A framebuffer to draw into; 0 is the window's.
struct Viewport {
    GLuint framebuffer = 0;
    glm::ivec2 size;

    void Bind() const;
    /// Binds it and clears colour and depth.
    void Clear(Vec4 color = {}) const;
};

/// A picture on the GPU that can be drawn into, and then read as a texture.
class RenderTarget {
public:
    enum class Kind {
        Color,
        ColorAndDepth,
        Multisampled,  ///< colour and depth, readable only after `ResolveTo`
        Shadow         ///< depth alone, read by comparison
    };

    RenderTarget(Kind kind, glm::ivec2 size);
    /// The target in `slot`, made anew if there is none of that size.
    static RenderTarget& Sized(std::optional<RenderTarget>& slot, Kind kind, glm::ivec2 size);

    Viewport Area() const { return {framebuffer_, size_}; }
    GLuint ColorTexture() const { return color_; }
    GLuint DepthTexture() const { return depth_; }
    void ResolveTo(const RenderTarget& other, bool depthToo) const;

private:
    void AttachTexture(GLenum attachment, GLuint texture, GLenum format, GLint filter) const;
    void AttachSamples(GLenum attachment, GLuint renderbuffer, GLenum format) const;

    glm::ivec2 size_;
    GlFramebuffer framebuffer_;
    GlTexture color_, depth_;
    GlRenderbuffer colorSamples_, depthSamples_;
};
