/*
 * Keeps one suspect in the chase and ends the run when it is wrecked or the time is up. A suspect
 * spawned here and one found in the scene both go through Adopt, after which Follow records its
 * pose, velocity and health each frame. If it vanishes, that record lets a new one carry on where
 * it was. The killer is named by the suspect through OnAIWrecked or, failing that, read from the
 * room's properties, and Completed turns it into a win or a loss.
 */
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_MP.h"

#include "engine/core/Text.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Markup.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_Vehicle_MP.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

constexpr float kHitRange = 10;  // m; a player this near to a hit counts as having dealt it

// Without a room or the key this gives 0 or an empty string, which for the killer means nobody.
template <class T>
T RoomProperty(const char* key) {
    const RoomInfo* room = Net().CurrentRoom();
    return room ? room->properties.Get<T>(key).value_or(T()) : T();
}

}  // namespace

AOstrel_Vehicle* Ostrel_MissionObjective_Pursuit_MP::pursuitVehicle() const { return spawnedPursuitVehicle; }

void Ostrel_MissionObjective_Pursuit_MP::OnMissionRestart() {
    // A sighting left from the last run would make SpawnPose and Adopt continue it, with its place
    // and its damage, instead of starting afresh.
    lastSighting_.reset();
    inSight_ = false;
    aiKillerActorNumber_ = 0;
    aiKillerNickName_.clear();
    // A wait still running from the last wreck would complete the new run when its five seconds
    // are over.
    awaitingKiller_.Stop();
    Base::OnMissionRestart();
}

void Ostrel_MissionObjective_Pursuit_MP::OnMultiplayerInitialize() {
    Base::OnMultiplayerInitialize();
    Ostrel::DebugLog("AI pursuit vehicle spawn complete. Spawned: {}", Text::Of(pursuitVehicle() != nullptr));
}

void Ostrel_MissionObjective_Pursuit_MP::OnResetPlayerProperties() {
    Base::OnResetPlayerProperties();
    Net().SetPlayerProperties({{"hitAI", false}, {"wreckedAI", false}});
}

// The suspect

void Ostrel_MissionObjective_Pursuit_MP::SpawnRivals() {
    if (!aiPursuitPrefab) return Ostrel::DebugLogError("AI pursuit prefab not assigned to mission {}!", Object().name);
    AOstrel_Vehicle* vehicle = SpawnRival(*aiPursuitPrefab, SpawnPose());
    Ostrel::DebugLog("Spawned AI pursuit vehicle: {}", vehicle ? vehicle->Object().name : "FAILED");
    if (vehicle) Adopt(*vehicle);
}

Pose Ostrel_MissionObjective_Pursuit_MP::SpawnPose() const {
    // The place where the suspect was last seen goes before the assigned position, so that a
    // replacement does not jump back to the start.
    if (lastSighting_) return lastSighting_->pose;
    if (aiSpawnPosition) return aiSpawnPosition->WorldPose();
    Ostrel::DebugLogWarning("No AI spawn position assigned, using fallback");
    return BehindStart(15);
}

bool Ostrel_MissionObjective_Pursuit_MP::FindRivals() {
    Suspect* suspect = Scenes::Find<Suspect>();
    if (!suspect) return false;
    Ostrel::DebugLog("Non-owner found spawned AI pursuit vehicle: {}", suspect->Object().name);
    if (missionStarted) Ostrel::DebugLog("Non-owner: Mission already started, enabling AI control now.");
    Adopt(*suspect);
    return true;
}

void Ostrel_MissionObjective_Pursuit_MP::WarnOfMissingRivals() const {
    Ostrel::DebugLogWarning("Non-owner could not find AI pursuit vehicle after {} seconds!", kSearchSeconds);
}

void Ostrel_MissionObjective_Pursuit_MP::Adopt(AOstrel_Vehicle& vehicle) {
    spawnedPursuitVehicle = &vehicle;
    LineUp(vehicle);
    auto* suspect = vehicle.As<Suspect>();
    if (!suspect) return;
    // A sighting means that a suspect has already been chased in this run. Resetting the new one
    // would restore full health and could also wipe the last hit from the room, which Resume is
    // about to read.
    lastSighting_ ? Resume(*suspect) : suspect->ResetVehicleState();
    // This also sets the vehicle's initialized flag, before which it ignores contacts, so its
    // health is put right first.
    suspect->SetMissionReference(*this);
    suspect->InitializeWaypointPath();
}

