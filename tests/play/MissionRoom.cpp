/*
 * Sets up two joined games and takes them through a mission together. Waiting goes through the
 * party's Until, so that both games go on meanwhile, and `present` names the ones that must agree.
 * Start and AwaitEnd bracket a run, with driving or a time-out between them.
 */
#include "tests/play/MissionRoom.h"

#include <gmock/gmock.h>

#include "tests/kit/Autopilot.h"

namespace {

Party::Guest& AddGuest(Party& party, const char* name, const std::vector<std::string>& settings) {
    std::vector<std::string> flags{"--set", "Traffic.cars=[]"};
    for (const std::string& setting : settings) flags.insert(flags.end(), {"--set", setting});
    // No money at first, so Wins can divide the total by the reward.
    return party.Add(name, {{"playerMoney", 0}}, flags);
}

}  // namespace

MissionRoom::MissionRoom(const std::string& missionName, const std::vector<std::string>& settings)
    : annsGame(AddGuest(party, "Ann", settings)),
      bobsGame(AddGuest(party, "Bob", settings)),
      ann(*annsGame, missionName),
      bob(*bobsGame, missionName) {
    // The first to join is the master, so Ann goes before Bob.
    party.QuickJoin(annsGame);
    party.QuickJoin(bobsGame);
    for (MissionPlay* play : present) {
        play->SetMarker("markerCooldown", 1);
        play->SetMission("countDown", 0);
        play->SetMission("minPlayersForMission", 1);
    }
}

void MissionRoom::Await(const char* what, const std::function<bool(MissionPlay&)>& holds) {
    const auto everywhere = [&] { return std::ranges::all_of(present, [&](auto* play) { return holds(*play); }); };
    if (!party.Until(everywhere)) throw std::runtime_error(std::string("no ") + what);
}

void MissionRoom::Start(const std::vector<MissionPlay*>& players) {
    Await("marker", [](MissionPlay& play) { return play.Marker("logicalState") == "Ready"; });
    for (MissionPlay* play : players) play->GoToMarker(play == &ann ? -2 : 2);
    // Who does not play passes at once. The players must all see the full count before the key is
    // pressed, since one alone is enough to start and the other would be left out.
    Await("count", [&](MissionPlay& play) {
        return !std::ranges::count(players, &play) || play.game.Shows(fmt::format("{} Players Ready", players.size()));
    });
    players.back()->game.Press("Y");
    Await("start", [&](MissionPlay& play) {
        return play.Marker("logicalState") == "Running" &&
               (!std::ranges::count(players, &play) || play.Mission("missionPlayers").size() == players.size());
    });
}

void MissionRoom::DriveUntil(MissionPlay& play, std::vector<Vec3> line, float topSpeed,
                             const std::function<bool()>& done) {
    Autopilot pilot(play.game, std::move(line));
    pilot.topSpeed = topSpeed;
    // Steers anew at each check, while the other game goes on too.
    const bool arrived = party.Until([&] {
        pilot.Steer();
        return done();
    });
    if (!arrived) throw std::runtime_error("no arrival");
    pilot.LetGo();
}

void MissionRoom::RunOutOfTime(MissionPlay& play) {
    // Leaves 0.01 of the time rather than waiting it out.
    play.SetMission("localRemainingTime", 0.01);
    if (!party.Until([&] { return !play.IsPlaying(); })) throw std::runtime_error("no time-out");
}

void MissionRoom::AnnLeaves() {
    // Ann is taken out first, so that no later wait asks a game that has quit.
    present = {&bob};
    ann.game.Quit();
    party.Kill(annsGame);
}

void MissionRoom::AwaitEnd() {
    // The marker hears of the end from the master, a moment after the mission itself may have.
    Await("end", [](MissionPlay& play) {
        return !play.IsPlaying() && play.Mission("roomRunOpen") == false && play.Marker("logicalState") != "Running";
    });
    for (MissionPlay* play : present) EXPECT_THAT(play->game.Errors(), testing::IsEmpty());
}
