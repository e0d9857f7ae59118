/*
 * Makes, joins and leaves rooms, and turns the network's room callbacks into game events. A
 * request is first checked for a ready connection and for not being in a room already; then the
 * name is made drawable, kept in roomName and handed to Net(). When the room is entered, NoteRoom
 * rebuilds the marker map from the members' properties before listeners are told. A failed create
 * or join raises its event and then falls back to singleplayer.
 */
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_Vehicle_MP.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "online/client/Network.h"
#include "online/server/Nicknames.h"

using namespace Ostrel_Events;
using Ostrel::DebugLogError;

namespace {

// Answers true just when the service is ready and no room is held; otherwise it logs the first
// reason that applies. The two texts complete the messages, as in "Cannot join room" or "before
// joining another".
bool MayEnter(const char* operation, const char* leaveBefore) {
    if (!Net().IsReady())
        DebugLogError("Ostrel Network Manager: Not connected to the online service. Cannot {}.", operation);
    else if (Net().InRoom())
        DebugLogError("Ostrel Network Manager: Already in a room. Leave current room before {}.", leaveBefore);
    return Net().IsReady() && !Net().InRoom();
}

bool MayCreate() { return MayEnter("create room", "creating a new one"); }
bool MayJoin(const char* operation) { return MayEnter(operation, "joining another"); }

/// Every room that this game makes lets its members write the pursuit's keys and no other, whoever made its other
/// options.
RoomOptions OpenToMembers(RoomOptions options) {
    options.memberKeys = Net().memberKeys;
    return options;
}

// The fallback serves both outside a room and in a room that lacks the key, so callers need not
// check for a room first.
template <class T>
T RoomProperty(std::string_view key, T fallback) {
    const RoomInfo* room = Net().CurrentRoom();
    return room ? room->properties.Get<T>(key).value_or(fallback) : fallback;
}

}  // namespace

// "  Ann " gives a name like "Ann's Room 4821", and a blank owner gives "Player's Room 4821". The
// random number makes equal names unlikely but does not rule them out.
std::string Ostrel_NetworkManager::MakeUpRoomName(const std::string& owner) {
    const std::string_view name = Text::Trim(owner);
    return fmt::format("{}'s Room {}", name.empty() ? "Player" : name, Random().Int(1000, 9999));
}

// An empty missionType is filled in for good here, not just for these options, so a later
// JoinRandomRoom will ask for that type too. The lobby keys repeat the property keys;
// JoinRandomRoom looks for two of them, missionType and gameStarted, so keep the spelling the same
// in both places.
RoomOptions Ostrel_NetworkManager::OwnRoomOptions() {
    if (missionType.empty()) missionType = defaultMissionType;
    return {.maxPlayers = static_cast<uint8_t>(maxPlayersPerRoom),
            .open = roomIsOpen,
            .visible = roomIsVisible,
            .properties = {{"missionType", missionType}, {"gameStarted", true}, {"scene", Ostrel::GetScene()}},
            .lobbyKeys = {"missionType", "gameStarted", "scene"}};
}

void Ostrel_NetworkManager::CreateRoom(const std::string& name) {
    // The check comes before OwnRoomOptions so that a refused call leaves missionType alone.
    // CreateRoomWithOptions checks again for its direct callers, yet a refusal is logged once, as
    // this line then stops short of it.
    if (MayCreate()) CreateRoomWithOptions(name.empty() ? MakeUpRoomName(playerName) : name, OwnRoomOptions());
}

std::string Ostrel_NetworkManager::RoomNameOf(std::string_view typed) {
    // The room list shows the name to others, so it is written in letters that the game draws, as a member's is.
    return Nicknames::Drawable(typed, Protocol::kMaxName);
}

void Ostrel_NetworkManager::CreateRoomWithOptions(const std::string& name, const RoomOptions& options) {
    // The assignment inside the call keeps the drawable name in roomName and passes that same name
    // on. A refused call leaves roomName as it was.
    if (MayCreate()) Net().CreateRoom(roomName = RoomNameOf(name), OpenToMembers(options));
}

void Ostrel_NetworkManager::JoinRoom(const std::string& name) {
    // Rooms are named as the game draws them, so a name typed in letters that it lacks finds its room too.
    if (MayJoin("join room")) Net().JoinRoom(roomName = RoomNameOf(name));
}

void Ostrel_NetworkManager::JoinOrCreateRoom(const std::string& name) {
    if (!MayJoin("join or create room")) return;
    // Unlike CreateRoom, an empty name is refused here and not made up: a made-up name would
    // hardly ever match a room to join.
    if (name.empty()) return DebugLogError("Ostrel Network Manager: Room name is required for JoinOrCreateRoom.");
    Net().JoinOrCreateRoom(roomName = RoomNameOf(name), OpenToMembers(OwnRoomOptions()));
}

