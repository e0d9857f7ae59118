/*
 * Turns a collision into damage: contacts that are too weak, too early or on a filtered layer are
 * dropped, and the rest become one strength and one contact point that the mesh, wheel, part and
 * light passes share. Meshes and wheels are changed only as data here, in `damagedMeshData` and
 * `damagedWheelData`, while parts and lights are told of the hit at once. Each pass picks what
 * lies within its own radius and lessens the effect with distance.
 */
#include "engine/render/MeshRenderer.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_DetachablePart.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

// An impulse of 3750 N s is a strength of 0.5, just enough to pass the default
// `minimumCollisionImpulse`.
constexpr float kImpulsePerStrength = 7500;  // N s
constexpr float kGreatestStrength = 10;
// At a multiplier of 1, a strength of 2 pushes a vertex at the contact by 0.2 m and a wheel by
// about 0.067 m.
constexpr float kDentPerStrength = 1.f / 10, kWheelShiftPerStrength = 1.f / 30;  // m

bool IsPresent(const Component* component) { return component && component->Object().IsActiveSelf(); }

float DistanceTo(const Bounds& box, Vec3 point) { return Distance(box.ClosestPoint(point), point); }

/// All of the amount at the contact, half of it at the radius.
float Weakened(float amount, float distance, float radius) {
    // The squares keep most of the amount near the contact: at half the radius 0.875 of it is
    // left, where a linear fall would leave 0.75.
    return amount * (1 - InverseLerp(0, Square(radius), Square(distance)) / 2);
}

}  // namespace

void Motra_Damage::OnCollision(const Contact& collision) {
    // The contact list must not be empty, since its first point becomes `contactPoint` below.
    if (!IsEnabled() || !initialized || Clock::GameTime() < cooldownEndTime || collision.points.empty()) return;
    if (!damageFilter.Has(collision.other.Object().Layer())) return;
    const float strength = Length(collision.impulse) / kImpulsePerStrength;
    // The second test matters when the minimum is set to 0: a contact without impulse would
    // otherwise mark the vehicle as damaged.
    if (strength < minimumCollisionImpulse || strength <= 0) return;

    MarkDamaged();
    // Set before the passes, which all read it from the field instead of taking it as an argument.
    contactPoint = collision.points.front().position;
    const float impulse = std::min(strength, kGreatestStrength);
    if (meshDeformation) DamageMesh(impulse);
    if (wheelDamage) DamageWheel(impulse);
    if (partDamage) DamagePart(impulse);
    if (lightDamage && Car().Lights()) DamageLight(impulse);
}

void Motra_Damage::DamageMesh(float impulse) {
    if (intactMeshes_.empty()) CheckMeshData();
    const Vec3 inwards = -Normalized(Car().Object().ToLocal(contactPoint));
    for (size_t i = 0; i < std::min(meshFilters.size(), intactMeshes_.size()); ++i) {
        if (!IsPresent(meshFilters[i]) || !intactMeshes_[i]) continue;
        // The vertices and the octree are in the mesh's own space, so the contact has to be
        // brought there first.
        const Vec3 center = meshFilters[i]->Object().ToLocal(contactPoint);
        // Spares a mesh out of reach the walk over all its vertices. The test looks at the intact
        // shape, so earlier dents do not change which meshes are picked.
        if (Distance(NearestVertexWithOctree(i, center), center) <= deformationRadius)
            Dent(i, center, inwards * impulse * deformationMultiplier * kDentPerStrength);
    }
}

// The octree of a mesh is built at the first hit that asks for it and then kept. It holds the
// intact vertices, so it stays valid however the mesh is dented.
Vec3 Motra_Damage::NearestVertexWithOctree(size_t meshIndex, Vec3 point) {
    octrees_.resize(intactMeshes_.size());
    std::optional<Motra_Octree>& octree = octrees_[meshIndex];
    if (!octree) {
        const Mesh& mesh = *intactMeshes_[meshIndex];
        octree.emplace(mesh.LocalBounds());
        for (Vec3 vertex : mesh.positions) octree->Insert(vertex);
    }
    return octree->FindNearestVertex(point);
}

// The push fades linearly to nothing at the radius: with 0.75 m, a vertex 0.25 m from the contact
// takes two thirds of it. Distances are taken from the already dented positions, so hits add up.
void Motra_Damage::Dent(size_t meshIndex, Vec3 center, Vec3 push) {
    const std::vector<Vec3>& intact = originalMeshData[meshIndex].meshVerts;
    std::vector<Vec3>& vertices = damagedMeshData[meshIndex].meshVerts;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const float distance = Distance(vertices[i], center);
        // With a radius of 0 this skips every vertex, so the division below never sees a zero.
        if (distance >= deformationRadius) continue;
        vertices[i] += push * (1 - distance / deformationRadius);
        // Keeps the vertex within `maximumDamage` of its intact place over any number of hits: one
        // pushed 0.9 m away is brought back to 0.75 m.
        if (maximumDamage > 0) vertices[i] = Approach(intact[i], vertices[i], maximumDamage);
    }
}

void Motra_Damage::DamageWheel(float impulse) {
    const Vec3 inwards = Normalized(Car().Object().Position() - contactPoint);
    const auto& all = Car().AllWheelColliders();
    // The index counts the vehicle's wheels, as the wheel data does. The `wheels` list only
    // decides which of them may be damaged, and its order does not matter.
    for (size_t i = 0; i < std::min(all.size(), damagedWheelData.size()); ++i) {
        Motra_WheelCollider& wheel = *all[i];
        if (!IsPresent(&wheel) || !wheel.WheelCollider() || std::ranges::count(wheels, all[i]) == 0) continue;
        const float distance = DistanceTo(wheel.WheelCollider()->WorldBounds(), contactPoint);
        if (distance >= wheelDamageRadius) continue;

        const float shift =
            Weakened(wheelDamageMultiplier * impulse * kWheelShiftPerStrength, distance, wheelDamageRadius);
        const SceneObject& mount = *wheel.Object().Parent();
        Vec3& position = damagedWheelData[i].wheelPosition;
        // The stored position is local to the wheel's parent but the shift is in world metres,
        // hence the way out and back. Shifts of several hits add up.
        position = mount.ToLocal(mount.ToWorld(position) + inwards * shift);
        const bool tornOff =
            maximumDamage > 0 && Distance(position, originalWheelData[i].wheelPosition) > maximumDamage;
        if (tornOff && wheelDetachment && wheel.IsRunning()) wheel.DetachWheel();
    }
}

void Motra_Damage::DamagePart(float impulse) {
    for (Motra_DetachablePart* part : parts) {
        if (!IsPresent(part)) continue;
        // The first collider stands for the whole part; without one, the part's origin has to do.
        if (const Collider* collider = part->partColliders.empty() ? nullptr : part->partColliders.front().Get()) {
            const float distance = DistanceTo(collider->WorldBounds(), contactPoint);
            if (distance <= partDamageRadius)
                part->OnCollision(Weakened(partDamageMultiplier * impulse, distance, partDamageRadius));
        } else if (Distance(part->Object().Position(), contactPoint) < partDamageRadius) {
            part->OnCollision(impulse);
        }
    }
}

void Motra_Damage::DamageLight(float impulse) {
    for (Motra_Light* light : lights) {
        if (!IsPresent(light)) continue;
        // Lights are measured from their origin, and one exactly at the radius is spared.
        const float distance = Distance(light->Object().Position(), contactPoint);
        if (distance < lightDamageRadius)
            light->OnCollision(Weakened(lightDamageMultiplier * impulse, distance, lightDamageRadius));
    }
}
