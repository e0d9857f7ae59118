#pragma once

#include "tests/kit/Party.h"
#include "tests/play/MissionPlay.h"

/// Ann, who is the master, and Bob in a room, without money. Their mission has no countdown, and one player may start
/// it. What waits throws if it never comes.
class MissionRoom {
protected:
    /// `settings` are for `--set`.
    MissionRoom(const std::string& missionName, const std::vector<std::string>& settings);

    /// Until it holds for all who are present.
    void Await(const char* what, const std::function<bool(MissionPlay&)>& holds);
    /// The last of them presses the key.
    void Start(const std::vector<MissionPlay*>& players);
    void DriveUntil(MissionPlay& play, std::vector<Vec3> line, float topSpeed, const std::function<bool()>& done);
    void RunOutOfTime(MissionPlay& play);
    void AnnLeaves();
    void AwaitEnd();
    static int Wins(MissionPlay& play) { return play.Money() / play.Mission("reward").get<int>(); }

    Party party;
    Party::Guest &annsGame, &bobsGame;
    MissionPlay ann, bob;
    std::vector<MissionPlay*> present{&ann, &bob};
};
