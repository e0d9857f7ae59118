#pragma once

#include <map>

/// How the master judged a trailblazer run.
struct Ostrel_TrailblazerResult {
    int winnerActorNumber = -1;  ///< -1 for a draw, or when nobody hit anything
    int winningHits = 0, secondHits = 0;
    bool timedOut = false;

    /// From the hits of everybody in the room, by actor. Running out of time with nobody else there is no win.
    static Ostrel_TrailblazerResult Judge(const std::map<int, int>& hits, bool timedOut);

    bool IsLocalWin() const;
    void ShowToast() const;
};
