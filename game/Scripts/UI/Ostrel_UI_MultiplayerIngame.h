#pragma once

#include <map>

#include "game/Scripts/Base/AOstrel_NetComponent.h"

class Label;
class Template;

/// The list of a room's players, shown while a key is held. It also publishes this player's ping.
class Ostrel_UI_MultiplayerIngame : public AOstrel_NetComponent {
    COMPONENT(Ostrel_UI_MultiplayerIngame, AOstrel_NetComponent)
public:
    static Ostrel_UI_MultiplayerIngame* Instance() { return FirstInScene<Ostrel_UI_MultiplayerIngame>(); }

    Ref<SceneObject> multiplayerPanel, playerListContent;
    /// Its labels are the name, the score, the ping and, if there is a fourth, the mission state.
    Shared<Template> playerListItemPrefab;
    Ref<Label> roomNameText, playerCountText;
    std::string toggleKey = "Tab";
    bool autoShowOnKey = true;
    bool holdToShow = true;        ///< otherwise each press toggles
    float updateInterval = 1;      ///< s
    float pingUpdateInterval = 5;  ///< s
    bool panelVisible = false;

    void ShowPanel();
    void HidePanel();
    void TogglePanel() { panelVisible ? HidePanel() : ShowPanel(); }
    /// The on-screen twin of the key.
    void HoldButton(bool held) { buttonHeld_ = held; }

    void RefreshPlayerList();
    void UpdateRoomInfo();
    void UpdatePlayerInformation();
    void UpdatePlayerPing();
    void ClearPlayerList();
    void AddPlayerToList(const NetPlayer& player);
    static void UpdatePlayerListItem(const NetPlayer& player, SceneObject& row);
    static void UpdatePlayerListItemPing(const NetPlayer& player, SceneObject& row);

    FIELDS(multiplayerPanel, playerListContent, playerListItemPrefab, roomNameText, playerCountText, toggleKey,
           autoShowOnKey, holdToShow, updateInterval, pingUpdateInterval, panelVisible)

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnPlayerJoined(const NetPlayer& player) override;
    void OnPlayerLeft(const NetPlayer& player) override;
    void OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties& changed) override;
    void OnRoomPropertiesChanged(const NetProperties&) override { UpdateRoomInfo(); }
    void OnRoomLeft() override;

    void FollowKey();
    SceneObject* RowOf(const NetPlayer& player) const;

    std::map<int, Ref<SceneObject>> playerListItems_;  ///< by actor
    bool buttonHeld_ = false, wasHeld_ = false;
};
