#pragma once

/// How the master judged a trailblazer run.
struct Ostrel_TrailblazerResult {
    int winnerActorNumber = -1;  ///< -1 for a draw, or when nobody hit anything
    int winningHits = 0, secondHits = 0;
    bool timedOut = false;

    bool IsLocalWin() const;
    void ShowToast() const;
};
