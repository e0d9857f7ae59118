/*
 * Keeps a row for each listed player of the room, in a map keyed by actor. Two timers refresh the
 * rows, one for names, scores and mission state and one for pings, while callbacks for joining,
 * leaving and changed properties touch a single row in between. Showing the panel rebuilds the
 * whole list. Pings travel as a player property: this client publishes its own and reads those of
 * the others.
 */
#include "game/Scripts/UI/Ostrel_UI_MultiplayerIngame.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_Widgets.h"
#include "online/client/Network.h"

using namespace Ostrel_Widgets;

namespace {

// These index a row's labels in the order in which the row yields them, so they must follow its
// layout. The optional column comes last.
enum Column : size_t { kName, kScore, kPing, kMission };

constexpr Color kHostColor{1, 0.84f, 0}, kOwnColor{0.4f, 0.8f, 1}, kOwnRowColor{0.2f, 0.3f, 0.5f, 0.8f};
constexpr Color kOnMissionColor{0.4f, 1, 0.4f}, kFreeRoamColor{0.6f, 0.6f, 0.6f};

bool IsLocal(const NetPlayer& player) { return player.actor == Net().LocalActor(); }

/// None for a row that has too few.
std::vector<Label*> LabelsOf(const SceneObject& row) {
    std::vector<Label*> labels = row.GetAllInChildren<Label>();
    // Name, score and ping are required: two labels are too few and clear the list, three are
    // enough.
    if (labels.size() <= kPing) labels.clear();
    return labels;
}

}  // namespace

void Ostrel_UI_MultiplayerIngame::OnCreate() { HidePanel(); }

void Ostrel_UI_MultiplayerIngame::OnFirstFrame() {
    Every(updateInterval, updateInterval, [this] { UpdatePlayerInformation(); });
    Every(pingUpdateInterval, pingUpdateInterval, [this] { UpdatePlayerPing(); });
    // Filled at once, so the list need not wait for a timer.
    UpdateRoomInfo();
    RefreshPlayerList();
    if (!Net().IsReady() && Ostrel::GetPreferMultiplayer())
        Ostrel::DebugLogWarning("Ostrel_UI_MultiplayerIngame: Not connected to the online service!");
}

void Ostrel_UI_MultiplayerIngame::OnFrame() {
    // Outside a room the key is ignored, and a panel still open is closed.
    if (!Net().InRoom() && panelVisible) HidePanel();
    if (Net().InRoom() && autoShowOnKey) FollowKey();
}

void Ostrel_UI_MultiplayerIngame::OnDestroy() {
    // The rows hang from the list's content, which may outlive this component, so they are removed
    // by hand.
    for (const auto& [actor, row] : playerListItems_) Destroy(row.Get());
}

void Ostrel_UI_MultiplayerIngame::FollowKey() {
    const bool held = buttonHeld_ || Input::KeyHeld(toggleKey);
    // The exchange stores this frame's state and returns the last one, so this is true only in the
    // frame where the hold begins.
    const bool pressed = !std::exchange(wasHeld_, held) && held;
    // In hold mode the panel toggles only when it disagrees with the key, so a steady hold leaves
    // it alone.
    if (holdToShow ? held != panelVisible : pressed) TogglePanel();
}

void Ostrel_UI_MultiplayerIngame::ShowPanel() {
    if (!multiplayerPanel) return;
    multiplayerPanel->SetActive(panelVisible = true);
    RefreshPlayerList();
    UpdateRoomInfo();
    // This publishes our ping too, ahead of its timer.
    UpdatePlayerPing();
}

void Ostrel_UI_MultiplayerIngame::HidePanel() { Show(multiplayerPanel, panelVisible = false); }

void Ostrel_UI_MultiplayerIngame::RefreshPlayerList() {
    if (!Net().InRoom()) return;
    ClearPlayerList();
    for (const NetPlayer& player : Net().Players()) AddPlayerToList(player);
}

void Ostrel_UI_MultiplayerIngame::ClearPlayerList() {
    // The map is emptied before the rows go, so nothing that runs during their destruction can
    // look one up.
    for (const auto& [actor, row] : std::exchange(playerListItems_, {})) DestroyNow(row.Get());
}

