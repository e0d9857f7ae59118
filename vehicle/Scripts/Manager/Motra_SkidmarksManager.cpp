/*
 * Copies the skidmark template of each configured ground into the scene and sends marks and
 * cleaning to the copy for a given ground index. Lists and grounds share one index, so their order
 * must stay the same.
 */
#include "vehicle/Scripts/Manager/Motra_SkidmarksManager.h"

#include "vehicle/Data/Motra_GroundMaterials.h"

namespace {

/// "Asphalt" for "Surfaces/Asphalt".
std::string NameOf(const Asset& asset) { return asset.resourceName.substr(asset.resourceName.rfind('/') + 1); }

}  // namespace

void Motra_SkidmarksManager::OnCreate() {
    for (const auto& ground : MotraGroundMaterials().frictions) {
        // Added before the template check, so that a ground without marks still takes up its slot.
        Ref<Motra_Skidmarks>& holder = skidmarks.emplace_back();
        if (!ground.skidmark) continue;
        SceneObject& copy = ground.skidmark->Instantiate({.parent = &Object(), .pose = Pose{}});
        if (ground.groundMaterial) copy.name += "_" + NameOf(*ground.groundMaterial);
        holder = copy.Get<Motra_Skidmarks>();
    }
    skidmarksIndexes.resize(skidmarks.size());
}

int Motra_SkidmarksManager::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex,
                                        int groundIndex) {
    Motra_Skidmarks* holder = HolderOf(groundIndex);
    // The exchange runs first, so a ground without a holder is remembered too. After ground 0, one
    // call for 2 gives `kNoMark` and the next for 2 lays a section.
    if (std::exchange(lastGroundIndex_, groundIndex) != groundIndex || !holder) return Motra_Skidmarks::kNoMark;
    return skidmarksIndexes[groundIndex] = holder->AddSkidMark(pos, normal, intensity, width, lastIndex);
}

void Motra_SkidmarksManager::CleanSkidmarks() {
    for (int i = 0; i < std::ssize(skidmarks); ++i) CleanSkidmarks(i);
}

void Motra_SkidmarksManager::CleanSkidmarks(int index) {
    if (Motra_Skidmarks* holder = HolderOf(index)) holder->Clean();
}

Motra_Skidmarks* Motra_SkidmarksManager::HolderOf(int groundIndex) const {
    // A negative index turns into a huge `size_t`, so one comparison covers both ends.
    return static_cast<size_t>(groundIndex) < skidmarks.size() ? skidmarks[groundIndex].Get() : nullptr;
}
