/*
 * Helpers shared by the missions and their pieces: telling whether a collider is the local
 * player's car, playing a sound once, wording a count and adding up time bonuses. They keep no
 * state of their own, and work from what they are given and the gameplay manager's current player.
 */
#include "game/Scripts/Missions/Ostrel_MissionPieces.h"

#include <fmt/format.h>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_CheckpointItem_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_TrailblazerItem_MP.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/Audio/Motra_AudioSource.h"

namespace Ostrel_MissionPieces {

// Null for a trigger, a collider without a body, or when there is no manager or player yet. The
// body must sit on the player's own object, not on a child of it.
Ostrel_Player* LocalPlayerOf(const Collider& collider) {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    Ostrel_Player* player = game ? game->player.Get() : nullptr;
    // Its doors and bumpers are bodies of their own, and would enter and leave by themselves.
    const Body* body = collider.IsTrigger() ? nullptr : collider.AttachedBody();
    return player && body && &body->Object() == &player->Object() ? player : nullptr;
}

// The source removes itself when the clip ends, so repeated calls leave none behind on the owner.
void PlayOnce(SceneObject& owner, const Shared<SoundClip>& clip) {
    if (!clip) return;
    Motra_AudioSource::NewAudioSource(owner, std::string(clip->Name()),
                                      {.audioClip = clip, .playNow = true, .destroyAfterFinished = true});
}

// Only 1 goes without the "s", so 0 gives "0 obstacles". The noun has to be one that takes a plain
// "s".
std::string Counted(int count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

// Searches the mission's children for both kinds of piece, so it works for any mission and before
// any list is filled. Inactive pieces count too.
TimeBonuses TimeBonusesOf(const AOstrel_Mission& mission) {
    TimeBonuses bonuses;
    const auto add = [&](bool adds, int seconds) {
        // A piece that is switched off or gives nothing must not lower the total: 5, 3 and -2
        // seconds make a largest of 5 and a total of 8.
        if (!adds || seconds <= 0) return;
        bonuses.largest = std::max(bonuses.largest, seconds);
        bonuses.total += seconds;
    };
    const SceneObject& object = mission.Object();
    for (const auto* gate : object.GetAllInChildren<Ostrel_MissionObjective_CheckpointItem_MP>(Search::InactiveToo))
        add(gate->addSecondsOnPass, gate->addSeconds);
    for (const auto* cone : object.GetAllInChildren<Ostrel_MissionObjective_TrailblazerItem_MP>(Search::InactiveToo))
        add(cone->addSeconds, cone->seconds);
    return bonuses;
}

}  // namespace Ostrel_MissionPieces
