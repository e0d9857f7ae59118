#pragma once

#include "game/Scripts/Base/AOstrel_NetComponent.h"

class Button;
class Dropdown;
class Label;
class Ostrel_Marker_Multiplayer;
class Slider;
class Template;
class TextField;
class Toggle;
struct Ostrel_LobbyActions;

/// The lobby: a page that asks whether to go online and where, and the pages that find or make a room. It acts through
/// the marker that opened it, if one did, and listens to the service also while it is closed. Any widget may be
/// missing.
class Ostrel_UI_MultiplayerPanel : public AOstrel_NetComponent {
    COMPONENT(Ostrel_UI_MultiplayerPanel, AOstrel_NetComponent)
public:
    Ref<SceneObject> multiplayerConfirmPanel;  ///< not under `mainPanel`
    Ref<Label> confirmTitleText, confirmMessageText, regionInfoText;
    Ref<Dropdown> regionDropdown;
    Ref<Button> confirmEnterButton, confirmCancelButton;

    Ref<SceneObject> mainPanel;  ///< holds the sections
    Ref<Label> titleText, statusText;
    Ref<SceneObject> mainMenuSection;
    Ref<Button> quickJoinButton, createRoomButton, browseRoomsButton, joinByCodeButton, backButton;

    Ref<SceneObject> createRoomSection;
    Ref<TextField> roomNameInput;
    Ref<Slider> maxPlayersSlider;
    Ref<Label> maxPlayersText;
    Ref<Toggle> privateRoomToggle;
    Ref<Button> confirmCreateButton, cancelCreateButton;

    Ref<SceneObject> joinByCodeSection;
    Ref<TextField> roomCodeInput;
    Ref<Button> confirmJoinButton, cancelJoinButton;

    Ref<SceneObject> browseRoomsSection, roomListContainer;
    Shared<Template> roomItemPrefab;  ///< a button, and labels for the name, the players, the scene and "Join"
    Ref<Button> refreshButton, backFromBrowseButton;
    Ref<Label> noRoomsText;

    Ref<SceneObject> loadingPanel;
    Ref<Label> loadingText;
    Ref<Button> leaveRoomButton;

    /// A room starts at once, so its waiting page is only ever hidden.
    Ref<SceneObject> roomLobbySection;
    Ref<Dropdown> missionDropdown;
    Ref<Toggle> readyToggle;
    Ref<Button> startButton;

    Ref<Ostrel_Marker_Multiplayer> currentMarker;
    bool waitingForConnection = false, waitingForLobby = false, waitingToShowBrowse = false;
    bool isProcessing = false;  ///< an operation is under way, and clicks are ignored
    bool mainMenuShownAfterConnect = false;
    std::string defaultMissionType = "FreeRoam";
    /// A panel that no marker opened has closed without a room: by the player's wish, or for want of a connection.
    std::function<void()> OnAutoStartCancelled;

    void ShowPanel(Ostrel_Marker_Multiplayer* marker);
    /// Also ends the marker's visit.
    void HidePanel();
    bool IsOpen() const;
    /// For the back key: leaves the page shown for the one before it, or closes the lobby from its first page. False
    /// when it is closed.
    bool StepBack();
    void ShowMainPanel();
    void ShowMainMenuAfterConnection();
    void RefreshRoomList();
    void StartMultiplayerGame(const std::string& missionType);

    FIELDS(multiplayerConfirmPanel, confirmTitleText, confirmMessageText, regionInfoText, regionDropdown,
           confirmEnterButton, confirmCancelButton, mainPanel, titleText, statusText, mainMenuSection, quickJoinButton,
           createRoomButton, browseRoomsButton, joinByCodeButton, backButton, createRoomSection, roomNameInput,
           maxPlayersSlider, maxPlayersText, privateRoomToggle, confirmCreateButton, cancelCreateButton,
           joinByCodeSection, roomCodeInput, confirmJoinButton, cancelJoinButton, browseRoomsSection, roomListContainer,
           roomItemPrefab, refreshButton, backFromBrowseButton, noRoomsText, loadingPanel, loadingText, leaveRoomButton,
           roomLobbySection, missionDropdown, readyToggle, startButton, currentMarker, waitingForConnection,
           waitingForLobby, waitingToShowBrowse, isProcessing, mainMenuShownAfterConnect, defaultMissionType)

private:
    static const Ostrel_LobbyActions kActions;

    void OnCreate() override;

    // Pages

    void WireButtons();
    void ResetFlags();
    void Abandon();
    void SetButtonsInteractable(bool interactable);
    bool CanUseActionButtons() const;
    void ShowConfirmationPanel();
    void SkipConfirmation();
    void OpenMainPanel();
    void HideAllSections();
    void ShowSection(SceneObject* section);
    void ShowMainMenu();
    void ShowCreateRoom();
    void ShowJoinByCode();
    void ShowBrowseRooms();
    void ShowLoading(std::string_view text);
    void HideLoading();
    void UpdateConnectionStatus();
    void ApplyDefaultRoomSettings();
    void OnMaxPlayersChanged(float value);
    void ShowNoRooms(std::string_view reason);
    void CreateRoomItem(const RoomInfo& room);
    void ClearRoomItems();

    // Actions

    void OnConfirmEnterClicked();
    void OnConfirmCancelClicked() { Abandon(); }
    void OnQuickJoinClicked();
    void OnCreateRoomClicked();
    void OnConfirmCreateClicked();
    void OnJoinByCodeClicked() { ShowJoinByCode(); }
    void OnConfirmJoinClicked();
    void OnBrowseRoomsClicked();
    void OnBackClicked();
    void OnLeaveRoomClicked();

    void BeginProcessing();
    Routine Connect(std::string regionCode);
    void WaitForLobby();
    static void AskForLobby();
    /// Locks the buttons behind that text while the service answers `ask`. If nothing was asked, they unlock at once.
    void AskForRoom(std::string_view loading, const std::function<void()>& ask);
    void QuickJoinRoom() const;
    void CreateRoom(const std::string& roomName, int maxPlayers, bool isPrivate) const;
    void JoinRoomDirect(const std::string& roomName) const;
    void JoinRoom(const std::string& roomName);
    void OnQuickJoinTimeout();

    // Notices of the service

    void OnConnectedToServer() override;
    void OnLobbyJoined() override;
    void OnRoomList(const std::vector<RoomInfo>& rooms) override;
    void OnRoomJoined() override;
    void OnRoomLeft() override;
    void OnCreateRoomFailed(RoomError error, const std::string& message) override;
    void OnJoinRoomFailed(RoomError error, const std::string& message) override;
    void OnJoinRandomFailed(RoomError error, const std::string& message) override;
    void OnPlayerJoined(const NetPlayer& player) override;
    void OnMasterChanged(const NetPlayer& master) override;
    void OnDisconnected(DisconnectCause cause) override;

    std::vector<Ref<SceneObject>> roomItemsList_;
    RoutineHandle connecting_, quickJoinTimeout_, autoStart_;
};
