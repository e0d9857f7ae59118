#pragma once

#include "engine/physics/Contacts.h"
#include "game/Scripts/Base/AOstrel_Component.h"

class Ostrel_Player;
class Ostrel_UI_MultiplayerPanel;

/// A trigger zone through which a player who drives alone goes online. Driving in begins a visit: the lobby panel
/// opens, and acts through this. The visit ends when the panel closes, not when the car leaves.
class Ostrel_Marker_Multiplayer : public AOstrel_Component, public TriggerListener {
    COMPONENT(Ostrel_Marker_Multiplayer, AOstrel_Component)
public:
    Ref<SceneObject> UI;                     ///< a sign that faces the camera
    int defaultMaxPlayers = 8;               ///< the room size that the panel proposes
    float markerCooldown = 10;               ///< s after a visit
    float minimumReactivationDistance = 10;  ///< m that the player must also have driven away

    bool playerInZone = false;  ///< a visit is on
    bool markerOnCooldown = false;

    void EnterMarkerZone(Ostrel_Player& player);
    void ExitMarkerZone(bool startCooldown);
    void StartMarkerCooldown();
    static bool CanAttemptRoomOperation();

    // For the panel
    void OnPlayerConfirmedMultiplayer();
    void OnQuickJoinPressed();
    void OnCreateRoomPressed(const std::string& roomName, int maxPlayers, bool isPrivate);
    void OnJoinRoomPressed(const std::string& roomName);
    void OnBrowseRoomsPressed();
    void OnBackPressed() { ExitMarkerZone(true); }

    FIELDS(UI, defaultMaxPlayers, markerCooldown, minimumReactivationDistance, playerInZone, markerOnCooldown,
           multiplayerPanel_, currentPlayer_, playerConfirmed_, shouldDisconnectOnBack_)

private:
    void OnLateFrame() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    Ostrel_UI_MultiplayerPanel* Panel();
    bool IsIdle();
    Routine EnterNextFrame(Ref<Ostrel_Player> player);
    void ShowMultiplayerPanel();
    void HideMultiplayerPanel() const;
    Routine CoolDown();
    bool IsPlayerNear() const;

    Routine Connect();
    void OnConnectionReady() const;
    void DisconnectFromService();

    Ref<Ostrel_UI_MultiplayerPanel> multiplayerPanel_;
    Ref<Ostrel_Player> currentPlayer_;
    RoutineHandle entering_;
    bool playerConfirmed_ = false;
    bool shouldDisconnectOnBack_ = false;  ///< the visit opened the connection, and no room was asked for
};
