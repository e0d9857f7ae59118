#pragma once

#include "game/Scripts/Base/AOstrel_Rider.h"

/// A vehicle's icon on the minimap. It follows the vehicle, but never turns with it.
class Ostrel_MinimapItem : public AOstrel_Rider {
    COMPONENT(Ostrel_MinimapItem, AOstrel_Rider)
public:
    Vec3 offset{0, 25, 0};  ///< along the world's axes, m

    void SetRoot(SceneObject* newRoot) { root = newRoot; }

    FIELDS(offset)

private:
    void OnFrame() override {
        if (FindRoot("minimap item")) Object().SetPose({root->Position() + offset, {}});
    }
};
