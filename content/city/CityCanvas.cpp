#include "content/city/CityCanvas.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"

MeshBuilder& CityCanvas::Use(MeshBuilder& builder, Color color, Finish finish) {
    builder.transform = glm::mat4_cast(frame_.rotation);
    builder.transform[3] = Vec4(frame_.position, 1);
    builder.color = color;
    builder.section = static_cast<int>(finish);
    builder.smoothAngle = 0;
    return builder;
}

void CityCanvas::Solid(const Outline& outline, float height) {
    std::vector<Vec3>& hull = solids_.emplace_back();
    for (Vec2 corner : outline)
        for (float y : {-1.f, height}) hull.push_back(frame_.ToWorld(OnGround(corner, y)));
}

std::vector<Polyline> CityCanvas::Footprints() const {
    std::vector<Polyline> footprints;
    for (const std::vector<Vec3>& hull : solids_) {
        Polyline& loop = footprints.emplace_back();
        for (size_t i = 0; i <= hull.size(); i += 2) loop.push_back(Flat(hull[i % hull.size()]));
    }
    return footprints;
}

void CityCanvas::Post(Vec3 foot, float radius, float height) {
    Obstacle().Cylinder(foot, foot + kUp * height, radius, 4, MeshBuilder::Ends::Open);
}

void CityCanvas::Build(SceneObject& root) {
    ApplyCoats();
    const auto show = [&](const char* name, const MeshBuilder& builder, bool castShadows, float drawDistance) {
        MeshRenderer& renderer = MeshRenderer::AddTo(root.AddChild(name), builder.Build(), CityMaterials::All(time_));
        renderer.isStatic = true;
        renderer.castShadows = castShadows;
        renderer.drawDistance = drawDistance;
    };
    show("Buildings", masses_, true, 0);
    show("Props", props_, true, 400);
    show("Details", details_, true, 150);
    show("Ground", ground_, false, 0);
    show("Paint", paint_, false, 240);

    const auto collide = [&](const char* name, const MeshBuilder& builder, const char* surface) {
        MeshCollider& collider = root.AddChild(name).Add<MeshCollider>();
        collider.material = Resources::Load<SurfaceMaterial>(surface);
        collider.SetMesh(builder.Build());
    };
    collide("Paved Ground", paved_, "Surfaces/Asphalt");
    collide("Grassy Ground", grassy_, "Surfaces/Grass");
    collide("Obstacles", obstacles_, "Surfaces/Asphalt");
    SceneObject& walls = root.AddChild("Walls");
    for (const std::vector<Vec3>& hull : solids_) walls.Add<MeshCollider>().SetHull(hull);
}
