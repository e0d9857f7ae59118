/*
 * Dents a vehicle's meshes and moves its wheels, and undoes both on repair. The first frame
 * gathers the parts and records their intact state; a second set of data holds the damaged one. In
 * each frame a requested repair resets that data, and a requested deformation puts the wheels in
 * place. Either then compares the wanted vertices with the shown ones, reshapes copies of the
 * intact meshes, on a worker where threads are supported, and hands them to the renderers.
 */
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Others/Motra_AllUnder.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Worker.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_DetachablePart.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float kCreaseSlant = 2.2f, kCreaseShade = 0.3f;
constexpr float kFullCreaseDepth = 0.25f;  // m

// Each vertex is compared with the one at the same index, and lists of different length never
// match. One vertex beyond the tolerance is enough to fail.
bool AreWithin(const std::vector<Vec3>& a, const std::vector<Vec3>& b, float tolerance) {
    return std::ranges::equal(a, b, [=](Vec3 p, Vec3 q) { return LengthSquared(p - q) <= Square(tolerance); });
}

/// A direction that differs from one vertex to the next, and is the same for those that share a place.
Vec3 Crease(Vec3 place) {
    const Vec3 at = place * 9.f;
    return Vec3(Noise(at.y + at.x, at.z), Noise(at.z + at.y, at.x + 31), Noise(at.x + at.z, at.y + 67)) * 2.f - 1.f;
}

/// Moves the vertices and shades the dents. A dent's shape is smooth, and only the shading has creases.
void Crumple(Mesh& mesh, std::vector<Vec3> dented) {
    // The modelled normals are smooth across seams and computed ones are not, so only the change is taken over.
    const std::vector<Vec3> modelled = std::move(mesh.normals);
    // Must run while the mesh still has its intact positions. The second call, after the exchange,
    // computes the dented normals by the same method, so that their difference holds the dent
    // alone.
    mesh.RecalculateNormals();
    const std::vector<Vec3> before = std::move(mesh.normals);
    const std::vector<Vec3> intact = std::exchange(mesh.positions, std::move(dented));
    mesh.RecalculateNormals();
    for (size_t i = 0; i < modelled.size(); ++i) {
        const float depth = Distance(intact[i], mesh.positions[i]);
        // The square root makes shallow dents show early: a depth of 0.0625 m already gives half
        // the crease, and 0.25 m or more gives all of it. A vertex that has not moved gets none.
        const Vec3 crease = depth > 0 ? Crease(intact[i]) * std::sqrt(Clamp01(depth / kFullCreaseDepth)) : Vec3();
        mesh.normals[i] = Normalized(modelled[i] + mesh.normals[i] - before[i] + crease * kCreaseSlant);
        // A crease of length 0.5 scales the colour by 0.65. Meshes without vertex colours get only
        // the bent normals.
        if (!mesh.colors.empty()) mesh.colors[i] = mesh.colors[i].Scaled(Lerp(1, kCreaseShade, Length(crease)));
    }
}

}  // namespace

/// One mesh on its way to a new shape. It owns its data, so that a worker task can take it.
struct Motra_Damage::Reshaping {
    size_t index;
    Shared<Mesh> mesh;  ///< a copy of the intact one; null to go back to that
    std::vector<Vec3> positions;

    void Run(bool withNormals) {
        // Nothing to compute when going back to the intact mesh; Show puts that one in.
        if (!mesh) return;
        mesh->resourceName.clear();
        if (withNormals && !mesh->normals.empty()) return Crumple(*mesh, std::move(positions));
        mesh->positions = std::move(positions);
        mesh->MarkChanged();
    }
};

void Motra_Damage::FileInto(Motra_CarController& car) { car.Damage.Set(this); }

void Motra_Damage::OnEnable() {
    Base::OnEnable();
    // Starts anew each time the module is enabled, not only at the first spawn.
    cooldownEndTime = Clock::GameTime() + spawnDamageCooldown;
}

