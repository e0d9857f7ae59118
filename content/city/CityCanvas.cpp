/*
 * Collects the city's geometry in a few large meshes and turns them into renderers and colliders.
 * Drawing code gets a builder already set to the current frame, colour and finish, while `Solid`
 * stores hulls in world space. `Build` comes last; it leaves the hulls in place, so `Footprints`
 * still works afterwards.
 */
#include "content/city/CityCanvas.h"

#include <map>
#include <unordered_map>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"

namespace {

constexpr float kColliderTile = 100;  ///< m; a ray or a car meets only the pieces of ground around it

/// The triangles of `mesh` sorted by where they lie on the map, into a mesh for each tile that has any.
std::vector<Shared<Mesh>> Tiled(const Mesh& mesh) {
    // `newIndex` maps a corner's index in the whole mesh to its index in this tile. Corners are
    // shared within a tile and copied between tiles.
    struct Piece {
        Shared<Mesh> mesh = std::make_shared<Mesh>();
        std::unordered_map<uint32_t, uint32_t> newIndex;
    };
    std::map<std::pair<int, int>, Piece> pieces;
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const uint32_t* corners = &mesh.indices[first];
        const Vec3 middle =
            (mesh.positions[corners[0]] + mesh.positions[corners[1]] + mesh.positions[corners[2]]) / 3.f;
        // A triangle goes whole to the tile of its middle, so it may stick out. `floor` matters
        // west and south of the origin: -30 m belongs to tile -1, where a plain cast would give 0.
        Piece& piece = pieces[{static_cast<int>(std::floor(middle.x / kColliderTile)),
                               static_cast<int>(std::floor(middle.z / kColliderTile))}];
        for (int i = 0; i < 3; ++i) {
            // The count before adding is the new corner's index; a corner already known keeps its
            // old one.
            const auto [at, added] = piece.newIndex.try_emplace(corners[i], piece.mesh->positions.size());
            if (added) piece.mesh->positions.push_back(mesh.positions[corners[i]]);
            piece.mesh->indices.push_back(at->second);
        }
    }
    std::vector<Shared<Mesh>> tiles;
    for (auto& [tile, piece] : pieces) tiles.push_back(std::move(piece.mesh));
    return tiles;
}

}  // namespace

MeshBuilder& CityCanvas::Use(MeshBuilder& builder, Color color, Finish finish) {
    // Everything is set afresh on each call, so nothing leaks from the last user. The frame is
    // copied, so a later change of frame does not move a builder already handed out.
    builder.transform = glm::mat4_cast(frame_.rotation);
    builder.transform[3] = Vec4(frame_.position, 1);
    builder.color = color;
    builder.section = static_cast<int>(finish);
    builder.smoothAngle = 0;
    return builder;
}

void CityCanvas::Solid(const Outline& outline, float height) {
    std::vector<Vec3>& hull = solids_.emplace_back();
    // Each corner adds a low point, then a high one. `Footprints` relies on these pairs.
    for (Vec2 corner : outline)
        for (float y : {-1.f, height}) hull.push_back(frame_.ToWorld(OnGround(corner, y)));
}

std::vector<Polyline> CityCanvas::Footprints() const {
    std::vector<Polyline> footprints;
    for (const std::vector<Vec3>& hull : solids_) {
        Polyline& loop = footprints.emplace_back();
        // Takes the low point of each pair, and wraps round at the end to close the loop: 4
        // corners give 5 points.
        for (size_t i = 0; i <= hull.size(); i += 2) loop.push_back(Flat(hull[i % hull.size()]));
    }
    return footprints;
}

void CityCanvas::Post(Vec3 foot, float radius, float height) {
    Obstacle().Cylinder(foot, foot + kUp * height, radius, 4, MeshBuilder::Ends::Open);
}

void CityCanvas::Build(SceneObject& root) {
    // Has to come before the first mesh is built.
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
        for (Shared<Mesh>& tile : Tiled(*builder.Build())) {
            MeshCollider& collider = root.AddChild(name).Add<MeshCollider>();
            collider.material = Resources::Load<SurfaceMaterial>(surface);
            collider.SetMesh(std::move(tile));
        }
    };
    collide("Paved Ground", paved_, "Surfaces/Asphalt");
    collide("Grassy Ground", grassy_, "Surfaces/Grass");
    collide("Obstacles", obstacles_, "Surfaces/Asphalt");
    SceneObject& walls = root.AddChild("Walls");
    // A hull is convex, so an outline with a notch would be filled in.
    for (const std::vector<Vec3>& hull : solids_) walls.Add<MeshCollider>().SetHull(hull);
}
