/*
 * Holds the renderer to its costs: few draw calls, no triangles for what is out of sight, and GPU
 * memory that returns to its former level. Scenes are built from boxes, then judged by the counts
 * of Cost, by the window's usage figures or by a colour read from the picture.
 */
#include "engine/render/Window.h"
#include "tests/engine/render/Studio.h"

using Budget = Studio;

TEST_F(Budget, MovingMeshesOfAnyColourShareOneCallAPass) {
    AddLight(Light::Kind::Sun, {}, {45, 0, 0});
    camera.shadows = true;
    // Enough to outgrow the first vertex buffer and surface table, with the first box already in them.
    MeshRenderer& first = AddBox({0, 0, 3}, Vec3(1), Material::Make(Colors::red));
    const Color red = ColorAt({0, 0, 3});
    for (int i = 0; i < 3000; ++i)
        AddBox({i % 10 - 5, i / 10 % 10 - 5, 20}, Vec3(0.8f), Material::Make(Color::FromHsv(i / 3000.f, 1, 1)));

    // One call for the shadow pass and one for the picture, although each of the 3000 boxes has a
    // material of its own.
    EXPECT_EQ(Cost().drawCalls, 2);
    EXPECT_THAT(ColorAt({0, 0, 3}), LooksLike(red));
    first.Object().SetPosition({1, 1, 3});
    EXPECT_THAT(ColorAt({1, 1, 3}), LooksLike(red));
}

TEST_F(Budget, WhatCannotBeSeenIsNotDrawn) {
    const auto material = Unlit(Colors::white);
    // The four boxes fail in different ways: behind the camera, too small at 300 m, nearer than
    // `hideWithin`, and disabled.
    AddBox({0, 0, -10}, Vec3(1), material);
    AddBox({0, 0, 300}, Vec3(0.2f), material);
    AddBox({0, 0, 10}, Vec3(1), material).hideWithin = 50;
    AddBox({0, 0, 10}, Vec3(1), material).SetEnabled(false);
    EXPECT_EQ(Cost().triangles, 0);

    // A kilometre of fence, of which 100 m are in view.
    auto fence = std::make_shared<Mesh>();
    for (uint32_t i = 0; i < 1000; ++i) {
        // One triangle per metre from x = -500 to 499, all in one mesh, so culling has to work on
        // parts of a mesh.
        for (Vec3 corner : {Vec3(), kUp, kRight}) fence->positions.push_back(corner + Vec3(i - 500.f, 0, 65));
        fence->indices.insert(fence->indices.end(), {3 * i, 3 * i + 1, 3 * i + 2});
    }
    MeshRenderer::AddTo(SceneObject::Create("Fence"), fence, material).isStatic = true;
    EXPECT_THAT(Cost().triangles, testing::AllOf(testing::Ge(100), testing::Le(200)));
    camera.Object().SetPosition({400, 0, 0});
    EXPECT_GT(CountBetween(0.5f, 2), 50);
}

TEST_F(Budget, TheGpuLetsGoOfWhatHasEnded) {
    AddBox({0, 0, 5}, Vec3(1), Unlit(Colors::green));
    Picture();
    // Read after a picture, so that the green box is already counted.
    const Window::Usage before = Window::Current()->GpuUsage();

    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 6; ++i) {
        boxes.push_back(&AddBox({0, 0, 3}, Vec3(1), Unlit(Colors::white)));
        // Alternates static and moving boxes, and the mixed order of destruction below frees both
        // kinds from the middle as well as the ends.
        boxes.back()->isStatic = i % 2;
        boxes.back()->materials[0]->texture = std::make_shared<Texture>(4, 4);
    }
    const std::weak_ptr<Mesh> mesh = boxes[1]->mesh;
    Picture();
    EXPECT_EQ(Window::Current()->GpuUsage().textures, before.textures + 6);

    for (int i : {1, 3, 2, 5, 0, 4}) Destroy(&boxes[i]->Object());
    // Destroy takes effect with the frame, so usage is compared after it.
    test.Frame();
    EXPECT_THAT(ColorAt(kForward), LooksLike(Colors::green));
    EXPECT_EQ(Window::Current()->GpuUsage().textures, before.textures);
    EXPECT_EQ(Window::Current()->GpuUsage().vertices, before.vertices);
    EXPECT_TRUE(mesh.expired());
}

TEST_F(Budget, BrokenMeshesAndPosesHarmNothingElse) {
    const auto material = Unlit(Colors::red);
    AddBox({0, 0, 5}, Vec3(1), material);
    AddBox({2, 0, 5}, Vec3(0), material);
    AddBox(Vec3(NAN), Vec3(1), material).isStatic = true;
    AddBox({2, 0, 5}, Vec3(1), material).mesh = std::make_shared<Mesh>();
    // A shared pointer to the box's own mesh, so the edits below damage what is drawn.
    const auto torn = AddBox({-2, 0, 5}, Vec3(1), material).mesh;
    torn->indices[0] = 9999;
    torn->sections.push_back({30, 600});
    torn->normals.resize(2);
    EXPECT_THAT(ColorAt(kForward), LooksLike(Colors::red));
}
