#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Button;

/// The menu of the demo scenes. It outlives scene loads, and is a button back to itself in the other scenes.
class Motra_DemoAIO : public Motra_GenericComponent {
    COMPONENT(Motra_DemoAIO, Motra_GenericComponent)
public:
    static inline Ref<Motra_DemoAIO> Instance;

    Ref<SceneObject> content, loading, credits, back;
    /// The demo has no scenes for the first two kinds, and says so.
    std::vector<Ref<Button>> onlineButtons, sharedAssetsButtons, cityTrafficButtons;
    Ref<SceneObject> onlineInfo, sharedAssetsInfo, cityTrafficInfo;

    /// An unknown scene is logged, and leaves the menu as it is.
    void LoadScene(std::string_view path);

    FIELDS(content, loading, credits, back, onlineButtons, sharedAssetsButtons, cityTrafficButtons, onlineInfo,
           sharedAssetsInfo, cityTrafficInfo)

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};