void Ostrel_NetworkManager::JoinRandomRoom() {
    if (!MayJoin("join random room")) return;
    NetProperties wanted{{"gameStarted", true}};
    // While no mission type is chosen the filter leaves it out, so a started room of whatever type
    // will do.
    if (!missionType.empty()) wanted["missionType"] = missionType;
    Net().JoinRandomRoom(wanted, static_cast<uint8_t>(maxPlayersPerRoom));
}

void Ostrel_NetworkManager::LeaveRoom() {
    if (!Net().LeaveRoom()) DebugLogError("Ostrel Network Manager: Not in a room. Cannot leave");
}

// Written on the local player's own properties, where IsPlayerLoaded looks for the same
// "playerLoaded" key. A player that has not signalled yet counts as not loaded.
void Ostrel_NetworkManager::SignalPlayerReady() {
    Net().SetPlayerProperties({{"playerLoaded", true}, {"joinTime", Net().RoomTime()}});
}

bool Ostrel_NetworkManager::IsPlayerLoaded(const NetPlayer* player) {
    return player && player->properties.Get<bool>("playerLoaded").value_or(false);
}

std::string Ostrel_NetworkManager::GetCurrentMissionType() const {
    return RoomProperty("missionType", defaultMissionType);
}

// Outside a room this is the scene that the local game has set.
int Ostrel_NetworkManager::GetCurrentRoomScene() const { return RoomProperty("scene", Ostrel::GetScene()); }

// "Ostrel_Old_Harbor" becomes "Old Harbor"; a name without the prefix keeps all its words. An
// index outside the scene list, such as -1, gives "Scene -1" and is not looked up.
std::string Ostrel_NetworkManager::GetSceneDisplayName(int sceneIndex) {
    if (sceneIndex < 0 || sceneIndex >= Scenes::Count()) return fmt::format("Scene {}", sceneIndex);
    constexpr std::string_view kPrefix = "Ostrel_";
    const std::string name = Scenes::NameOf(sceneIndex);
    return Text::Replace(name.substr(name.starts_with(kPrefix) ? kPrefix.size() : 0), "_", " ");
}

// Needs a current room, since its name is read without a check; OnRoomJoined makes sure of that.
// The map starts empty and is filled from each member's property, so players who stood in a marker
// before this one joined are counted as well.
void Ostrel_NetworkManager::NoteRoom() {
    wasInRoomBeforeDisconnect_ = true;
    lastRoomName_ = Net().CurrentRoom()->name;
    markerPlayerTracking_.clear();
    // The loop walks a copy of the member list, because UpdateOccupancy calls listeners, and one
    // that leaves the room could change the list under the loop.
    for (const NetPlayer& player : std::vector(Net().Players()))
        UpdateOccupancy(player.actor, GetPlayerMarkers(player));
}

void Ostrel_NetworkManager::OnRoomJoined() {
    if (!InRoom()) return;  // an earlier listener has left it again
    NoteRoom();
    SignalPlayerReady();
    // Raised last, when the marker map is filled and the ready signal has been handed over. The
    // name comes from the copy that NoteRoom took, so no current room is needed here.
    Event_OnNetworkRoomJoined(lastRoomName_);
}

// The map is emptied without a count event for its markers, so displays have to go by the
// room-left event. lastRoomName_ keeps its value.
void Ostrel_NetworkManager::OnRoomLeft() {
    markerPlayerTracking_.clear();
    wasInRoomBeforeDisconnect_ = false;
    Event_OnNetworkRoomLeft();
}

void Ostrel_NetworkManager::OnCreateRoomFailed(RoomError, const std::string& message) {
    DebugLogError("Ostrel Network Manager: Create room failed: {}", message);
    Event_OnNetworkRoomCreationFailed(message);
    FallBackToSingleplayer();
}

void Ostrel_NetworkManager::OnJoinRoomFailed(RoomError, const std::string& message) {
    DebugLogError("Ostrel Network Manager: Join room failed: {}", message);
    Event_OnNetworkRoomJoinFailed(message);
    FallBackToSingleplayer();
}

void Ostrel_NetworkManager::OnPlayerJoined(const NetPlayer& player) { Event_OnNetworkPlayerJoined(player.nickname); }

void Ostrel_NetworkManager::OnPlayerLeft(const NetPlayer& player) {
    CleanupPlayerFromAllMarkers(player.actor);
    Event_OnNetworkPlayerLeft(player.nickname);
}

void Ostrel_NetworkManager::OnMasterChanged(const NetPlayer& master) {
    Event_OnNetworkMasterClientChanged(master.nickname);
}

// The step that closes the circle begun in PublishPresence. Other property changes, such as the
// ready signal, are passed over; the player's full list is read, not just the difference.
void Ostrel_NetworkManager::OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties& changed) {
    if (changed.contains(PLAYER_MARKERS_PROPERTY)) UpdateOccupancy(player.actor, GetPlayerMarkers(player));
}

void Ostrel_NetworkManager::OnRoomPropertiesChanged(const NetProperties& changed) {
    // A change that does not carry the key leaves the local choice as it is.
    missionType = changed.Get<std::string>("missionType").value_or(missionType);
}
