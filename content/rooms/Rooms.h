#pragma once

#include "content/ui/Kit.h"

/// The templates of the rows, lines and tags below.
void RegisterRoomScreens();

/// The lobby panel, and the marker that opens it. Before the HUD, whose pause screen has a button of the panel.
void AddLobby(const Pose& markerPose);
/// Shown only in a room; nothing in a scene without a lobby.
Button* AddLeaveRoomButton(Ui::Parent parent);
/// Chat, player list and name tags. After the HUD.
void AddRoomScreens();

// The parts of the above

void AddLobbyMarker(const Pose& pose);
void BuildRoomRow(SceneObject& root);
inline constexpr const char* kRoomRow = "Screens/RoomRow";