void Motra_Damage::OnFirstFrame() {
    if (initialized) return;
    // The lists must be filled before the data is recorded, since CheckMeshData goes through
    // meshFilters.
    if (automaticInstallation) FindDamageables();
    CheckMeshData();
    CheckWheelData();
    initialized = true;
}

void Motra_Damage::OnFrame() {
    if (Motra_SceneManager::multithreadingSupported()) {
        CheckRepair();
        CheckDamage();
    } else {
        CheckRepairRaw();
        CheckDamageRaw();
    }
}

// What has broken off is no longer under the vehicle, and would outlive it.
void Motra_Damage::OnDestroy() {
    for (const Motra_DetachablePart* part : parts)
        if (part && part->broken) Destroy(&part->Object());
}

void Motra_Damage::Reload() {
    repairNow = deformingNow = deformed = false;
    // Existing damage keeps this false, because BeginRepair refuses a vehicle that counts as
    // repaired. The damage data itself is not touched here.
    repaired = !damageExists_;
    contactPoint = {};
    workerPass_.Stop();
}

// Drops a repair not yet begun and asks for one new deformation pass. Clearing repaired also keeps
// Show from forgetting the damage when that pass ends.
void Motra_Damage::MarkDamaged() {
    repairNow = repaired = deformed = false;
    deformingNow = damageExists_ = true;
}

void Motra_Damage::FindDamageables() {
    const SceneObject& root = Car().Object();
    const Search search = processInactiveGameobjects ? Search::InactiveToo : Search::ActiveOnly;
    meshFilters = AllUnder<MeshRenderer>(root, search);
    // Meshes under a wheel's model are taken out, so they are never dented; wheels are only moved,
    // through their colliders.
    for (const Motra_WheelCollider* wheel : Car().AllWheelColliders())
        if (const SceneObject* model = wheel->wheelModel)
            std::erase_if(meshFilters, [=](const MeshRenderer* mesh) { return mesh->Object().IsUnder(*model); });
    parts = AllUnder<Motra_DetachablePart>(root, search);
    lights = AllUnder<Motra_Light>(root, search);
    wheels = AllUnder<Motra_WheelCollider>(root, search);
}

void Motra_Damage::CheckMeshData() {
    intactMeshes_.clear();
    originalMeshData.clear();
    for (const MeshRenderer* renderer : meshFilters) {
        // A missing renderer or mesh still gets an entry, because meshFilters, intactMeshes_ and
        // the vertex data share one index. Holding the mesh here keeps the intact one alive while
        // the renderer shows a copy.
        const Shared<Mesh>& mesh = intactMeshes_.emplace_back(renderer ? renderer->mesh : nullptr);
        originalMeshData.push_back({mesh ? mesh->positions : std::vector<Vec3>()});
    }
    damagedMeshData = originalMeshData;
}

void Motra_Damage::CheckWheelData() {
    originalWheelData.clear();
    for (const Motra_WheelCollider* wheel : Car().AllWheelColliders())
        originalWheelData.push_back({wheel->Object().LocalPosition(), wheel->Object().LocalRotation()});
    damagedWheelData = originalWheelData;
}

void Motra_Damage::CheckRepair() {
    if (BeginRepair()) workerPass_ = Start(WriteMeshesOnWorker());
}

void Motra_Damage::CheckRepairRaw() {
    if (BeginRepair()) WriteMeshes();
}

void Motra_Damage::CheckDamage() {
    if (BeginDamagePass()) workerPass_ = Start(WriteMeshesOnWorker());
}

void Motra_Damage::CheckDamageRaw() {
    if (BeginDamagePass()) WriteMeshes();
}

