/*
 * Turns crossings of the finish box into finishes for the race mission, which decides what they
 * mean. OnCreate looks that mission up among the parents, and both branches of OnTriggerEnter work
 * through it: the local player is handed on with a room time, a computer's racer as the vehicle
 * itself. Reaches answers from geometry alone, without a trigger event, for callers that poll
 * positions.
 */
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Finisher_MP.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Vehicle_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionPieces.h"
#include "game/Scripts/Ostrel.h"
#include "online/client/Network.h"

void Ostrel_MissionObjective_Race_Finisher_MP::OnCreate() {
    if (const auto settings = Ostrel_Settings::Instance())
        Ostrel::EnsureLayer(&Object(), settings->layerOstrelCheckpoint, true);
    // The search replaces whatever raceMission held before. It includes inactive parents, so a
    // race that is still switched off is found too.
    raceMission = Object().GetInParents<Ostrel_MissionObjective_Race_MP>(Search::InactiveToo);
    if (raceMission) return;
    Ostrel::DebugLogError(
        "Ostrel_MissionObjective_Race_Finisher_MP: Could not find Ostrel_MissionObjective_Race_MP in parent! This "
        "finisher will not work properly.");
    SetEnabled(false);
}

void Ostrel_MissionObjective_Race_Finisher_MP::OnTriggerEnter(Collider& other) {
    if (Ostrel_MissionPieces::LocalPlayerOf(other)) return TakePlayer();
    // Trigger colliders are passed over. The racer is looked up on the body's object, so a
    // collider on a child part still counts for its car.
    const Body* body = other.IsTrigger() ? nullptr : other.AttachedBody();
    if (auto* racer = body ? body->Object().Get<Ostrel_MissionObjective_Race_Vehicle_MP>() : nullptr) TakeRacer(*racer);
}

void Ostrel_MissionObjective_Race_Finisher_MP::TakePlayer() {
    if (!raceMission)
        return Ostrel::DebugLogError(
            "Race finisher triggered but raceMission is not configured. Please assign the raceMission in the "
            "inspector.");
    if (!Ostrel::IsMultiplayer()) return raceMission->PlayerFinished(0, 0);
    const double now = Net().RoomTime();
    Ostrel::DebugLog("Local player crossed finish line at time {}", now);
    raceMission->PlayerFinished(Net().LocalActor(), now);
}

void Ostrel_MissionObjective_Race_Finisher_MP::TakeRacer(Ostrel_MissionObjective_Race_Vehicle_MP& racer) {
    if (raceMission) {
        raceMission->AIRacerFinished(racer);
        Ostrel::DebugLog("AI racer {} crossed finish line.", racer.Object().name);
    } else {
        racer.Finished();
        Ostrel::DebugLogWarning(
            "AI racer finished but raceMission reference is null - finish state not synced in multiplayer.");
    }
}

bool Ostrel_MissionObjective_Race_Finisher_MP::CheckIfPlayerCanWinTheRace() const {
    if (raceMission) return raceMission->LocalPlayerLeads();
    Ostrel::DebugLogError(
        "raceMission variable of the {} is not selected. Race finisher check will be ignored. Please select the "
        "raceMission in the inspector.",
        Object().name);
    return true;
}

bool Ostrel_MissionObjective_Race_Finisher_MP::Reaches(Vec3 carPosition) const {
    constexpr float kHalfACar = 2;  // m
    const auto* box = Object().Get<BoxCollider>();
    if (!box) return false;
    // Distance outside the box on each axis, negative when within it. With a box 10 wide, a car 6
    // from its centre gives 6 - 5 = 1, below kHalfACar, so it touches; at 7 it gives 2 and does
    // not.
    const Vec3 outside = glm::abs(Object().ToLocal(carPosition) - box->Center()) - box->Size() / 2.f;
    return std::max({outside.x, outside.y, outside.z}) < kHalfACar;
}
