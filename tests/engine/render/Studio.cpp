/*
 * Builds the boxes, materials and lights that the drawing tests share, and measures what the
 * window shows. SetUp opens the offscreen window first, since all the measuring helpers go through
 * Picture, which takes a snapshot of the current window. A measurement therefore costs a picture,
 * and a loop over many points draws as many times.
 */
#include "tests/engine/render/Studio.h"

#include "engine/render/Screen.h"
#include "engine/render/Window.h"

Shared<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>();
    for (Vec3 normal : {-kForward, kForward, -kRight, kRight, -kUp, kUp}) {
        // Turns a quad lying at z = -0.5 so that it ends up half a metre out along the normal. For
        // -z the turn is none at all.
        const Quat facing = LookAlong(-normal);
        mesh->sections.push_back({static_cast<uint32_t>(mesh->indices.size()), 6});
        // Must come before the corners are added, while the number of positions is still the index
        // of this face's first corner. Faces share no vertices, so each keeps its own normal and
        // uvs.
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh->indices.push_back(mesh->positions.size() + corner);
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            mesh->positions.push_back(facing * Vec3(uv - 0.5f, -0.5f));
            mesh->normals.push_back(normal);
            mesh->uvs.push_back(uv);
        }
    }
    return mesh;
}

Shared<Material> Unlit(Color color, Material::Blend blend) {
    auto material = Material::Make(color);
    material->unlit = true;
    material->blend = blend;
    return material;
}

MeshRenderer& AddBox(Vec3 position, Vec3 size, Shared<Material> material) {
    SceneObject& box = SceneObject::Create("Box");
    box.SetPosition(position);
    box.SetLocalScale(size);
    // Each box gets a new mesh, while the material is shared with whoever else holds it.
    return MeshRenderer::AddTo(box, Cube(), std::move(material));
}

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

void Studio::SetUp() {
    // With sky and shadows off below, empty pixels stay black and tests switch on what they need.
    Screen::SetSize(kWidth, kHeight);
    const Status opened = Window::Open(Window::Mode::Offscreen);
    ASSERT_TRUE(opened) << opened.Error();
    camera.drawSky = false;
    camera.shadows = false;
}

Texture Studio::Picture() { return Window::Current()->Snapshot(); }

Color Studio::ColorAt(Vec3 point) const {
    // The conversion drops the depth and cuts off the fraction. Callers choose points within the
    // view.
    const glm::ivec2 pixel(camera.WorldToScreen(point));
    return Picture().Get(pixel.x, pixel.y);
}

// Both limits are exclusive: from 0 leaves out pure black, and 2 as the upper limit lies above
// white and so sets none.
int Studio::CountBetween(float low, float high) {
    const Texture picture = Picture();
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (const float brightness = Brightness(picture.Get(x, y)); brightness > low && brightness < high) ++count;
    return count;
}

FrameStats Studio::Cost() {
    // The statistics belong to the last frame, so one has to be drawn first.
    Picture();
    return Graphics::Current().lastFrame;
}

Light& Studio::AddLight(Light::Kind kind, Vec3 position, Vec3 euler) {
    SceneObject& object = SceneObject::Create("Light");
    object.SetPose({position, FromEuler(euler)});
    return object.Add<Light>([kind](Light& light) { light.kind = kind; });
}

void Studio::LookDownOnFloor() {
    // The box is 1 m thick, so its centre lies at -0.5 to bring the top to 0. Seen from above, +x
    // is to the right and +z up the picture.
    AddBox({0, -0.5f, 0}, {60, 1, 60}, Material::Make(Colors::gray));
    camera.Object().SetPose({{0, 10, 0}, FromEuler(90, 0, 0)});
}
