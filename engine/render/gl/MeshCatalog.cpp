/*
 * Tracks renderers as they join and leave the stage, and lists what a camera or shadow pass should
 * draw. Newcomers begin among the moving entries; Refresh measures those anew and files the static
 * ones by cell, so that a search can reject whole cells at once. A search then tests each
 * renderer, packs its mesh if needed, and yields the pieces in view. Groups point at entries and
 * entries at groups, which works because neither map moves its elements.
 */
#include "engine/render/gl/MeshCatalog.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/View.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kStandInOverlap = 2;  ///< m; a stand-in's box differs from its model's, and no gap may open
constexpr float kGlowingSize = 4;     ///< a lamp is seen as far as a dull thing this many times its size

bool IsCut(const MeshRenderer& renderer) {
    const Vec3 size = renderer.mesh->LocalBounds().Size();
    return renderer.isStatic && std::max(size.x, size.z) > 1.5f * kCellSize;
}

bool Glows(const MeshRenderer& renderer) {
    return std::ranges::any_of(renderer.materials, [](const Shared<Material>& material) {
        return material && material->emission.r + material->emission.g + material->emission.b > 0.1f;
    });
}

}  // namespace

MeshCatalog::MeshCatalog(GeometryPool& pool) : pool_(pool) {
    auto& meshes = Service<Stage>().meshes;
    meshes.watcher = this;
    for (MeshRenderer* renderer : meshes) MeshCatalog::OnJoined(*renderer);
}

MeshCatalog::~MeshCatalog() {
    if (Stage* stage = Services::Existing<Stage>()) stage->meshes.watcher = nullptr;
}

void MeshCatalog::OnJoined(MeshRenderer& renderer) {
    Entry& entry = entries_[&renderer];
    entry.renderer = &renderer;
    Enter(entry, moving_);
}

void MeshCatalog::OnLeft(MeshRenderer& renderer) {
    Entry& entry = entries_.at(&renderer);
    Leave(entry);
    pool_.Remove(entry.place);
    entries_.erase(&renderer);
    somethingLeft_ = true;
}

void MeshCatalog::Enter(Entry& entry, Group& group) {
    entry.group = &group;
    entry.placeInGroup = group.entries.size();
    group.entries.push_back(&entry);
    group.bounds.Include(entry.bounds);
}

// Fills the gap with the last entry, so the order changes: taking B from A, B, C, D leaves A, D,
// C. The group's bounds do not shrink, which costs a needless search at most.
void MeshCatalog::Leave(Entry& entry) {
    std::vector<Entry*>& entries = entry.group->entries;
    entries.back()->placeInGroup = entry.placeInGroup;
    entries[entry.placeInGroup] = entries.back();
    entries.pop_back();
}

void MeshCatalog::Refresh() {
    if (std::exchange(somethingLeft_, false)) {
        std::erase_if(cells_, [](const auto& cell) { return cell.second.entries.empty(); });
        std::erase_if(packed_, [](const auto& mesh) { return mesh.second.expired(); });
    }
    // Backwards, because Leave moves the last entry into the gap, and that one has been seen
    // already. A static entry is measured for the last time here; one whose bounds are still empty
    // waits among the moving.
    for (size_t i = moving_.entries.size(); i-- > 0;) {
        Entry& entry = *moving_.entries[i];
        entry.bounds = entry.renderer->WorldBounds();
        if (!entry.renderer->isStatic || entry.bounds.IsEmpty()) continue;
        Leave(entry);
        Enter(entry, cells_[CellOf(entry.bounds.Center())]);
    }
}

void MeshCatalog::Find(const View& view, Pass pass, std::vector<MeshPart>& parts) {
    parts.clear();
    const Search search{view, pass, pass == Pass::Shadow ? view.shadows->frustum : view.frustum, parts};
    FindIn(moving_, search);
    for (const auto& [where, cell] : cells_)
        if (search.frustum.Touches(cell.bounds)) FindIn(cell, search);
}

void MeshCatalog::FindIn(const Group& group, const Search& search) {
    for (Entry* entry : group.entries) {
        if (!search.frustum.Touches(entry->bounds)) continue;
        const MeshRenderer& renderer = *entry->renderer;
        if (!renderer.mesh || renderer.materials.empty() || !search.Wants(renderer, entry->bounds)) continue;
        if (!entry->packed || !entry->packed->IsUpToDateWith(*renderer.mesh)) Load(*entry);
        AddParts(*entry, search);
    }
}

bool MeshCatalog::Search::Wants(const MeshRenderer& renderer, const Bounds& bounds) const {
    if (!view.camera.cullingMask.Has(renderer.Object().Layer())) return false;
    const float radius = Length(bounds.HalfSize()), distance = view.DistanceTo(bounds);
    if (pass == Pass::Shadow && (!renderer.castShadows || radius < 2 * view.shadows->texel)) return false;
    if (renderer.drawDistance > 0 && distance > renderer.drawDistance * view.quality.detail) return false;
    // Glows is asked last, as it walks the materials. A lamp of radius 0.5 m is judged as if it
    // had 2 m.
    return view.CanMakeOut(radius, distance) || (view.CanMakeOut(radius * kGlowingSize, distance) && Glows(renderer));
}

void MeshCatalog::AddParts(const Entry& entry, const Search& search) {
    const MeshRenderer& renderer = *entry.renderer;
    const Mat4 toWorld = renderer.Object().Matrix();
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0, cut = IsCut(renderer);
    // With hideWithin 100 and detail 1, the model hides when closer than 98. With hideWithin 0 the
    // result is negative, and nothing hides.
    const float nearest = renderer.hideWithin * search.view.quality.detail - kStandInOverlap;

    for (const PackedMesh::Piece& piece : entry.packed->pieces) {
        // A mesh with more sections than the renderer has materials uses the last one for the
        // rest: section 3 with two materials gets index 1.
        const auto& material = renderer.materials[std::min<size_t>(piece.section, renderer.materials.size() - 1)];
        if (!material) continue;
        const Bounds bounds = piece.bounds.Transformed(toWorld);
        if (!search.frustum.Touches(bounds) || (cut && !search.Wants(renderer, bounds))) continue;
        // An uncut mesh is measured as a whole, so that all its sections change over together.
        if (nearest > 0 && search.view.DistanceTo(cut ? bounds : entry.bounds) < nearest) continue;

        pool_.SetSurface(entry.place.surfaces.first + piece.section, toWorld, *material);
        search.parts.push_back({material.get(), piece.indices, entry.place.vertices.first, bounds,
                                Distance(search.view.eye, bounds.Center()), renderer.Object().Layer(), mirrored,
                                renderer.castShadows});
    }
}

void MeshCatalog::Load(Entry& entry) {
    const Shared<Mesh>& mesh = entry.renderer->mesh;
    const bool cut = IsCut(*entry.renderer);
    // The former mesh may have no user left, so the next Refresh has to look for expired packings.
    if (entry.packed && entry.packed->source != mesh) somethingLeft_ = true;

    auto& shared = packed_[{mesh.get(), cut}];
    entry.packed = shared.lock();
    if (!entry.packed || !entry.packed->IsUpToDateWith(*mesh))
        shared = entry.packed = std::make_shared<PackedMesh>(mesh, cut);
    // Renderers of one mesh share its packed form, but each has its own copy in the pool, since
    // the vertices name rows that belong to one renderer. On the first load, the place given back
    // is still the default one.
    pool_.Remove(entry.place);
    entry.place = pool_.Add(*entry.packed);
}
