#pragma once

#include <tuple>

#include "online/protocol/NetProperties.h"
#include "online/protocol/Protocol.h"

/// Lists the members of a record in the order they travel. Changing a list means a new `Protocol::kVersion`, but for
/// members added at the end of a record that names its first added one in `kFirstAdded`: a record from an older peer
/// lacks them and reads with their defaults, and one that holds its defaults there travels without them, so that an
/// older peer reads it too. Such a record from a newer peer may hold more members than this one knows, which are passed
/// over.
#define ON_WIRE(...)                                 \
    auto Members() { return std::tie(__VA_ARGS__); } \
    auto Members() const { return std::tie(__VA_ARGS__); }

struct RoomOptions {
    int maxPlayers = 0;   ///< 0 for as many as the server allows
    bool open = true;     ///< can be joined
    bool visible = true;  ///< is listed in the lobby and found by a random join
    NetProperties properties;
    std::vector<std::string> lobbyKeys;  ///< the properties that the lobby shows
    /// The room's properties that any member may write; the others are the master's once the room is made. On
    /// entering a room in any way, the keys that the entering client lets members write while it is master: a key is
    /// open to members while both the room and its present master open it.
    std::vector<std::string> memberKeys;

    static constexpr size_t kFirstAdded = 5;
    ON_WIRE(maxPlayers, open, visible, properties, lobbyKeys, memberKeys)
};

/// A room as its members see it or, with only the listed properties, as the lobby does.
struct RoomInfo {
    std::string name;
    int playerCount = 0, maxPlayers = 0;
    bool open = true, visible = true;
    NetProperties properties;

    ON_WIRE(name, playerCount, maxPlayers, open, visible, properties)
};

struct NetPlayer {
    int actor = -1;  ///< from 1 up, never reused in a room; -1 outside one
    std::string nickname;
    NetProperties properties;

    ON_WIRE(actor, nickname, properties)
};

/// What the server says about a call or a stream. It describes the moment of sending, not that of arrival.
struct NetMessageInfo {
    int sender = 0;
    double sentAt = 0;  ///< in room time
    bool fromMaster = false;
    bool fromOwner = false;  ///< the sender controlled the view

    ON_WIRE(sender, sentAt, fromMaster, fromOwner)
};

/// Who gets a remote call.
enum class To { All, Others, Master, AllBuffered, Player, Count };
