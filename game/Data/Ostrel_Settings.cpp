/*
 * Reads the default mission from its template's root, giving null if no template is set or the
 * root has no mission.
 */
#include "game/Data/Ostrel_Settings.h"

#include "engine/scene/Template.h"
#include "game/Scripts/Base/AOstrel_Mission.h"

AOstrel_Mission* Ostrel_Settings::DefaultMission() const {
    return defaultMission ? defaultMission->Root().Get<AOstrel_Mission>() : nullptr;
}
