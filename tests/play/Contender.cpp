#include "tests/play/Contender.h"

#include <algorithm>
#include <limits>

#include "content/city/Polyline.h"
#include "tests/play/Chaser.h"

namespace {

constexpr float kWidestLane = 3;          // m from the road's middle that the player's car may keep to, on any road
constexpr float kRoomBesideRacer = 2.5f;  // m between lanes, so that two cars side by side do not touch
constexpr double kLongest = 600;          // s of driving, more than a mission of the shipped kind asks for

}  // namespace

Contender::Contender(Drive& game, Drive::Node file, std::vector<Vec3> route)
    : game_(game),
      file_(std::move(file)),
      kind_(file_.at("kind")),
      play_(game, file_.at("mission").at("name")),
      route_(std::move(route)) {
    play_.SetMarker("markerCooldown", 1);
    game_.Step(0.1);
}

float Contender::FreeLane(const Drive::Node& racers) {
    float best = 0, room = -1;
    for (float lane = -kWidestLane; lane <= kWidestLane; lane += 0.1f) {
        float nearest = std::numeric_limits<float>::max();
        for (const Drive::Node& racer : racers) nearest = std::min(nearest, std::abs(lane - racer.value("lane", 0.f)));
        if (nearest > room) std::tie(best, room) = std::pair(lane, nearest);
    }
    if (room < kRoomBesideRacer) throw std::runtime_error("no lane is free of racers");
    return best;
}

Contender::Run Contender::Played(int money) {
    if (play_.IsPlaying()) throw std::runtime_error("it did not end");
    const bool won = play_.Toasts("Success!");
    game_.Step(0.5);
    return {won, play_.Money() - money};
}

Contender::Run Contender::StandStill(double seconds) {
    const int money = play_.Money();
    game_.Set("Ostrel_Player", "@player", "felony", 0);
    play_.Start();
    for (double stood = 0; stood < seconds && play_.IsPlaying(); stood += 0.5) game_.Step(0.5);
    if (play_.IsPlaying()) play_.SetMission("localRemainingTime", 0.01);
    for (int step = 0; step < 20 && play_.IsPlaying(); ++step) game_.Step(0.25);
    return Played(money);
}

Contender::Run Contender::DriveIt() {
    const int money = play_.Money();
    game_.Set("Ostrel_Player", "@player", "felony", 0);
    play_.Start();
    if (kind_ == "Checkpoint") DriveThrough("Ostrel_MissionObjective_CheckpointItem_MP", 110, 6, true);
    if (kind_ == "Trailblazer") DriveThrough("Ostrel_MissionObjective_TrailblazerItem_MP", 110, 6, false);
    if (kind_ == "Race") Race();
    if (kind_ == "Pursuit") Chase();
    // A finish is decided a moment later; what is still running after that is not won.
    for (int step = 0; step < 20 && play_.IsPlaying(); ++step) game_.Step(0.25);
    if (play_.IsPlaying()) play_.SetMission("localRemainingTime", 0.01);
    for (int step = 0; step < 20 && play_.IsPlaying(); ++step) game_.Step(0.25);
    return Played(money);
}

/// Gates are passed in their order; cones may be knocked over in any, and are passed in the order of the route.
void Contender::DriveThrough(const std::string& piece, float topSpeed, float cornering, bool inOrder) {
    std::vector<Vec3> pieces = play_.Places(piece);
    if (pieces.empty()) throw std::runtime_error("it has nothing to drive through");
    if (!inOrder) std::ranges::sort(pieces, {}, [&](Vec3 place) { return Polylines::NearestAlong(route_, place); });
    Autopilot pilot(game_, MissionPlay::Through(route_, pieces));
    pilot.topSpeed = topSpeed;
    pilot.cornering = cornering;
    pilot.Run(kLongest, [&] { return !play_.IsPlaying(); });
}

void Contender::Race() {
    Autopilot pilot(game_, Polylines::Offset(route_, FreeLane(file_.value("racers", Drive::Node::array()))));
    pilot.topSpeed = 150;
    // The place reads 0 once the player is over the line.
    pilot.Run(kLongest, [&] { return !play_.IsPlaying() || play_.Mission("percentage") == 0; });
}

void Contender::Chase() {
    Autopilot pilot(game_, route_);
    pilot.topSpeed = 150;
    Chaser chaser(pilot);
    for (double seconds = 0; seconds < kLongest && play_.IsPlaying(); seconds += Autopilot::kGlance) {
        chaser.Chase(play_);
        game_.Step(Autopilot::kGlance);
    }
    pilot.LetGo();
}