void Ostrel_MissionObjective_Pursuit_MP::Resume(Suspect& suspect) const {
    suspect.health = lastSighting_->health;
    // The replacement vehicle starts with no last hit of its own, but the room's property has
    // outlived the client that left.
    suspect.lastPlayerHitActorNumber = RoomProperty<int>(Suspect::ROOM_PROP_LAST_HIT);
    suspect.CarController()->Rigid().SetVelocity(lastSighting_->velocity);
}

// The reference is emptied before the removal, so that neither Rivals nor the next frame picks up
// the old vehicle.
void Ostrel_MissionObjective_Pursuit_MP::RemoveRivals() { RemoveRival(std::exchange(spawnedPursuitVehicle, nullptr)); }

std::vector<AOstrel_Vehicle*> Ostrel_MissionObjective_Pursuit_MP::Rivals() const {
    return pursuitVehicle() ? std::vector{pursuitVehicle()} : std::vector<AOstrel_Vehicle*>();
}

// The chase

void Ostrel_MissionObjective_Pursuit_MP::OnFrame() {
    Base::OnFrame();
    if (RunLocalTimer()) return Completed(false);
    // Comparing with the previous frame makes the loss show in just one frame, so GatherRivals is
    // called once for it. A suspect lost after the end, or while the killer is awaited, is not
    // replaced.
    const bool wasInSight = std::exchange(inSight_, pursuitVehicle() != nullptr);
    if (inSight_ && missionStarted)
        Follow(*pursuitVehicle());
    else if (wasInSight && !inSight_ && !missionCompleted && !awaitingKiller_.IsRunning())
        GatherRivals();  // it has gone with the client that drove it, and the next one carries on
}

void Ostrel_MissionObjective_Pursuit_MP::Follow(const AOstrel_Vehicle& suspect) {
    currentTarget = suspect.Object().Position();
    // A suspect 30 points below full health gives 30.
    percentage = Clamp(AOstrel_Vehicle::kFullHealth - suspect.health, 0, 100);
    // Has to come before the sighting is overwritten: a fall in health since the last frame is the
    // only sign of a hit here, and it shows on clients that do not drive the suspect as well.
    if (lastSighting_ && suspect.health < lastSighting_->health) PublishHit(suspect);
    lastSighting_ = {suspect.Object().WorldPose(), suspect.CarController()->Rigid().Velocity(), suspect.health};

    // This is reached every frame while the wreck lies there, so a wait already running must not
    // be started again. In a room the streamed health can show the death before the call that
    // names the killer arrives; a lone player has nobody to wait for.
    if (suspect.IsAlive() || missionCompleted || awaitingKiller_.IsRunning()) return;
    if (Ostrel::IsMultiplayer())
        awaitingKiller_ = Start(AwaitKiller());
    else
        Completed(true);
}

void Ostrel_MissionObjective_Pursuit_MP::PublishHit(const AOstrel_Vehicle& suspect) const {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (!Ostrel::IsMultiplayer() || !game || !game->player) return;
    // Nearness stands in for the attacker, who is not known here. It only affects hitAI; the
    // winner is decided by the killer's actor number.
    const bool near = Distance(game->player->Object().Position(), suspect.Object().Position()) < kHitRange;
    // A missing property differs from true just as false does, so it is written on the first hit
    // and then not again until the properties are reset.
    if (near && Net().LocalPlayer().properties.Get<bool>("hitAI") != true) Net().SetPlayerProperties({{"hitAI", true}});
}

// The result

void Ostrel_MissionObjective_Pursuit_MP::OnAIWrecked(int killerActorNumber) {
    aiKillerActorNumber_ = killerActorNumber;
    aiKillerNickName_ = killerActorNumber > 0 && Net().InRoom() ? Suspect::NicknameOf(killerActorNumber) : "";
    Completed(true);
}

