#pragma once

#include <span>

#include "online/protocol/Records.h"

/// The messages, and their form as bytes (MessagePack).
namespace Wire {

// From client to server

struct Hello {
    std::string nickname;
    uint64_t ticket = 0;  ///< a secret by which a client that rejoins replaces its own dead connection
    ON_WIRE(nickname, ticket)
};
struct Ping {
    double clientTime = 0;
    ON_WIRE(clientTime)
};
struct Rename {
    std::string nickname;
    ON_WIRE(nickname)
};
struct JoinLobby {
    ON_WIRE()
};
struct Enter {
    enum class Mode { Create, Join, JoinOrCreate, Random, Count };
    Mode mode = Mode::Join;
    std::string name;
    RoomOptions options;  ///< for a random join, the size and properties to match
    ON_WIRE(mode, name, options)
};
struct Leave {
    ON_WIRE()
};
struct SetProperties {
    int holder = Protocol::kRoom;
    NetProperties changes;
    ON_WIRE(holder, changes)
};
struct Call {
    int view = 0;
    std::string name;
    NetValues arguments;
    To target = To::All;
    int actor = 0;  ///< for `To::Player`
    double sentAt = 0;
    ON_WIRE(view, name, arguments, target, actor, sentAt)
};
/// One component's values. The server does not look into them.
struct StreamFrame {
    int view = 0, key = 0;
    Bytes values;
    ON_WIRE(view, key, values)
};
struct Streams {
    std::vector<StreamFrame> frames;
    double sentAt = 0;
    ON_WIRE(frames, sentAt)
};
struct Kick {
    int actor = 0;
    ON_WIRE(actor)
};

// Either way: asked of the server, and passed on by it

struct Create {
    int view = 0, owner = Protocol::kRoom;
    bool transferable = false;
    std::string templateName;
    glm::vec3 position;
    glm::quat rotation;
    ON_WIRE(view, owner, transferable, templateName, position, rotation)
};
struct Destroy {
    int view = 0;
    ON_WIRE(view)
};
struct SetOwner {
    int view = 0, owner = Protocol::kRoom;
    ON_WIRE(view, owner)
};
struct LoadLevel {
    int index = 0;
    bool reload = true;  ///< also for a client that is in that level already
    ON_WIRE(index, reload)
};

// From server to client

struct Welcome {
    double serverTime = 0;
    ON_WIRE(serverTime)
};
struct Pong {
    double clientTime = 0, serverTime = 0;
    ON_WIRE(clientTime, serverTime)
};
struct RoomList {
    std::vector<RoomInfo> rooms;
    ON_WIRE(rooms)
};
struct Entered {
    RoomInfo room;
    std::vector<NetPlayer> players;  ///< by actor number, so the newcomer is the last
    ON_WIRE(room, players)
};
struct Refused {
    RoomError error = RoomError::NotFound;
    ON_WIRE(error)
};
struct Left {
    ON_WIRE()
};
struct PlayerJoined {
    NetPlayer player;
    ON_WIRE(player)
};
struct PlayerLeft {
    int actor = 0;
    ON_WIRE(actor)
};
struct Renamed {
    int actor = 0;
    std::string nickname;
    ON_WIRE(actor, nickname)
};
/// Every write is answered to its writer; one that did not fit is answered with no changes.
struct PropertiesSet {
    int writer = 0, holder = Protocol::kRoom;
    NetProperties changes;
    ON_WIRE(writer, holder, changes)
};
struct Called {
    NetMessageInfo info;
    int view = 0;
    std::string name;
    NetValues arguments;
    ON_WIRE(info, view, name, arguments)
};
struct Streamed {
    NetMessageInfo info;
    std::vector<StreamFrame> frames;
    ON_WIRE(info, frames)
};

using Request = std::variant<Hello, Ping, Rename, JoinLobby, Enter, Leave, SetProperties, Call, Streams, Kick, Create,
                             Destroy, SetOwner, LoadLevel>;
using Notice = std::variant<Welcome, Pong, RoomList, Entered, Refused, Left, PlayerJoined, PlayerLeft, Renamed,
                            PropertiesSet, Called, Streamed, Create, Destroy, SetOwner, LoadLevel>;

Bytes EncodeRequest(const Request& request);
Bytes EncodeNotice(const Notice& notice);
Bytes EncodeValues(const NetValues& values);

/// Any bytes are safe to decode. These give nothing unless the bytes are exactly one well-formed message.
std::optional<Request> DecodeRequest(std::span<const uint8_t> bytes);
/// The alternative of `Request` that the bytes name at their head, as `EncodeRequest` writes it, read without the
/// rest: so the bytes may still be no message. Nothing if their head is not so written.
std::optional<size_t> RequestIndexOf(std::span<const uint8_t> bytes);
std::optional<Notice> DecodeNotice(std::span<const uint8_t> bytes);
bool DecodeValues(std::span<const uint8_t> bytes, NetValues& values);

}  // namespace Wire
