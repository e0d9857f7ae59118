/*
 * Builds framebuffers with the attachments each kind needs, and points drawing at them. The
 * constructor binds its new framebuffer first, because the attach helpers work on whichever one is
 * bound. Storage is fixed at construction, so another size means another object, which `Sized`
 * arranges.
 */
#include "engine/render/gl/RenderTarget.h"

void Viewport::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Viewport::Clear(Vec4 color) const {
    Bind();
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

RenderTarget::RenderTarget(Kind kind, glm::ivec2 size) : size_(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    switch (kind) {
        case Kind::ColorAndDepth:
            AttachTexture(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, GL_NEAREST);
            [[fallthrough]];
        case Kind::Color: AttachTexture(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8, GL_LINEAR); break;
        case Kind::Multisampled:
            AttachSamples(GL_COLOR_ATTACHMENT0, colorSamples_, GL_RGBA8);
            AttachSamples(GL_DEPTH_ATTACHMENT, depthSamples_, GL_DEPTH_COMPONENT24);
            break;
        case Kind::Shadow:
            AttachTexture(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT16, GL_LINEAR);
            // AttachTexture leaves its own unit empty, so the texture has to be bound again before
            // its comparison mode can be set.
            Gl::Bind(Gl::Unit::Shadow, depth_);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            break;
    }
}

RenderTarget& RenderTarget::Sized(std::optional<RenderTarget>& slot, Kind kind, glm::ivec2 size) {
    // GL refuses storage without area, so a request for 0 by 0 yields a 1 by 1 target.
    size = glm::max(size, 1);
    // Only the size is compared, so a slot must keep to one kind. Replacing the target destroys
    // the old one and its textures, so names taken from it earlier must not be kept.
    return slot && slot->size_ == size ? *slot : slot.emplace(kind, size);
}

void RenderTarget::ResolveTo(const RenderTarget& other, bool depthToo) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
    // Resolving samples needs equal rectangles on both sides, and copying depth needs nearest
    // filtering. Afterwards the read and draw framebuffers differ, so the next pass has to bind
    // its own.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y,
                      GL_COLOR_BUFFER_BIT | (depthToo ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

void RenderTarget::AttachTexture(GLenum attachment, GLuint texture, GLenum format, GLint filter) const {
    Gl::Bind(Gl::Unit::Main, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size_.x, size_.y);
    Gl::SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
    Gl::Bind(Gl::Unit::Main, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void RenderTarget::AttachSamples(GLenum attachment, GLuint renderbuffer, GLenum format) const {
    constexpr int kSamples = 4;  // every ES 3.0 device has as many
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}
