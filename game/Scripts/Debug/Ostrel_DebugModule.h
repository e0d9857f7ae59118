#pragma once

#include "engine/scene/Component.h"
#include "game/Scripts/Debug/Ostrel_RefreshTimer.h"

class Button;
class Dropdown;
class Label;
class Ostrel_DebugPanel;
class Slider;
class TextField;
class Toggle;

/// A tab of the debug panel. It is enabled only while it is in view, and so costs no frame time otherwise. Its object
/// stays active, for the routines that go on behind a hidden panel.
class Ostrel_DebugModule : public Component {
    COMPONENT(Ostrel_DebugModule, Component)
public:
    std::string moduleName = "Module";  ///< on its tab button
    Ref<SceneObject> contentPanel;      ///< holds its controls
    Ref<Ostrel_DebugPanel> debugPanel;
    bool isActive = false;  ///< it is the selected tab

    /// `OnInitialize` runs only the first time.
    virtual void Initialize(Ostrel_DebugPanel& panel);
    virtual void OnVisibilityChanged(bool visible) { SetEnabled(isActive && visible); }
    /// Comes for every tab at each switch, whether or not anything has changed for it.
    virtual void OnTabChanged(bool selected);

    FIELDS(moduleName, contentPanel, debugPanel, isActive)

protected:
    virtual void OnInitialize() {}
    virtual void OnModuleActivated() {}
    virtual void OnModuleDeactivated() {}
    /// Every frame while it is in view.
    virtual void OnModuleUpdate() {}

    // Plain controls, for a tab that makes its own
    Button& CreateButton(SceneObject& parent, const std::string& text, std::function<void()> action);
    static Label& CreateLabel(SceneObject& parent, const std::string& text);
    Slider& CreateSlider(SceneObject& parent, float minValue, float maxValue, float currentValue,
                         std::function<void(float)> onValueChanged);

    Ostrel_RefreshTimer updateTimer;  ///< due whenever the tab comes into view

private:
    void OnEnable() final { updateTimer.MakeDue(); }
    void OnFrame() final;
};
