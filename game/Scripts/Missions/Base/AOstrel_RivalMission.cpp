/*
 * Takes the computer's cars through a run. A restart removes the old cars and starts `Gather`,
 * which spawns them on the driving client and elsewhere polls until the copies are found. When the
 * run starts, `ReleaseRivals` unlocks them after a short delay. `released_` links the two paths: a
 * car lined up before the release is held, and one lined up later may go at once.
 */
#include "game/Scripts/Missions/Base/AOstrel_RivalMission.h"

#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "game/Scripts/Base/AOstrel_Vehicle.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"
#include "game/Scripts/Ostrel.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

namespace {

// With `kSearchSeconds` at 5 this makes 50 looks, 0.1 s apart.
constexpr int kLooksPerSecond = 10;
constexpr float kReactionTime = 0.1f;  // s

void LightUpAtNight(const Motra_CarController& car) {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (game && !game->isDay && car.Lights()) car.Lights()->lowBeamHeadlights = true;
}

}  // namespace

AOstrel_RivalMission::AOstrel_RivalMission() {
    timeLimited = true;
    time = 90;
}

bool AOstrel_RivalMission::MayMakeRivals(int actorNumber) {
    for (const AOstrel_RivalMission* contest : Scenes::FindAll<AOstrel_RivalMission>(Search::InactiveToo))
        if (contest->IsRoomRunOpen() && contest->TakesPart(actorNumber)) return true;
    // Such a client never heard of the start. Each player publishes it as its run begins, before any car is made.
    return Ostrel_GameplayManager::GetPlayerStats(Net().FindPlayer(actorNumber)).onMission;
}

void AOstrel_RivalMission::OnMultiplayerInitialize() {
    Base::OnMultiplayerInitialize();
    ResetLocalTimer();
}

void AOstrel_RivalMission::OnMissionDisable() {
    // Should the base call lead to `OnMissionRestart`, the flag makes that only clean up, without
    // gathering new cars for a mission that is being switched off.
    switchingOff_ = true;
    Base::OnMissionDisable();
    switchingOff_ = false;
}

void AOstrel_RivalMission::OnMissionRestart() {
    // The order matters. `LineUp` reads `released_`, so it must be false before new cars come, and
    // a search from the previous run must stop before the cars are removed, or it could still add
    // some.
    released_ = false;
    gathering_.Stop();
    RemoveRivals();
    // A room's result is followed by a restart without slots, after which nobody drives.
    if (!switchingOff_ && !IsBystander() && UsesRivals()) GatherRivals();
}

void AOstrel_RivalMission::OnRunStarted() { Start(ReleaseRivals()); }

Routine AOstrel_RivalMission::ReleaseRivals() {
    co_await Seconds(kReactionTime);
    // Read after the wait, so a mission that was called off within that time keeps its cars
    // locked. A rival that has already finished stays locked too.
    released_ = missionStarted;
    for (AOstrel_Vehicle* rival : Rivals()) rival->SetControlWithLock(released_ && !rival->finished);
}

// The exchange comes first, so the run is marked as completed on a bystander's client as well. A
// second call finds the flag set and gives false.
bool AOstrel_RivalMission::Conclude() { return !std::exchange(missionCompleted, true) && !IsBystander(); }

// Without an owner, this client drives them itself.
bool AOstrel_RivalMission::DrivesRivals() const {
    const NetPlayer* owner = GetAIOwner();
    return !owner || owner->actor == Net().LocalActor();
}

void AOstrel_RivalMission::GatherRivals() {
    if (!DrivesRivals()) Ostrel::DebugLog("Not AI owner, waiting for spawn.");
    gathering_ = Start(Gather());
}

// The first look comes at once, without a wait. A client that becomes the owner during the search
// spawns the cars at its next look instead of waiting for copies.
Routine AOstrel_RivalMission::Gather() {
    for (int look = 0; look < kSearchSeconds * kLooksPerSecond; ++look) {
        // Asked each time, since the owner may leave meanwhile.
        if (DrivesRivals()) co_return SpawnRivals();
        if (FindRivals()) co_return TransferAIOwnership();
        co_await Seconds(1.0 / kLooksPerSecond);
    }
    WarnOfMissingRivals();
}

// Hands over only the cars that this client owns. A missing owner returns early if there are
// rivals; if there are none, the loop does not run, so `owner` is never read while null.
void AOstrel_RivalMission::TransferAIOwnership() const {
    const NetPlayer* owner = GetAIOwner();
    if (!owner && !Rivals().empty())
        return Ostrel::DebugLogWarning("TransferAIOwnership: No valid owner found, AI will remain with current owner.");
    for (const AOstrel_Vehicle* rival : Rivals()) {
        NetView* view = rival->NetViewComp();
        if (!view || !view->IsMine()) continue;
        view->TransferOwnership(owner->actor);
        Ostrel::DebugLog("TransferAIOwnership: Transferred {} to {}", rival->Object().name, owner->nickname);
    }
}

AOstrel_Vehicle* AOstrel_RivalMission::SpawnRival(const Template& prefab, const Pose& pose) const {
    const Motra_CarController* car = nullptr;
    // Alone, the car is made locally. In a room it is instantiated by path, so the template's name
    // must exist under "AI Vehicles/".
    if (!Ostrel::IsMultiplayer())
        car = Motra::SpawnMotra(prefab, pose.position, pose.rotation, false, false, true);
    else if (const SceneObject* object = Net().Instantiate("AI Vehicles/" + prefab.Name(), pose))
        car = object->Get<Motra_CarController>();
    if (!car) return nullptr;
    LightUpAtNight(*car);
    return car->Object().Get<AOstrel_Vehicle>();
}

void AOstrel_RivalMission::LineUp(AOstrel_Vehicle& rival) const {
    rival.waypointPath = waypointPath;
    rival.finished = false;
    rival.SetControlWithLock(released_);
    // Before the start, motion left in the body is cleared so that the car does not roll out of
    // its place. A released car keeps its speed.
    if (released_ || !rival.CarController()) return;
    rival.CarController()->Rigid().SetVelocity({});
    rival.CarController()->Rigid().SetAngularVelocity({});
}

// Null is ignored, and a car without a network view counts as this client's own.
void AOstrel_RivalMission::RemoveRival(AOstrel_Vehicle* rival) {
    if (rival && (!rival->NetViewComp() || rival->NetViewComp()->IsMine())) Net().Destroy(&rival->Object());
}

Pose AOstrel_RivalMission::BehindStart(float metres) const {
    if (!transportToThisLocation) return {};
    const SceneObject& start = transportToThisLocation->Object();
    // Measured along the fixed `kForward` axis, not the way the start faces; only the rotation is
    // taken from the start. Without a start the pose is the default one.
    return {start.Position() - kForward * metres, start.Rotation()};
}
