/*
 * Shows a touch button while a mission marker is active and mobile controls are enabled, and
 * passes its clicks to the marker's input handler. OnFirstFrame wires the click once; OnFrame sets
 * the visibility afresh each frame.
 */
#include "game/Scripts/UI/Ostrel_MobileUI_InteractionButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Markers/Ostrel_MissionMarkerInputHandler.h"
#include "vehicle/Data/Motra_RuntimeSettings.h"
#include "vehicle/Data/Motra_Settings.h"

void Ostrel_MobileUI_InteractionButton::OnFirstFrame() {
    if (!actualButton)
        return Log::Error("[Ostrel_MobileUI] 'actualButton' field is not assigned and no 'Visuals' child was found!");
    if (Button* button = actualButton->GetInChildren<Button>()) {
        // Clearing first drops listeners added earlier, so that a click runs OnInteract and not
        // their actions too.
        button->onClick.Clear();
        button->onClick.Subscribe(this, &Self::OnInteract);
    } else {
        Log::Error("[Ostrel_MobileUI] The assigned 'actualButton' does not have a Button component!");
    }
}

void Ostrel_MobileUI_InteractionButton::OnFrame() {
    if (!actualButton) return;
    actualButton->SetActive(Ostrel_MissionMarkerInputHandler::Instance().IsMarkerActive() &&
                            Motra_RuntimeSettings::MotraSettingsInstance().mobileControllerEnabled);
}

void Ostrel_MobileUI_InteractionButton::OnInteract() { Ostrel_MissionMarkerInputHandler::Instance().Interact(); }
