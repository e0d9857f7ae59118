/*
 * Copies the damage of a vehicle into a record and back, and hands saving and loading to the
 * shared storage under `saveName`. Applying a record only replaces data and light flags; marking
 * the vehicle as damaged afterwards is what gets meshes and wheels updated.
 */
#include "engine/storage/Preferences.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Others/Motra_DamageData.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_Light.h"

namespace {

template <class T>
void Overwrite(std::vector<T>& own, const std::vector<T>& stored) {
    // Takes the shorter length and never resizes: with four own items and three stored, the fourth
    // stays as it is.
    std::copy_n(stored.begin(), std::min(own.size(), stored.size()), own.begin());
}

// Chosen over the template for meshes, so that each vertex list also keeps its own length. Copying
// whole lists would bring in the stored vertex count, which may not fit the mesh.
void Overwrite(std::vector<Motra_Damage::OriginalMeshVerts>& own,
               const std::vector<Motra_Damage::OriginalMeshVerts>& stored) {
    for (size_t i = 0; i < std::min(own.size(), stored.size()); ++i) Overwrite(own[i].meshVerts, stored[i].meshVerts);
}

}  // namespace

void Motra_Damage::DamageData::Initialize(const Motra_Damage& damageComponent) {
    originalMeshData = damageComponent.originalMeshData;
    damagedMeshData = damageComponent.damagedMeshData;
    originalWheelData = damageComponent.originalWheelData;
    damagedWheelData = damageComponent.damagedWheelData;
    lightData.clear();
    // An empty slot is stored as not broken, so that the later flags keep the index of their
    // light.
    for (const Motra_Light* light : damageComponent.lights) lightData.push_back(light && light->broken);
}

void Motra_Damage::DamageData::ApplyTo(Motra_Damage& damageComponent) const {
    Overwrite(damageComponent.originalMeshData, originalMeshData);
    Overwrite(damageComponent.damagedMeshData, damagedMeshData);
    Overwrite(damageComponent.originalWheelData, originalWheelData);
    Overwrite(damageComponent.damagedWheelData, damagedWheelData);
    for (size_t i = 0; i < std::min(damageComponent.lights.size(), lightData.size()); ++i)
        if (Motra_Light* light = damageComponent.lights[i]) light->broken = lightData[i];
    // Comes last, when all data is in place, and also drops a pending repair that would undo it.
    damageComponent.MarkDamaged();
}

void Motra_Damage::Save() {
    if (!initialized) return;
    if (Motra_SceneManager::multithreadingSupported())
        Motra_DamageData::SaveDamage(Car(), saveName);
    else
        Motra_DamageData::SaveDamageRaw(Car(), saveName);
}

void Motra_Damage::Load() {
    if (!initialized) return;
    if (Motra_SceneManager::multithreadingSupported())
        Motra_DamageData::LoadDamage(Car(), saveName);
    else
        Motra_DamageData::LoadDamageRaw(Car(), saveName);
}

// Removes the stored record only; the damage on the vehicle stays.
void Motra_Damage::Delete() { Preferences::Remove(Motra_DamageData::KeyOf(saveName)); }
