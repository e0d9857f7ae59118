/*
 * Draws a model's triangles on the CPU with a depth buffer. All facets are first gathered in the
 * viewer's space, because the scale depends on the bounds of the whole model; only then is each
 * moved to pixels and drawn. The nearest facet wins at each pixel, so their order matters only at
 * equal depth, where the first one stays.
 */
#include "content/kit/Thumbnail.h"

#include "engine/render/MeshRenderer.h"

namespace {

// The rest is a margin of 2% at either end of the tighter axis. Draw relies on it, as it does not
// cut a facet to the picture.
constexpr float kFill = 0.96f;

struct Facet {
    std::array<Vec3, 3> corners;  ///< as the viewer sees them
    Color color;
};

float Brightness(Vec3 normal) {
    // A normal that points away is turned round, so the winding of a facet does not affect its
    // light. One that faces the viewer squarely gets about 1.03; the full range is about 0.26 to
    // 1.25.
    const Vec3 towardsViewer = normal.z > 0 ? -normal : normal;
    return 0.7f + 0.55f * Dot(towardsViewer, Normalized(Vec3(-0.3f, 0.75f, -0.6f)));
}

void CollectFacets(const MeshRenderer& renderer, Quat view, std::vector<Facet>& facets) {
    const Mesh& mesh = *renderer.mesh;
    const Mat4 toView = glm::mat4_cast(Inverse(view)) * renderer.Object().Matrix();
    // Moves forward only, so sections must be in the order of their first index.
    size_t section = 0;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        while (section + 1 < mesh.sections.size() && mesh.sections[section + 1].firstIndex <= first) ++section;
        Facet& facet = facets.emplace_back();
        for (int i = 0; i < 3; ++i) facet.corners[i] = toView * Vec4(mesh.positions[mesh.indices[first + i]], 1);
        const auto& [a, b, c] = facet.corners;
        // Sections beyond the last material share that one. There must be at least one material.
        const Material& material = *renderer.materials[std::min(section, renderer.materials.size() - 1)];
        const bool tinted = material.vertexColors && !mesh.colors.empty();
        const Color color = tinted ? material.color * mesh.colors[mesh.indices[first]] : material.color;
        // The factor keeps the cross product of a tiny facet from vanishing: sides of 0.001 give
        // about 1e-6. Opacity is forced to 1, so glass comes out solid.
        facet.color = color.Scaled(Brightness(Normalized(Cross(b - a, c - a) * 1e4f))).WithAlpha(1);
    }
}

// Twice the area, with a sign for the winding. Draw uses only ratios of it, so the factor cancels
// out.
float SignedArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// The facet's corners are in pixels.
void Draw(const Facet& facet, Texture& picture, std::vector<float>& depths) {
    const auto& [a, b, c] = facet.corners;
    const float area = SignedArea(a, b, c);
    // Seen edge-on, a facet covers nothing, and the weights below would divide by zero.
    if (area == 0) return;
    const glm::ivec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            // Each corner's share in the point. Dividing by the signed area makes all three
            // positive inside, whichever way the facet winds.
            const Vec3 weights = Vec3(SignedArea(point, b, c), SignedArea(a, point, c), SignedArea(a, b, point)) / area;
            const float depth = Dot(weights, {a.z, b.z, c.z});
            float& nearest = depths.at(y * picture.Width() + x);
            if (std::min({weights.x, weights.y, weights.z}) < 0 || depth >= nearest) continue;
            nearest = depth;
            picture.Set(x, y, facet.color);
        }
}

}  // namespace

Shared<Texture> PaintThumbnail(const SceneObject& model, Quat view, int width, int height) {
    std::vector<Facet> facets;
    for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) CollectFacets(*renderer, view, facets);
    Bounds bounds;
    for (const Facet& facet : facets)
        for (const Vec3& corner : facet.corners) bounds.Include(corner);

    auto picture = std::make_shared<Texture>(width, height);
    picture->edge = Texture::Edge::Clamp;
    std::vector<float> depths(width * height, std::numeric_limits<float>::max());
    // The tighter axis decides: a view 2 wide and 1 high in 200 by 100 pixels gives 96 pixels to a
    // unit.
    const float scale = kFill * std::min(width / bounds.Size().x, height / bounds.Size().y);
    for (Facet& facet : facets) {
        for (Vec3& corner : facet.corners) corner = (corner - bounds.Center()) * scale + Vec3(width, height, 0) / 2.f;
        Draw(facet, *picture, depths);
    }
    return picture;
}
