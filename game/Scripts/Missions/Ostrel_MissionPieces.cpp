#include "game/Scripts/Missions/Ostrel_MissionPieces.h"

#include <fmt/format.h>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/Audio/Motra_AudioSource.h"

namespace Ostrel_MissionPieces {

Ostrel_Player* LocalPlayerOf(const Collider& collider) {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    Ostrel_Player* player = game ? game->player.Get() : nullptr;
    // Its doors and bumpers are bodies of their own, and would enter and leave by themselves.
    const Body* body = collider.IsTrigger() ? nullptr : collider.AttachedBody();
    return player && body && &body->Object() == &player->Object() ? player : nullptr;
}

void PlayOnce(SceneObject& owner, const Shared<SoundClip>& clip) {
    if (!clip) return;
    Motra_AudioSource::NewAudioSource(owner, std::string(clip->Name()),
                                      {.audioClip = clip, .playNow = true, .destroyAfterFinished = true});
}

std::string Counted(int count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

}  // namespace Ostrel_MissionPieces