void Ostrel_UI_MultiplayerIngame::AddPlayerToList(const NetPlayer& player) {
    if (!playerListItemPrefab || !playerListContent) return;
    // A player who is already listed has the old row replaced, so no actor ends up with two.
    DestroyNow(RowOf(player));
    SceneObject& row = playerListItemPrefab->Instantiate({.parent = playerListContent});
    playerListItems_[player.actor] = &row;
    UpdatePlayerListItem(player, row);
    UpdatePlayerListItemPing(player, row);
}

SceneObject* Ostrel_UI_MultiplayerIngame::RowOf(const NetPlayer& player) const {
    const auto found = playerListItems_.find(player.actor);
    return found == playerListItems_.end() ? nullptr : found->second.Get();
}

void Ostrel_UI_MultiplayerIngame::UpdateRoomInfo() {
    const RoomInfo* room = Net().CurrentRoom();
    if (!room) return;
    WriteLiterally(roomNameText, "Room: " + room->name);
    Write(playerCountText, fmt::format("{} / {} Players", room->playerCount, room->maxPlayers));
}

void Ostrel_UI_MultiplayerIngame::UpdatePlayerInformation() {
    for (const NetPlayer& player : Net().Players())
        if (SceneObject* row = RowOf(player)) UpdatePlayerListItem(player, *row);
    UpdateRoomInfo();
}

void Ostrel_UI_MultiplayerIngame::UpdatePlayerPing() {
    if (!Net().InRoom()) return;
    // The others read this property to fill our row on their screens.
    Net().SetPlayerProperties({{"ping", Net().PingMs()}});
    for (const NetPlayer& player : Net().Players())
        if (SceneObject* row = RowOf(player)) UpdatePlayerListItemPing(player, *row);
}

void Ostrel_UI_MultiplayerIngame::UpdatePlayerListItem(const NetPlayer& player, SceneObject& row) {
    // The tint is never taken back, which works because a row stays with one actor for its whole
    // life.
    if (Image* background = row.Get<Image>(); background && IsLocal(player)) background->color = kOwnRowColor;
    const std::vector<Label*> labels = LabelsOf(row);
    if (labels.empty()) return;

    const bool isHost = Net().Master() && Net().Master()->actor == player.actor;
    // A local host called Ann reads "[HOST] Ann (You)". Nicknames are written literally so that
    // markup in them has no effect.
    WriteLiterally(labels[kName], (isHost ? "[HOST] " : "") + player.nickname + (IsLocal(player) ? " (You)" : ""));
    // Being host outranks being the local player.
    labels[kName]->color = isHost ? kHostColor : IsLocal(player) ? kOwnColor : Colors::white;
    Write(labels[kScore], fmt::format("Score: {}", RoundToInt(player.properties.Get<float>("totalScore").value_or(0))));
    // A row with three labels is finished here.
    if (labels.size() <= kMission) return;
    if (player.properties.Get<bool>("onMission").value_or(false))
        Write(labels[kMission], "[IN MISSION]", kOnMissionColor);
    else
        Write(labels[kMission], "Free Roam", kFreeRoamColor);
}

void Ostrel_UI_MultiplayerIngame::UpdatePlayerListItemPing(const NetPlayer& player, SceneObject& row) {
    const std::vector<Label*> labels = LabelsOf(row);
    if (labels.empty()) return;
    // Our own ping comes straight from the connection; another player's shows as "--" until it has
    // been published.
    const std::optional<int> ping = IsLocal(player) ? Net().PingMs() : player.properties.Get<int>("ping");
    Write(labels[kPing], fmt::format("Ping: {}ms", ping ? std::to_string(*ping) : "--"));
}

void Ostrel_UI_MultiplayerIngame::OnPlayerJoined(const NetPlayer& player) {
    AddPlayerToList(player);
    UpdateRoomInfo();
}

void Ostrel_UI_MultiplayerIngame::OnPlayerLeft(const NetPlayer& player) {
    // The row is destroyed before its entry is erased, as the map is what leads to it.
    DestroyNow(RowOf(player));
    playerListItems_.erase(player.actor);
    UpdateRoomInfo();
}

void Ostrel_UI_MultiplayerIngame::OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties&) {
    // A changed ping is not drawn here but waits for the ping timer or the next rebuild.
    if (SceneObject* row = RowOf(player)) UpdatePlayerListItem(player, *row);
}

void Ostrel_UI_MultiplayerIngame::OnRoomLeft() {
    ClearPlayerList();
    HidePanel();
}
