/*
 * Lays tyre marks into a ring of fixed size and turns that ring into a mesh. New marks and
 * cleaning only change the ring's contents or count and raise `updated`; the late frame then
 * starts at most one rebuild, either directly or on a worker. Marks are numbered by a count that
 * rises past the ring's size, so a mark's slot is its number modulo that size. Each section links
 * back by number to the one before it, and a rebuild draws the links that still hold.
 */
#include "vehicle/Scripts/Others/Motra_Skidmarks.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Worker.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"

namespace {

using Section = Motra_Skidmarks::MarkSection;

constexpr float kLongestLink = 10;  // m; a longer one is a teleport

bool IsZero(Vec3 v) { return LengthSquared(v) < 1e-10f; }

void Widen(Section& section, Vec3 toLeftEdge) {
    section.posl = section.pos + toLeftEdge;
    section.posr = section.pos - toLeftEdge;
}

void AddEdge(Mesh& mesh, const Section& section, float v) {
    mesh.positions.insert(mesh.positions.end(), {section.posl, section.posr});
    mesh.normals.insert(mesh.normals.end(), 2, section.normal);
    mesh.colors.insert(mesh.colors.end(), 2, Colors::black.WithAlpha(section.intensity));
    mesh.uvs.insert(mesh.uvs.end(), {{0, v}, {1, v}});
}

Mesh BuildMesh(const std::vector<Section>& ring, int numMarks) {
    const int size = static_cast<int>(ring.size()), count = std::min(numMarks, size);
    Mesh mesh;
    mesh.positions.reserve(4 * count);
    mesh.normals.reserve(4 * count);
    mesh.colors.reserve(4 * count);
    mesh.uvs.reserve(4 * count);
    mesh.indices.reserve(6 * count);
    for (const Section& section : std::span(ring).first(count)) {
        // A link holds only while the section it names is still in its slot. With 1024 slots and
        // 1030 marks, numbers 0 to 5 have been overwritten, and links to 6 or lower are skipped.
        // Before the ring is full the difference is negative, so only `kNoMark` is skipped.
        if (section.lastIndex == Motra_Skidmarks::kNoMark || section.lastIndex <= numMarks - size) continue;
        const Section& previous = ring[section.lastIndex % size];
        if (Distance(section.pos, previous.pos) >= kLongestLink) continue;
        // The indices must be pushed before the edges, while the size still gives the quad's first
        // corner. Corners 0 and 1 are the previous section's left and right, 2 and 3 this one's.
        for (uint32_t corner : {0, 2, 1, 2, 3, 1}) mesh.indices.push_back(mesh.positions.size() + corner);
        AddEdge(mesh, previous, 0);
        AddEdge(mesh, section, 1);
    }
    return mesh;
}

}  // namespace

void Motra_Skidmarks::OnCreate() {
    Object().SetPosition({});
    // At least one slot, since `At` takes a remainder by the ring's size.
    skidmarks_.resize(std::max(maxMarks, 1));
    mesh_ = std::make_shared<Mesh>();
    if (auto* renderer = Object().Get<MeshRenderer>()) renderer->mesh = mesh_;
}

int Motra_Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex) {
    if (intensity < 0 || IsZero(pos) || IsZero(normal) || skidmarks_.empty()) return kNoMark;
    // A wheel's trail may have been cleaned away under it.
    if (lastIndex < 0 || lastIndex >= numMarks) lastIndex = kNoMark;
    // The old index goes back, so the trail continues from the same section. Both sides are
    // squared: 0.04 m² stands for 0.2 m.
    if (lastIndex > 0 && LengthSquared(pos - At(lastIndex).pos) < minDistance) return lastIndex;

    Section section{.pos = pos + normal * groundOffset,
                    .normal = normal,
                    .intensity = std::min(intensity, 1.f),
                    .lastIndex = lastIndex};
    if (lastIndex != kNoMark) {
        Section& previous = At(lastIndex);
        const Vec3 toLeftEdge = Normalized(Cross(section.pos - previous.pos, normal)) * (width / 2);
        Widen(section, toLeftEdge);
        if (previous.lastIndex == kNoMark) Widen(previous, toLeftEdge);
    }
    // Once the ring is full, this overwrites the oldest section.
    At(numMarks) = section;
    updated = true;
    return numMarks++;
}

void Motra_Skidmarks::Clean() {
    numMarks = 0;
    updated = true;
}

// While a worker is busy `updated` stays set, so marks laid meanwhile get a build of their own
// afterwards.
void Motra_Skidmarks::OnLateFrame() {
    if (!updated || asyncDrawing) return;
    updated = false;
    if (Motra_SceneManager::multithreadingSupported())
        drawing_ = Start(DrawOnWorker());
    else
        Show(BuildMesh(skidmarks_, numMarks));
}

Routine Motra_Skidmarks::DrawOnWorker() {
    asyncDrawing = true;
    // The worker gets copies of the ring and the count, so marks can still be laid while it
    // builds.
    WorkerTask task([ring = skidmarks_, count = numMarks](std::stop_token) { return BuildMesh(ring, count); });
    co_await task.Finished();
    // Cleared before the result is taken, so that a failed build does not block later ones.
    asyncDrawing = false;
    try {
        Show(task.Take());
    } catch (const std::exception& failure) {
        Log::Error("The skidmarks of {} could not be built: {}", Object().name, failure.what());
    }
}

// A routine stopped halfway never reaches the line that clears `asyncDrawing`, and `OnLateFrame`
// would then wait forever; so it is cleared here.
void Motra_Skidmarks::StopDrawing() {
    drawing_.Stop();
    updated = asyncDrawing = false;
}

// Refills the mesh in place, because the renderer holds the same one.
void Motra_Skidmarks::Show(Mesh built) {
    mesh_->positions = std::move(built.positions);
    mesh_->normals = std::move(built.normals);
    mesh_->colors = std::move(built.colors);
    mesh_->uvs = std::move(built.uvs);
    mesh_->indices = std::move(built.indices);
    mesh_->MarkChanged();
}
