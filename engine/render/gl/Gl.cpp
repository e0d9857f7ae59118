/*
 * Sets the driver's state and issues draws for the rest of the renderer. Apply covers its whole
 * state at each call, so a caller need not know what was set before. A draw uses whatever program
 * and textures are bound already, and adds itself to the frame's statistics.
 */
#include "engine/render/gl/Gl.h"

namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Count(size_t triangles) {
    FrameStats& stats = Graphics::Current().lastFrame;
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(triangles);
}

}  // namespace

void Gl::Apply(const State& state) {
    Switch(GL_BLEND, state.blending != Blending::Off);
    if (state.blending == Blending::Over) glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    if (state.blending == Blending::Add) glBlendFunc(GL_ONE, GL_ONE);
    Switch(GL_DEPTH_TEST, state.depth != Depth::Off);
    // The mask also governs glClear: depth can be cleared only while writing is on.
    glDepthMask(state.depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, state.cullBackFaces);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
    glPolygonOffset(-0.25f * state.depthOffset, -4.f * state.depthOffset);
}

void Gl::Bind(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Gl::SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Gl::SetAttribute(GLuint location, GLint size, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Integers are scaled to 0..1 or -1..1, so a colour byte of 255 reaches the shader as 1. The
    // data comes from the buffer that is bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

void Gl::DrawTriangles(size_t firstIndex, size_t indexCount) {
    if (indexCount == 0) return;
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    Count(indexCount / 3);
}

void Gl::DrawFullScreen() {
    // No vertex array feeds this draw, so the vertex shader must make the three corners itself.
    // The pool's layout is unbound afterwards, and mesh draws need its Rebind first.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}
