/*
 * Chooses the text that a tutorial shows and puts the player's present keys into it. Description
 * works on a copy, so the asset keeps its placeholders and a key bound anew shows up the next
 * time.
 */
#include "game/Scripts/Tutorial/Ostrel_TutorialData.h"

#include "engine/core/Text.h"
#include "engine/ui/Markup.h"
#include "game/Data/Ostrel_Settings.h"
#include "vehicle/Data/Motra_InputActions.h"
#include "vehicle/Data/Motra_RuntimeSettings.h"
#include "vehicle/Data/Motra_Settings.h"

namespace {

bool AreControlsOnScreen() { return Motra_RuntimeSettings::MotraSettingsInstance().mobileControllerEnabled; }

void NameKey(std::string& text, std::string_view id, std::string_view key) {
    // The outer pairs of braces are fmt's escapes: the id mission.key searches for {mission.key}.
    // Escaping the key keeps one such as < from being read as markup.
    text = Text::Replace(text, fmt::format("{{{}}}", id), fmt::format("<b>{}</b>", Markup::Escape(key)));
}

void NameBoundKeys(std::string& text, const InputActions& actions) {
    for (const InputMap& map : actions.maps)
        for (const InputAction& action : map.actions)
            for (int i = 0; i < std::ssize(action.bindings); ++i)
                NameKey(text, action.bindings[i].id, action.DisplayOf(i).text);
}

}  // namespace

std::string Ostrel_TutorialData::Description() const {
    // The touch text is returned as written, with no placeholders replaced.
    if (!touchDescription.empty() && AreControlsOnScreen()) return touchDescription;

    std::string text = tutorialDescription;
    if (const auto asset = Motra_InputActions::Instance()) NameBoundKeys(text, asset->inputActions);
    if (const auto* settings = Ostrel_Settings::Instance()) NameKey(text, "mission.key", settings->missionConfirmKey);
    return text;
}
