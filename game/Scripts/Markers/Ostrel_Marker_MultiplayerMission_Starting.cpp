/*
 * Takes a start from the player's confirmation to the running mission. Alone, the confirmation
 * leads straight to StartMissionForLocalPlayer. In a room the crowd is checked locally, then the
 * master starts or is asked to, and it counts again before it sends the actors and their spawn
 * slots to all. Each client then marks the run as open, but only the listed actors start the
 * mission. A start needs logicalState_ to be Ready on the master, which keeps two requests from
 * starting two runs.
 */
#include <numeric>

#include "engine/ui/Markup.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"
#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"
#include "game/Scripts/Missions/Ostrel_MissionPieces.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/Motra.h"

using Ostrel_MissionPieces::Counted;

void Ostrel_Marker_MultiplayerMission::OnConfirmStartMission() {
    // Outside the zone and during a cooldown the key press is ignored without a message; a run in
    // progress is answered with a refusal.
    if (!playerInZone_ || IsOnCooldown()) return;
    if (IsMissionInProgress())
        return Refuse("Mission already in progress!", "Please wait for the current mission to finish.");
    if (!mission)
        return Ostrel::DebugLogError(
            "Mission reference missing on marker {}! Please assign a mission in the inspector.", Object().name);
    // Alone there are no spawn slots to hand out, hence the empty lists.
    if (Ostrel::IsMultiplayer())
        RequestRoomStart();
    else
        StartMissionForLocalPlayer({}, {});
}

void Ostrel_Marker_MultiplayerMission::Refuse(std::string title, std::string description) {
    Ostrel_UI_Informer::Show(std::move(title), std::move(description));
    Ostrel_MissionPieces::PlayOnce(Object(), deniedClip);
}

// The local check answers the player at once, with numbers. It does not settle the matter for a
// client that is not the master, as the master repeats it on its own count.
void Ostrel_Marker_MultiplayerMission::RequestRoomStart() {
    // The steps after this one use Contest() without a test, so a mission that is no contest has
    // to stop here.
    if (!Contest())
        return Ostrel::DebugLogError(
            "Mission on marker {} does not implement IOstrel_MultiplayerMission! Use multiplayer mission variants "
            "(e.g., _MP versions).",
            Object().name);

    const Crowd crowd = CountCrowd();
    if (crowd.TooMany()) {
        Refuse(fmt::format("Too many players at marker! Maximum: {}, Currently: {}", crowd.maximum, crowd.Count()),
               "Some players need to leave the marker area.");
        return Ostrel::DebugLogWarning("Multiplayer Mission: Too many players at marker ({}). Maximum: {}",
                                       crowd.Count(), crowd.maximum);
    }
    if (crowd.TooFew()) {
        Refuse(crowd.Shortage() + " at marker...", fmt::format("Minimum {} players required to start.", crowd.minimum));
        return Ostrel::DebugLogWarning("Mission start blocked: Only {}/{} minimum players at marker.", crowd.Count(),
                                       crowd.minimum);
    }

    Ostrel::DebugLog("Starting mission with {}{}.", Counted(crowd.Count(), "player"),
                     crowd.Count() == 1 ? "" : " at marker");
    // The master passes on the crowd it has just counted. Another client sends no list, only the
    // request, so the actors always come from the master's count.
    if (!NetViewComp())
        Ostrel::DebugLogError("Cannot send RPC - not connected to the online service or NetView missing!");
    else if (Net().IsMaster())
        ExecuteMissionStart(crowd.actors);
    else
        NetViewComp()->Call("RPC_RequestMissionStart", To::Master);
}

// Anyone may send this call, so the master checks the sender and the crowd itself.
void Ostrel_Marker_MultiplayerMission::RPC_RequestMissionStart(const NetMessageInfo& info) {
    if (!Net().IsMaster()) return;
    if (!Ostrel_NetworkManager::Instance())
        return Ostrel::DebugLogWarning("NetworkManager not available to validate mission start request.");

    const auto deny = [&](std::string reason) {
        // The sender may have left the room since asking, and then there is no one to answer.
        if (Net().FindPlayer(info.sender)) NetViewComp()->CallPlayer("RPC_MissionStartDenied", info.sender, reason);
    };
    const Crowd crowd = CountCrowd();
    // A player who drove off before the request arrived must not start the mission for those still
    // waiting.
    if (!std::ranges::count(crowd.actors, info.sender)) {
        Ostrel::DebugLogWarning("Player {} requested mission start but is not at marker.", info.sender);
        deny("You left the marker before the mission could start.");
    } else if (logicalState_ == State::Ready && crowd.TooMany()) {
        Ostrel::DebugLogWarning("Mission start request denied: Too many players at marker ({}/{}).", crowd.Count(),
                                crowd.maximum);
        deny(fmt::format("Too many players at the marker. Max: {}", crowd.maximum));
    } else if (logicalState_ == State::Ready && crowd.TooFew()) {
        Ostrel::DebugLogWarning("Mission start request denied: Only {}/{} minimum players at marker.", crowd.Count(),
                                crowd.minimum);
        deny(fmt::format("Not enough players at the marker. Need {}.", crowd.minimum));
    } else {
        ExecuteMissionStart(crowd.actors);
    }
}

