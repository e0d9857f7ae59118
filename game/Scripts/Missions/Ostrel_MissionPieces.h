#pragma once

#include "engine/scene/SceneObject.h"

class Collider;
class Ostrel_Player;
class SoundClip;

/// What markers, gates, cones and finish lines have in common.
namespace Ostrel_MissionPieces {

/// The local player, if that is a solid part of its own body.
Ostrel_Player* LocalPlayerOf(const Collider& collider);
/// Heard alike everywhere, for as long as `owner` is active. No clip is fine.
void PlayOnce(SceneObject& owner, const Shared<SoundClip>& clip);
/// "1 player", "2 players".
std::string Counted(int count, std::string_view noun);

}  // namespace Ostrel_MissionPieces
