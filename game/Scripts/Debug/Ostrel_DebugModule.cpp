/*
 * Drives the shared life of a debug tab and builds plain widgets in code for tabs that want them.
 * Initialize has to come first: it sets debugPanel, without which OnTabChanged leaves the
 * component disabled and OnFrame passes nothing on. Selection and visibility are separate states,
 * and OnModuleUpdate needs both.
 */
#include "game/Scripts/Debug/Ostrel_DebugModule.h"

#include "engine/ui/Image.h"
#include "game/Scripts/Debug/Ostrel_DebugControls.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"

namespace {

// The graphic sits on the new widget's own object, so its Object() can serve as the parent of
// further widgets.
template <class T>
T& AddWidget(SceneObject& parent, std::string name, const Spot& spot, Color color = Colors::white) {
    T& graphic = Widget::Create(parent, std::move(name), spot).Object().Add<T>();
    graphic.color = color;
    return graphic;
}

}  // namespace

void Ostrel_DebugModule::Initialize(Ostrel_DebugPanel& panel) {
    if (contentPanel) contentPanel->SetActive(false);
    // The old pointer is null only on the first call. The new one is in place before OnInitialize
    // runs, so a tab can bind its controls to the panel there.
    if (!std::exchange(debugPanel, &panel)) OnInitialize();
}

void Ostrel_DebugModule::OnTabChanged(bool selected) {
    isActive = selected;
    if (contentPanel) contentPanel->SetActive(selected);
    // Enabling comes before the hooks and makes updateTimer due. A tab that is selected behind a
    // hidden panel stays disabled, yet still gets OnModuleActivated.
    SetEnabled(selected && debugPanel && debugPanel->isVisible);
    selected ? OnModuleActivated() : OnModuleDeactivated();
}

void Ostrel_DebugModule::OnFrame() {
    if (isActive && debugPanel && debugPanel->isVisible) OnModuleUpdate();
}

Button& Ostrel_DebugModule::CreateButton(SceneObject& parent, const std::string& text, std::function<void()> action) {
    Image& face = AddWidget<Image>(parent, text + "_Button", Spot::Sized(150, 30), {0.2f, 0.2f, 0.2f});
    Label& caption = AddWidget<Label>(face.Object(), "Text", Spot::Fill());
    caption.EditStyle() = {.size = 14, .align = Anchor::Center};
    caption.SetText(text);

    Button& button = face.Object().Add<Button>();
    button.face = &face;
    if (action) button.onClick.Subscribe(this, std::move(action));
    return button;
}

Label& Ostrel_DebugModule::CreateLabel(SceneObject& parent, const std::string& text) {
    Label& label = AddWidget<Label>(parent, text + "_Label", Spot::Sized(200, 20));
    label.EditStyle().size = 12;
    label.SetText(text);
    return label;
}

Slider& Ostrel_DebugModule::CreateSlider(SceneObject& parent, float minValue, float maxValue, float currentValue,
                                         std::function<void(float)> onValueChanged) {
    SceneObject& root = Widget::Create(parent, "Slider", Spot::Sized(200, 20)).Object();
    // The fill and the handle each get a parent as large as the slider. The declared return type
    // keeps the reference, where plain auto would ask for a copy.
    const auto area = [&](const char* name) -> auto& { return Widget::Create(root, name, Spot::Fill()).Object(); };
    AddWidget<Image>(root, "Background", Spot::Fill(), {0.1f, 0.1f, 0.1f});
    Image& fill = AddWidget<Image>(area("Fill Area"), "Fill", Spot::Fill(), {0.3f, 0.6f, 1});
    Image& handle = AddWidget<Image>(area("Handle Slide Area"), "Handle", Spot::Sized(20, 20));

    Slider& slider = root.Add<Slider>();
    slider.fill = &fill.GetWidget();
    slider.handle = &handle.GetWidget();
    slider.face = &handle;
    // Range and value are set silently and before the subscription, so the handler hears of later
    // changes only.
    Ostrel_DebugControls::SetUp(&slider, minValue, maxValue, currentValue);
    if (onValueChanged) slider.onChanged.Subscribe(this, std::move(onValueChanged));
    return slider;
}