bool Motra_Damage::BeginRepair() {
    if (!initialized || !repairNow || repaired) return false;
    repairNow = false;
    repaired = true;
    // The data goes back first: PlaceWheels and the mesh pass that follows both read it.
    damagedMeshData = originalMeshData;
    damagedWheelData = originalWheelData;
    PlaceWheels();
    for (Motra_WheelCollider* wheel : Car().AllWheelColliders()) {
        wheel->Object().SetLocalRotation({});
        wheel->OnRepair();
        wheel->Inflate();
    }
    for (Motra_DetachablePart* part : parts)
        if (part) part->OnRepair();
    if (const Motra_Lights* switches = Car().Lights())
        for (Motra_Light* light : switches->lights)
            if (light) light->OnRepair();
    return true;
}

bool Motra_Damage::BeginDamagePass() {
    // The flags allow one pass for each call of MarkDamaged.
    if (!initialized || !deformingNow || deformed) return false;
    deformingNow = false;
    deformed = true;
    PlaceWheels();
    return true;
}

void Motra_Damage::PlaceWheels() {
    const auto& all = Car().AllWheelColliders();
    // Stops at the shorter list, so a wheel added after the recording is left where it is.
    for (size_t i = 0; i < std::min(all.size(), damagedWheelData.size()); ++i)
        all[i]->Object().SetLocalPosition(damagedWheelData[i].wheelPosition);
}

std::vector<Motra_Damage::Reshaping> Motra_Damage::PendingReshapings() const {
    std::vector<Reshaping> pending;
    for (size_t i = 0; i < std::min(meshFilters.size(), intactMeshes_.size()); ++i) {
        const MeshRenderer* renderer = meshFilters[i];
        const Shared<Mesh>& intact = intactMeshes_[i];
        if (!renderer || !renderer->mesh || !intact) continue;
        const std::vector<Vec3>& wanted = damagedMeshData[i].meshVerts;
        // An exact comparison is enough, since a repair copies the recorded positions unchanged.
        // The renderer then gets the shared intact mesh back instead of another copy.
        if (wanted == intact->positions) {
            if (renderer->mesh != intact) pending.push_back({i, nullptr, {}});
        } else if (!AreWithin(wanted, renderer->mesh->positions, minimumVertDistanceForDamagedMesh)) {
            // Starts from the intact mesh, not the shown one, so the creases and darkening of
            // earlier passes do not add up. Movements within the tolerance stay in the data and
            // are shown once they have grown beyond it.
            pending.push_back({i, std::make_shared<Mesh>(*intact), wanted});
        }
    }
    return pending;
}

// Each pass writes all that differs from the data, so it makes an unfinished one needless.
void Motra_Damage::WriteMeshes() {
    workerPass_.Stop();
    std::vector<Reshaping> pending = PendingReshapings();
    for (Reshaping& reshaping : pending) reshaping.Run(recalculateNormals);
    Show(pending);
}

// One task for all meshes: neighbouring panels that changed in different frames would gape.
Routine Motra_Damage::WriteMeshesOnWorker() {
    // Relies on workerPass_ still holding the earlier pass, as the callers assign the new one only
    // when Start returns.
    workerPass_.Stop();
    // The job owns copies of the meshes, the positions and the setting, so new damage can change
    // the module's data while it runs.
    auto job = [pending = PendingReshapings(), withNormals = recalculateNormals](std::stop_token stop) mutable {
        for (Reshaping& reshaping : pending)
            if (!stop.stop_requested()) reshaping.Run(withNormals);
        return std::move(pending);
    };
    WorkerTask task(std::move(job));
    co_await task.Finished();
    Show(task.Take());
}

void Motra_Damage::Show(const std::vector<Reshaping>& reshapings) {
    for (const Reshaping& done : reshapings)
        if (MeshRenderer* renderer = meshFilters[done.index])
            renderer->mesh = done.mesh ? done.mesh : intactMeshes_[done.index];
    // Damage is forgotten only once the intact shapes are shown. If Reload stops a repair before
    // this, damageExists_ is still true and the repair can be asked for again.
    if (repaired) damageExists_ = false;
}
