/*
 * Judges a run from the hits per actor, and words the outcome for the local player. A winner of -1
 * stands for no winner throughout, so IsLocalWin and ShowToast both test for it.
 */
#include "game/Scripts/Missions/Ostrel_TrailblazerResult.h"

#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"

Ostrel_TrailblazerResult Ostrel_TrailblazerResult::Judge(const std::map<int, int>& hits, bool timedOut) {
    Ostrel_TrailblazerResult result{.timedOut = timedOut};
    for (const auto& [actor, count] : hits) {
        // A new leader pushes the old best down to second. A tie at the top clears the winner
        // until somebody beats it: 4, 4, 6 gives actor 1, then -1, then actor 3. Counts of 0 tie
        // with the initial 0, so they never win.
        if (count > result.winningHits)
            result = {actor, count, result.winningHits, timedOut};
        else if (count == result.winningHits)
            result.winnerActorNumber = -1;
        else
            result.secondHits = std::max(result.secondHits, count);
    }
    if (timedOut && hits.size() == 1) result.winnerActorNumber = -1;
    return result;
}

bool Ostrel_TrailblazerResult::IsLocalWin() const {
    // Testing for -1 first keeps a draw from matching a local actor number of -1.
    return winnerActorNumber != -1 && winnerActorNumber == Net().LocalActor();
}

void Ostrel_TrailblazerResult::ShowToast() const {
    if (IsLocalWin())
        Ostrel_UI_Informer::Show(fmt::format("You win! Most obstacles hit ({}).", winningHits));
    else if (winnerActorNumber != -1)
        Ostrel_UI_Informer::Show(
            fmt::format("{} wins! ({} hits).", Ostrel_GameplayManager::NameInToast(winnerActorNumber), winningHits),
            timedOut ? "Time expired." : "All obstacles collected.");
    else if (winningHits == 0 && timedOut)
        Ostrel_UI_Informer::Show("Time's up!", "No obstacles were hit. Mission failed.");
    else
        Ostrel_UI_Informer::Show("Trailblazer draw!", fmt::format("Both players hit {} obstacles.", winningHits));
}
