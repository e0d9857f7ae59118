/*
 * Fades a panel in when a watched text changes and out again once the texts rest, using the
 * inherited Watch for both.
 */
#include "game/Scripts/UI/Animations/Ostrel_UI_PanelEnablerOnTextChange.h"

#include "engine/ui/Label.h"
#include "engine/ui/WidgetGroup.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_Pop.h"

void Ostrel_UI_PanelEnablerOnTextChange::OnLateFrame() {
    // Looked up here, and again each frame while no label has been found.
    if (text.empty())
        for (Label* label : Object().GetAllInChildren<Label>()) text.push_back(label);
    if (text.empty() || !targetPanel) return;

    if (Watch(text, targetPanel->Object())) Start(FadeIn());
    if (!interacting) targetPanel->alpha = Lerp(targetPanel->alpha, 0, Ostrel_UI_Pop::Share());
}

Routine Ostrel_UI_PanelEnablerOnTextChange::FadeIn() {
    targetPanel->alpha = 0;
    // The panel is tested after every wait, since it may be gone by then.
    for (float left = 1; targetPanel && left > 0; left -= Clock::FrameTime()) {
        targetPanel->alpha = Lerp(targetPanel->alpha, 1, Ostrel_UI_Pop::Share());
        co_await NextFrame();
    }
    if (targetPanel) targetPanel->alpha = 1;
}
