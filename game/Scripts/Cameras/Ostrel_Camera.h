#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class Camera;
class Motra_Camera;
class Ostrel_ArrowIndicator;

/// The game's side of the driving camera, on the rig's object: the near clip plane, and the arrow to the target.
class Ostrel_Camera : public AOstrel_Component {
    COMPONENT(Ostrel_Camera, AOstrel_Component)
public:
    Motra_Camera* MotraCamera() const;
    Camera* ActualCamera() const;
    /// Made on first use; null if the settings name none.
    Ostrel_ArrowIndicator* ArrowIndicator();

    void Indicator();
    void UpdateNearClipPlane();

private:
    void OnFrame() override;
    Ostrel_ArrowIndicator* CreateArrow();

    mutable Ref<Motra_Camera> motraCamera_;
    Ref<Ostrel_ArrowIndicator> arrowIndicator_;
};