void Ostrel_Marker_MultiplayerMission::RPC_MissionStartDenied(std::string reason) {
    // The reason comes over the network and is shown in a text that understands markup, so it is
    // escaped to appear literally.
    Refuse(reason.empty() ? "Mission start denied." : Markup::Escape(reason));
}

// Expects a crowd that already meets the limits, and runs on the master only.
void Ostrel_Marker_MultiplayerMission::ExecuteMissionStart(const std::vector<int>& actorNumbers) {
    if (logicalState_ != State::Ready)
        return Ostrel::DebugLogWarning("Cannot start mission - marker is in {} state!",
                                       EnumNames::Of<State>().Name(static_cast<int>(logicalState_)));
    // Slots are dealt in list order: actors 3, 7 and 9 get slots 0, 1 and 2.
    std::vector<int> spawnIndices(actorNumbers.size());
    std::iota(spawnIndices.begin(), spawnIndices.end(), 0);
    // Set before the call goes out, so that a second request arriving in the meantime fails the
    // test above. RPC_StartMultiplayerMission then moves the state on to Running.
    logicalState_ = State::Starting;
    NetViewComp()->Call("RPC_StartMultiplayerMission", To::All, actorNumbers, spawnIndices);
}

// Runs on every client in the room, bystanders included, so that all of them show the run and know
// its participants.
void Ostrel_Marker_MultiplayerMission::RPC_StartMultiplayerMission(std::vector<int> actorNumbers,
                                                                   std::vector<int> spawnIndices) {
    // The two lists are matched by position, so unequal lengths would leave an actor without a
    // slot.
    if (actorNumbers.size() != spawnIndices.size())
        return Ostrel::DebugLogError("Spawn assignment mismatch! ActorNumbers: {}, SpawnIndices: {}",
                                     actorNumbers.size(), spawnIndices.size());
    AOstrel_MultiplayerMissionBase* contest = Contest();
    if (!contest) return Ostrel::DebugLogError("Mission reference missing!");
    SetState(State::Running);
    // The run is opened with its actors before TakesPart is asked about the local one.
    contest->OpenRoomRun(actorNumbers);

    const int count = actorNumbers.size();
    if (!contest->TakesPart(Net().LocalActor())) {
        // Players elsewhere on the map are not bothered with the notice.
        if (playerInZone_)
            Ostrel_UI_Informer::Show(
                fmt::format("Mission in Progress - Spectating ({} competing)", Counted(count, "player")),
                "You cannot join missions already in progress.");
    } else if (StartMissionForLocalPlayer(actorNumbers, spawnIndices)) {
        Ostrel_UI_Informer::Show(count == 1 ? "Mission starting!"
                                            : fmt::format("Mission starting for all {} players!", count));
    } else {
        // The run was opened with this player on the list, so a failed local start has to be taken
        // back from the contest.
        contest->Withdraw();
    }
}

// Shared by both ways of starting. The order matters: the mission object is activated, slots are
// assigned, the mission is initialized, and only then is a spawn chosen and the countdown begun.
// The lists must be of equal length, and are empty when playing alone.
bool Ostrel_Marker_MultiplayerMission::StartMissionForLocalPlayer(const std::vector<int>& actorNumbers,
                                                                  const std::vector<int>& spawnIndices) {
    Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (!game || !game->player) {
        Ostrel::DebugLogError("Local player not found!");
        return false;
    }
    if (game->OnMission()) return false;

    game->currentMission = mission;
    mission->Object().SetActive(true);
    // Activating the object can run code that destroys it, so the reference is tested again before
    // it is used.
    if (!mission) {
        Ostrel::DebugLogError("Mission was destroyed during SetActive!");
        return false;
    }
    // With empty lists the loop body does not run, so a solo mission that is no contest never
    // reaches Contest() here.
    for (size_t i = 0; i < actorNumbers.size(); ++i) Contest()->PreAssignSpawnIndex(actorNumbers[i], spawnIndices[i]);
    mission->Initialize();

    // Without a spawn the car starts from where it stands.
    if (const std::optional<Pose> spawn = ChooseSpawn())
        Motra::Transport(game->player->CarController(), spawn->position, spawn->rotation);
    Ostrel::RepairVehicle(game->player);
    mission->SwitchObjects(true);
    game->StartMission(mission->CountdownSeconds());
    // Prompts that are still waiting are about getting here.
    if (Ostrel_UI_Informer* toast = Ostrel_UI_Informer::Instance()) toast->ClearQueue();
    Ostrel_UI_Informer::Show(missionName, mission->missionStartInfo);
    mission->traffic ? Ostrel::DisableTrafficForAWhile() : Ostrel::ToggleTrafficPermanently(false);
    // Leaves the zone directly instead of relying on a trigger exit, which a car that was not
    // moved would not cause.
    ExitMarkerZone();
    return true;
}

// Tries the player's slot in the room, then the mission's own location. An empty result is allowed
// and means that the car is not moved.
std::optional<Pose> Ostrel_Marker_MultiplayerMission::ChooseSpawn() const {
    if (Ostrel::IsMultiplayer()) {
        if (const std::optional<Pose> slot = Contest()->GetPlayerSpawnPosition(Net().LocalActor())) return slot;
        Ostrel::DebugLogWarning("Failed to get multiplayer spawn position! Using fallback.");
    }
    if (mission->transportToThisLocation) return mission->transportToThisLocation->Object().WorldPose();
    Ostrel::DebugLogWarning("No spawn position configured!");
    return {};
}
