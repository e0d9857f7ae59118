/*
 * Switches between the lobby's pages and decides when its buttons may be pressed. Opening leads to
 * the confirmation page and then to the main panel, whose sections are swapped by ShowSection,
 * which also ends the loading text and the operation under way. The waiting flags, isProcessing
 * and the lobby state together unlock the buttons, so the flags must be settled before a section
 * is shown. Closing goes through HidePanel, which resets the flags and releases the marker;
 * Abandon also reports a cancelled start when no marker was involved.
 */
#include "game/Scripts/UI/Ostrel_UI_MultiplayerPanel.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Managers/Ostrel_LobbyActions.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Missions/Ostrel_Marker_Multiplayer.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"
#include "game/Scripts/UI/Ostrel_Regions.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_Widgets.h"
#include "online/client/Network.h"

using namespace Ostrel_Widgets;

namespace {

constexpr const char* kInvitation =
    "Join the online multiplayer experience!\n\n"
    "- Race against other players\n"
    "- Create or join rooms\n"
    "- Instant gameplay - no waiting!\n\n"
    "Do you want to enter multiplayer mode?";

std::string ConnectionStatus() {
    if (!Net().IsConnected()) return "Offline";
    if (const RoomInfo* room = Net().CurrentRoom()) return "In Room: " + room->name;
    return Net().InLobby() ? "Online - In Lobby" : "Online";
}

}  // namespace

void Ostrel_UI_MultiplayerPanel::OnCreate() {
    WireButtons();
    for (const Component* unused : std::initializer_list<Component*>{readyToggle, startButton, missionDropdown})
        if (unused) unused->Object().SetActive(false);
    for (SceneObject* page : {mainPanel, multiplayerConfirmPanel, roomLobbySection, loadingPanel}) Show(page, false);
}

void Ostrel_UI_MultiplayerPanel::WireButtons() {
    const std::pair<Button*, void (Self::*)()> handlers[] = {{confirmEnterButton, &Self::OnConfirmEnterClicked},
                                                             {confirmCancelButton, &Self::OnConfirmCancelClicked},
                                                             {quickJoinButton, &Self::OnQuickJoinClicked},
                                                             {createRoomButton, &Self::OnCreateRoomClicked},
                                                             {browseRoomsButton, &Self::OnBrowseRoomsClicked},
                                                             {joinByCodeButton, &Self::OnJoinByCodeClicked},
                                                             {backButton, &Self::OnBackClicked},
                                                             {confirmCreateButton, &Self::OnConfirmCreateClicked},
                                                             {cancelCreateButton, &Self::ShowMainMenu},
                                                             {confirmJoinButton, &Self::OnConfirmJoinClicked},
                                                             {cancelJoinButton, &Self::ShowMainMenu},
                                                             {refreshButton, &Self::RefreshRoomList},
                                                             {backFromBrowseButton, &Self::ShowMainMenu},
                                                             {leaveRoomButton, &Self::OnLeaveRoomClicked}};
    for (const auto& [button, handler] : handlers)
        if (button) button->onClick.Subscribe(this, handler);
    if (maxPlayersSlider) maxPlayersSlider->onChanged.Subscribe(this, &Self::OnMaxPlayersChanged);
}

// Leaves leaveRoomButton out, so locking the others does not lock the way out of a room.
void Ostrel_UI_MultiplayerPanel::SetButtonsInteractable(bool interactable) {
    for (Button* button : {quickJoinButton, createRoomButton, browseRoomsButton, joinByCodeButton, backButton,
                           confirmEnterButton, confirmCancelButton, confirmCreateButton, cancelCreateButton,
                           confirmJoinButton, cancelJoinButton, refreshButton, backFromBrowseButton})
        if (button) button->interactable = interactable;
}

// Being in the lobby is not enough: a wait or a running operation still blocks the actions.
// ShowSection applies the result to the buttons.
bool Ostrel_UI_MultiplayerPanel::CanUseActionButtons() const {
    return Net().InLobby() && !waitingForConnection && !waitingForLobby && !isProcessing;
}

// Unlocks the buttons without asking CanUseActionButtons, since the confirmation page is used
// before there is a lobby and its Enter button would otherwise stay locked.
void Ostrel_UI_MultiplayerPanel::ResetFlags() {
    mainMenuShownAfterConnect = waitingForConnection = waitingForLobby = waitingToShowBrowse = isProcessing = false;
    SetButtonsInteractable(true);
}

// Counts the wait for a connection as open, because by then the confirmation page is hidden and
// the main panel may not be shown yet.
bool Ostrel_UI_MultiplayerPanel::IsOpen() const {
    return IsShown(mainPanel) || IsShown(multiplayerConfirmPanel) || waitingForConnection;
}

bool Ostrel_UI_MultiplayerPanel::StepBack() {
    if (!IsOpen()) return false;
    if (isProcessing || waitingForConnection) return true;  // the answer is awaited, as when its button is pressed
    // Each case does what the matching button does. Whatever is not one of the three sections
    // falls to the last case, which goes offline and closes the lobby.
    if (IsShown(multiplayerConfirmPanel))
        OnConfirmCancelClicked();
    else if (IsShown(createRoomSection) || IsShown(joinByCodeSection) || IsShown(browseRoomsSection))
        ShowMainMenu();
    else
        OnBackClicked();
    return true;
}