Routine Ostrel_MissionObjective_Pursuit_MP::AwaitKiller() {
    co_await RealSeconds(KILLER_INFO_TIMEOUT);
    // OnAIWrecked or a change of master may have ended the run during the wait.
    if (missionCompleted) co_return;
    Ostrel::DebugLogWarning("Pursuit_MP: AI dead but killer info not received - completing locally as fallback.");
    // The driving client writes the last hitter into the room with each player's hit, so the
    // answer can be read there. It must be in place before Completed judges the winner.
    RecoverKiller();
    Completed(true);
}

void Ostrel_MissionObjective_Pursuit_MP::RecoverKiller() {
    aiKillerActorNumber_ = RoomProperty<int>(Suspect::ROOM_PROP_LAST_HIT);
    aiKillerNickName_ = RoomProperty<std::string>(Suspect::ROOM_PROP_LAST_HIT_NAME);
}

void Ostrel_MissionObjective_Pursuit_MP::OnMasterClientSwitched(const NetPlayer&) {
    if (!Net().IsMaster() || missionCompleted) return;
    Ostrel::DebugLog("Pursuit_MP: New master taking over pursuit management.");
    RecoverKiller();
    Ostrel::DebugLog("Pursuit_MP: Recovered lastPlayerHit = {}", aiKillerActorNumber_);
    Ostrel::DebugLog("Pursuit_MP: Recovered lastPlayerHitName = {}", aiKillerNickName_);
    Ostrel::DebugLog("Pursuit_MP: Recovered AI health = {}", RoomProperty<float>(Suspect::ROOM_PROP_AI_HEALTH));
    // A running wait means that the suspect is dead, and the killer has just been read from the
    // room, so there is no reason to sit out the rest of it.
    if (!awaitingKiller_.IsRunning()) return;
    Ostrel::DebugLog("Pursuit_MP: New master detected AI already wrecked - completing mission.");
    Completed(true);
}

void Ostrel_MissionObjective_Pursuit_MP::Completed(bool success) {
    if (!Conclude()) return;
    // A player alone in a room wins by any wreck, even one without a hit of their own. With two or
    // more, only the killer wins, so the room's verdict replaces success.
    const bool contested = Ostrel::IsMultiplayer() && Net().Players().size() > 1;
    CompleteMission(contested ? ShowRoomResult(success) : success);
}

bool Ostrel_MissionObjective_Pursuit_MP::ShowRoomResult(bool wrecked) const {
    const bool won = wrecked && aiKillerActorNumber_ == Net().LocalActor();
    if (won) {
        Ostrel_UI_Informer::Show("You win! AI vehicle wrecked!", "You successfully caught the suspect.");
        Net().SetPlayerProperties({{"wreckedAI", true}});
    } else if (!wrecked) {
        Ostrel_UI_Informer::Show("Time's up! AI escaped.", "The suspect escaped the area.");
    } else if (aiKillerActorNumber_ == 0) {
        // Actor 0 is no player: the suspect wrecked itself before anyone in the room had hit it,
        // and everybody loses.
        Ostrel_UI_Informer::Show("AI crashed! Mission failed.", "The suspect cannot be apprehended.");
    } else {
        // A nickname is free text, so it is escaped before it goes into a message that may be read
        // as markup.
        const std::string name = aiKillerNickName_.empty() ? "another player" : Markup::Escape(aiKillerNickName_);
        Ostrel_UI_Informer::Show("AI wrecked by " + name + "! You lose.", "Another player caught the suspect.");
    }
    return won;
}

Ostrel_MissionObjective_Pursuit_MP::Errors Ostrel_MissionObjective_Pursuit_MP::CheckErrors() {
    Errors errors = GetBaseErrors();
    if (!aiPursuitPrefab) errors.push_back("The pursuit has no suspect; its template belongs in \"AI Vehicles/\".");
    if (!aiSpawnPosition) errors.push_back("The suspect has no spawn position.");
    if (!waypointPath) errors.push_back("The suspect has no path.");
    return errors;
}
