#pragma once

#include "tests/kit/Autopilot.h"
#include "tests/play/MissionPlay.h"

/// Follows the route until the suspect is near, and then rams it again and again: a push that only keeps touching
/// does no damage, so after each contact it drops back before it goes in once more.
class Chaser {
public:
    static constexpr const char* kSuspect = "Ostrel_MissionObjective_Pursuit_Vehicle_MP";

    explicit Chaser(Autopilot& pilot) : pilot_(pilot) {}

    void Chase(MissionPlay& play);

private:
    Autopilot& pilot_;
    bool droppingBack_ = false;
};
