#pragma once

#include "tests/kit/Autopilot.h"
#include "tests/play/MissionPlay.h"

/// Plays one mission of any kind as a decent player would, in the car that the game starts with: through its gates or
/// past its cones along its route, flat out in a race's lane that is free of racers, or after the suspect, ramming it.
class Contender {
public:
    /// What came of one run.
    struct Run {
        bool won = false;  ///< "Success!" was toasted
        int paid = 0;      ///< the money that it brought
    };

    /// `file` is the mission's file as the game reads it, from which its kind and name are taken, and `route` the
    /// route that its plan makes (`MissionPlay::RouteOf`).
    Contender(Drive& game, Drive::Node file, std::vector<Vec3> route);

    /// Starts it at its board and stands still until its time is up: a moment is enough, since only the computer's
    /// cars move, and a mission is over once its time has run out.
    Run StandStill(double seconds = 10);
    /// Starts it at its board and drives its route to the end.
    Run DriveIt();

    /// The lane within 3 m of the road's middle that is farthest from every racer's, which the player's car keeps to
    /// so that it meets none of them; throws if it leaves no room beside them.
    static float FreeLane(const Drive::Node& racers);

private:
    Run Played(int money);
    void DriveThrough(const std::string& piece, float topSpeed, float cornering, bool inOrder);
    void Race();
    void Chase();

    Drive& game_;
    Drive::Node file_;
    std::string kind_;
    MissionPlay play_;
    std::vector<Vec3> route_;
};