void Ostrel_UI_MultiplayerPanel::ShowPanel(Ostrel_Marker_Multiplayer* marker) {
    // A different marker has its visit ended through HidePanel before it is replaced. The same
    // marker asking again goes straight to the reset below.
    if (IsOpen() && currentMarker != marker) HidePanel();
    currentMarker = marker;
    ResetFlags();
    Ostrel_TutorialManager::Request({Ostrel_TutorialData::TutorialID::Multiplayer_Overview});
    ShowConfirmationPanel();
}

void Ostrel_UI_MultiplayerPanel::HidePanel() {
    ResetFlags();
    connecting_.Stop();
    quickJoinTimeout_.Stop();
    for (SceneObject* page : {mainPanel, multiplayerConfirmPanel, loadingPanel}) Show(page, false);
    ClearRoomItems();
    // The marker is cleared before it is told, so a call back into HidePanel from OnBackPressed
    // finds none and does not tell it twice.
    Ostrel_Marker_Multiplayer* marker = std::exchange(currentMarker, nullptr);
    if (marker && marker->playerInZone) marker->OnBackPressed();
}

void Ostrel_UI_MultiplayerPanel::Abandon() {
    // Read before HidePanel, which clears currentMarker; afterwards it would look as if no marker
    // had opened the panel.
    const bool byMarker = currentMarker;
    HidePanel();
    if (!byMarker && OnAutoStartCancelled) OnAutoStartCancelled();
}

// Closes through HidePanel and not Abandon, because this is no cancelled start and
// OnAutoStartCancelled must stay silent. The mission type only goes into the message.
void Ostrel_UI_MultiplayerPanel::StartMultiplayerGame(const std::string& missionType) {
    HidePanel();
    Ostrel_UI_Informer::Show("Starting " + missionType + "...");
}

void Ostrel_UI_MultiplayerPanel::ShowConfirmationPanel() {
    if (!multiplayerConfirmPanel) return SkipConfirmation();
    Show(multiplayerConfirmPanel, true);
    Write(confirmTitleText, "Enter Multiplayer Mode");
    Write(confirmMessageText, kInvitation);
    Write(regionInfoText, "Select your preferred region for optimal connection:");
    if (!regionDropdown) return;
    regionDropdown->SetOptions(Ostrel_Regions::Labels());
    regionDropdown->SetValue(Ostrel_Regions::IndexOf(Ostrel_SaveGameManager::LoadedData().preferredRegion));
}

// Stands in for a missing confirmation page. With a marker the connection goes ahead unasked;
// without one the panel closes and reports a cancelled start.
void Ostrel_UI_MultiplayerPanel::SkipConfirmation() {
    Ostrel::DebugLogError("Ostrel UI Multiplayer Panel: Confirmation panel is not assigned!");
    if (currentMarker) {
        Ostrel::DebugLogWarning(
            "Ostrel UI Multiplayer Panel: No confirmation panel, letting marker handle confirmation.");
        // Set before the marker is called, so that anything it triggers at once finds the panel
        // open and waiting.
        waitingForConnection = true;
        currentMarker->OnPlayerConfirmedMultiplayer();
    } else {
        Ostrel_UI_Informer::Show("Multiplayer confirmation UI not configured!");
        Ostrel::DebugLogError("Ostrel UI Multiplayer Panel: Cannot enter multiplayer without confirmation UI!");
        Abandon();
    }
}

void Ostrel_UI_MultiplayerPanel::OpenMainPanel() {
    Show(multiplayerConfirmPanel, false);
    Show(mainPanel, true);
    Write(titleText, "Multiplayer");
    UpdateConnectionStatus();
}

// In the lobby the menu is usable at once; with a connection but no lobby, the lobby is asked for;
// without a connection, a loading text stays until a notice arrives.
void Ostrel_UI_MultiplayerPanel::ShowMainPanel() {
    OpenMainPanel();
    // The menu has already been shown for this connection, so a repeated call keeps the section
    // the player is on.
    if (mainMenuShownAfterConnect && Net().IsReady()) return;
    if (Net().InRoom()) return StartMultiplayerGame(defaultMissionType);

    // Set before ShowMainMenu, which works out from it whether the buttons may be pressed.
    waitingForConnection = !Net().IsReady();
    ShowMainMenu();
    if (Net().InLobby()) {
        ShowMainMenuAfterConnection();
    } else if (Net().IsReady()) {
        // Comes after ShowMainMenu, because showing a section clears isProcessing and hides the
        // loading panel.
        BeginProcessing();
        WaitForLobby();
    } else {
        ShowLoading("Connecting to online services...");
        Ostrel::DebugLogWarning(
            "Ostrel UI Multiplayer Panel: Not connected to the online service yet. Waiting for connection...");
    }
}

void Ostrel_UI_MultiplayerPanel::ShowMainMenuAfterConnection() {
    ShowMainMenu();
    mainMenuShownAfterConnect = true;
    ApplyDefaultRoomSettings();
}

