#pragma once

#include "vehicle/Scripts/Base/Motra_Singleton.h"
#include "vehicle/Scripts/Others/Motra_Skidmarks.h"

/// Keeps a scene's tyre marks, with one holder for each kind of ground.
class Motra_SkidmarksManager : public Motra_Singleton<Motra_SkidmarksManager> {
    COMPONENT(Motra_SkidmarksManager, Motra_GenericComponent)
public:
    std::vector<Ref<Motra_Skidmarks>> skidmarks;  ///< by ground; null for one that takes no marks
    std::vector<int> skidmarksIndexes;            ///< the section last laid on each

    /// As the holder's. A call for another ground than the last, whoever made that, only breaks the trail.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex, int groundIndex);
    void CleanSkidmarks();
    void CleanSkidmarks(int index);

    FIELDS(skidmarks, skidmarksIndexes, lastGroundIndex_)

private:
    void OnCreate() override;
    Motra_Skidmarks* HolderOf(int groundIndex) const;

    int lastGroundIndex_ = 0;
};
