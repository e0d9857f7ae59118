#pragma once

#include "game/Scripts/Base/AOstrel_Mission.h"

class Collider;
class Ostrel_Player;

/// What markers, gates, cones and finish lines have in common.
namespace Ostrel_MissionPieces {

/// The local player, if that is a solid part of its own body.
Ostrel_Player* LocalPlayerOf(const Collider& collider);
/// Heard alike everywhere, for as long as `owner` is active. No clip is fine.
void PlayOnce(SceneObject& owner, const Shared<SoundClip>& clip);
/// "1 player", "2 players".
std::string Counted(int count, std::string_view noun);

/// The seconds that the mission's gates and cones add to the clock: the most that one gives, and all of them together.
struct TimeBonuses {
    int largest = 0, total = 0;
};
TimeBonuses TimeBonusesOf(const AOstrel_Mission& mission);

// A mission's list of gates or cones

/// -1 if it is not listed.
template <class Piece>
int IndexIn(const std::vector<Ref<Piece>>& pieces, const Piece* piece) {
    const auto found = std::ranges::find(pieces, piece, &Ref<Piece>::Get);
    return found == pieces.end() ? -1 : found - pieces.begin();
}

/// Null for any index that names none.
template <class Piece>
Piece* At(const std::vector<Ref<Piece>>& pieces, int index) {
    return index >= 0 && index < std::ssize(pieces) ? pieces[index].Get() : nullptr;
}

/// Restarts each, and puts it back where it was.
template <class Piece>
void RestartAll(const std::vector<Ref<Piece>>& pieces, const std::vector<Pose>& poses) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i]) continue;
        pieces[i]->Restart();
        if (i < poses.size()) pieces[i]->Object().SetPose(poses[i]);
    }
}

/// Sets the mission's percentage, and makes the first piece that is left its target. Gives how many are left.
template <class Piece, class IsDone>
int ShowProgress(AOstrel_Mission& mission, const std::vector<Ref<Piece>>& pieces, IsDone isDone) {
    const auto isLeft = [&](const Ref<Piece>& piece) { return piece && !isDone(*piece); };
    const int left = std::ranges::count_if(pieces, isLeft);
    mission.percentage = left > 0 ? 100.f * (std::ssize(pieces) - left) / pieces.size() : -1;
    mission.currentTarget = left > 0 ? (*std::ranges::find_if(pieces, isLeft))->Object().Position() : Vec3();
    return left;
}

}  // namespace Ostrel_MissionPieces
