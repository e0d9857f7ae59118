#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

#include "engine/render/Graphics.h"

// Everything in this folder is internal to the renderer, and needs a current context for as long as it lives.

/// Owns one object of the driver.
template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Create(1, &name_); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(GlObject&& other) {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;

namespace Gl {

/// Texture units. A shader's sampler gets its unit by its name.
enum class Unit { Main, Second, Third, Shadow, Surfaces };
/// Colours are premultiplied. `Over` leaves the target's alpha alone.
enum class Blending { Off, Over, Add };
enum class Depth { Off, Test, TestAndWrite };

struct State {
    Blending blending = Blending::Off;
    Depth depth = Depth::Off;
    bool cullBackFaces = false;
    int depthOffset = 0;  ///< positive is towards the eye
};

void Apply(const State& state);
void Bind(Unit unit, GLuint texture);
/// Of the texture bound last.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap);
void SetAttribute(GLuint location, GLint size, GLenum type, size_t stride, size_t offset);

/// Gives the buffer new storage, so that draws still under way need not be waited for.
template <class T>
void Stream(GLenum target, GLuint buffer, std::span<const T> items) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size_bytes(), items.data(), GL_STREAM_DRAW);
}

/// These count in the frame's statistics.
void DrawTriangles(size_t firstIndex, size_t indexCount);
void DrawFullScreen();

}  // namespace Gl
