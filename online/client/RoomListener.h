#pragma once

#include "online/protocol/Records.h"

/// What a client reports, always from its update and never inside the call that asked for it. A listener is a
/// `Tracked` (any component is), and may unregister or disconnect inside a callback.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    /// Ready for room operations: after connecting, and again after leaving a room.
    virtual void OnConnectedToServer() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    virtual void OnLobbyJoined() {}
    /// The whole list, on joining the lobby and on each change.
    virtual void OnRoomList(const std::vector<RoomInfo>& /*rooms*/) {}

    /// Also after creating one. The room's objects and buffered calls come afterwards.
    virtual void OnRoomJoined() {}
    /// Network objects are still there, to the end of the frame.
    virtual void OnRoomLeft() {}
    virtual void OnCreateRoomFailed(RoomError /*error*/, const std::string& /*message*/) {}
    virtual void OnJoinRoomFailed(RoomError /*error*/, const std::string& /*message*/) {}
    virtual void OnJoinRandomFailed(RoomError /*error*/, const std::string& /*message*/) {}

    virtual void OnPlayerJoined(const NetPlayer& /*player*/) {}
    /// By now the player's objects are gone, and so is the player from the list.
    virtual void OnPlayerLeft(const NetPlayer& /*player*/) {}
    virtual void OnMasterChanged(const NetPlayer& /*master*/) {}
    /// The writer is told too.
    virtual void OnPlayerPropertiesChanged(const NetPlayer& /*player*/, const NetProperties& /*changed*/) {}
    virtual void OnRoomPropertiesChanged(const NetProperties& /*changed*/) {}
};