// The loading panel counts as a section here, so moving to a section also takes the loading text
// away.
void Ostrel_UI_MultiplayerPanel::HideAllSections() {
    for (SceneObject* section :
         {mainMenuSection, createRoomSection, joinByCodeSection, browseRoomsSection, roomLobbySection, loadingPanel})
        Show(section, false);
}

void Ostrel_UI_MultiplayerPanel::ShowSection(SceneObject* section) {
    HideAllSections();
    Show(section, true);
    // Cleared before the next line, since CanUseActionButtons reads it. Outside the lobby the
    // buttons end up locked, the cancel and back buttons among them.
    isProcessing = false;
    SetButtonsInteractable(CanUseActionButtons());
}

void Ostrel_UI_MultiplayerPanel::ShowMainMenu() {
    ShowSection(mainMenuSection);
    UpdateConnectionStatus();
}

void Ostrel_UI_MultiplayerPanel::ShowCreateRoom() {
    ShowSection(createRoomSection);
    if (privateRoomToggle) privateRoomToggle->SetOn(false);
}

void Ostrel_UI_MultiplayerPanel::ShowJoinByCode() {
    ShowSection(joinByCodeSection);
    if (roomCodeInput) roomCodeInput->SetText("");
}

void Ostrel_UI_MultiplayerPanel::ShowBrowseRooms() {
    ShowSection(browseRoomsSection);
    RefreshRoomList();
}

void Ostrel_UI_MultiplayerPanel::ShowLoading(std::string_view text) {
    Show(loadingPanel, true);
    WriteLiterally(loadingText, text);
}

void Ostrel_UI_MultiplayerPanel::HideLoading() { Show(loadingPanel, false); }

void Ostrel_UI_MultiplayerPanel::UpdateConnectionStatus() {
    WriteLiterally(statusText, ConnectionStatus());
    if (statusText) statusText->color = Net().IsConnected() ? Colors::green : Colors::red;
}

void Ostrel_UI_MultiplayerPanel::ApplyDefaultRoomSettings() {
    if (maxPlayersSlider) {
        maxPlayersSlider->SetRange(Ostrel_LobbyActions::kFewestPlayers, Ostrel_LobbyActions::kMostPlayers);
        maxPlayersSlider->SetValue(currentMarker ? currentMarker->defaultMaxPlayers
                                                 : Ostrel_LobbyActions::kUsualPlayers);
        // Called by hand so that the label is filled whether or not SetValue raised onChanged.
        OnMaxPlayersChanged(maxPlayersSlider->Value());
    }
    const std::string& nickname = Net().Nickname();
    if (roomNameInput) roomNameInput->SetText(Ostrel_NetworkManager::MakeUpRoomName(nickname));
}

void Ostrel_UI_MultiplayerPanel::OnMaxPlayersChanged(float value) { Write(maxPlayersText, fmt::format("{}", value)); }

// Rebuilds the rows from scratch, so repeated calls do not double them. The two messages differ:
// one means that the service lists no rooms, the other that none of those listed got a row.
void Ostrel_UI_MultiplayerPanel::RefreshRoomList() {
    ClearRoomItems();
    if (Net().RoomList().empty()) return ShowNoRooms("No rooms available. Create one!");
    // A room with 3 of 4 players gets a row; one with 4 of 4 does not, nor does a hidden or closed
    // one.
    for (const RoomInfo& room : Net().RoomList())
        if (room.visible && room.open && room.playerCount < room.maxPlayers) CreateRoomItem(room);
    ShowNoRooms(roomItemsList_.empty() ? "No available rooms found." : "");
}

void Ostrel_UI_MultiplayerPanel::ShowNoRooms(std::string_view reason) {
    Write(noRoomsText, reason);
    if (noRoomsText) noRoomsText->Object().SetActive(!reason.empty());
}

void Ostrel_UI_MultiplayerPanel::CreateRoomItem(const RoomInfo& room) {
    if (!roomItemPrefab || !roomListContainer) return;
    SceneObject& row = roomItemPrefab->Instantiate({.parent = roomListContainer});
    roomItemsList_.push_back(&row);

    const std::optional<int> scene = room.properties.Get<int>("scene");
    // The order must match that of the labels in the prefab, since texts and labels are paired by
    // position.
    const std::string texts[] = {room.name, fmt::format("{}/{}", room.playerCount, room.maxPlayers),
                                 scene ? Ostrel_NetworkManager::GetSceneDisplayName(*scene) : "Unknown", "Join"};
    const std::vector<Label*> labels = row.GetAllInChildren<Label>();
    // Stops at the shorter of the two: with three labels "Join" is left out, and a fifth label
    // keeps its own text.
    for (size_t i = 0; i < std::min(labels.size(), std::size(texts)); ++i) WriteLiterally(labels[i], texts[i]);
    if (Button* button = row.GetInChildren<Button>()) button->onClick.Bind(this, &Self::JoinRoom, room.name);
}

void Ostrel_UI_MultiplayerPanel::ClearRoomItems() {
    for (SceneObject* row : std::exchange(roomItemsList_, {})) DestroyNow(row);
}
