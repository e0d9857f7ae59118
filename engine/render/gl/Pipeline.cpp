/*
 * Runs a frame from start to end: the painters gather their data once, cameras with textures are
 * drawn, then the main camera, and the screen's overlays go on top. Every camera passes through
 * `DrawScene`, which first uploads the view's uniforms that the shaders share.
 */
#include "engine/render/gl/Pipeline.h"

#include "engine/render/Camera.h"
#include "engine/render/gl/View.h"

Pipeline::Pipeline() {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewUniforms_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ViewUniforms), nullptr, GL_STREAM_DRAW);
}

void Pipeline::DrawFrame(const Viewport& screen) {
    Graphics::Current().lastFrame = {};
    textures_.FreeUnused();
    meshes_.BeginFrame();
    overlays_.BeginFrame();

    for (const Camera* camera : Service<Stage>().cameras)
        if (camera->target) DrawToTexture(*camera);
    if (const Camera* camera = Camera::Main())
        DrawToScreen(*camera, screen);
    else
        screen.Clear(ToVec4(Colors::black));
    overlays_.DrawOnScreen(screen.size);
}

Viewport Pipeline::Offscreen(glm::ivec2 size) {
    return RenderTarget::Sized(offscreen_, RenderTarget::Kind::ColorAndDepth, size).Area();
}

void Pipeline::DrawToTexture(const Camera& camera) {
    DrawScene(View(camera), textures_.BeginDrawing(camera.target));
    textures_.EndDrawing();
}

void Pipeline::DrawToScreen(const Camera& camera, const Viewport& screen) {
    const View view(camera);
    DrawScene(view, post_.Begin(view, screen));
    post_.End(view, screen);
}

void Pipeline::DrawScene(const View& view, const Viewport& target) {
    Gl::Stream(GL_UNIFORM_BUFFER, viewUniforms_, std::span(&view.uniforms, 1));
    if (view.shadows) DrawShadowMap(view);

    const Color background = view.camera.background;
    // Alpha carries glow when post effects run, so the background starts at 0 and doesn't bloom.
    target.Clear(ToVec4(view.post ? background.WithAlpha(0) : background));
    // Must precede `DrawBlended`, which uses what this call prepares.
    meshes_.DrawOpaque(view);
    if (view.camera.drawSky) sky_.Draw(view);
    meshes_.DrawBlended(view, target.size);
    sprites_.Draw(view);
    overlays_.DrawInWorld(view);
}

void Pipeline::DrawShadowMap(const View& view) {
    RenderTarget::Sized(shadowMap_, RenderTarget::Kind::Shadow, glm::ivec2(view.shadows->mapSize)).Area().Clear();
    // Sampling a texture while drawing into it is undefined in OpenGL, so the shadow map leaves
    // its unit until the casters are done.
    Gl::Bind(Gl::Unit::Shadow, 0);
    meshes_.DrawShadowCasters(view);
    Gl::Bind(Gl::Unit::Shadow, shadowMap_->DepthTexture());
}
