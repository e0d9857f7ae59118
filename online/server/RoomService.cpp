#include "online/server/RoomService.h"

#include <fmt/format.h>

#include <cmath>

#include "online/server/LogText.h"
#include "online/server/Nicknames.h"

using Mode = Wire::Enter::Mode;

void RoomService::Advance(double now, bool serveHeld) {
    now_ = now;
    ledger_.SetTime(now);
    if (lobbyBehind_ && now >= nextRoomList_) PublishRoomList();
    if (now >= nextSweep_) {
        nextSweep_ = now + 1;
        DropUngreeted();
        ForgetHosts();
    }
    if (serveHeld) ServeHeld();
}

void RoomService::ServeHeld() {
    ledger_.ServeHeld([&](Ledger::Held& held) { Serve(held.peer, held.bytes, held.withinRate, true); });
    PassOnMutes();
}

void RoomService::PassOnMutes() {
    for (const auto& [peer, muted] : ledger_.TakeMutes())
        if (clients_.contains(peer)) outbox_.Mute(peer, muted);
}

// Connections

void RoomService::OnConnected(PeerId peer, uint32_t version, const std::string& address) {
    const double startedAt = workClock_();
    ledger_.Begin();
    const std::string host = address.substr(0, address.rfind(':'));
    const char* turnedAway = ledger_.Open(peer, host);
    Client& client = clients_.try_emplace(peer, Client{peer, now_}).first->second;
    Log(client, fmt::format("client {} connected from {}", peer, address));
    if (version != Protocol::kVersion) return Drop(peer, DisconnectCause::WrongVersion, "speaks another version");
    if (clients_.size() > limits_.clients) return Drop(peer, DisconnectCause::ServerFull, "the server is full");
    if (turnedAway) {
        // The transport makes each connection before it is turned away here: so that a loop of them costs little,
        // those that come before the host may connect again are not made.
        outbox_.TurnAway(host, ledger_.TurnedAwayFor(host));
        return Drop(peer, DisconnectCause::ServerBusy, turnedAway);
    }
    ledger_.Opened(peer, workClock_() - startedAt);
}

void RoomService::OnReceived(PeerId peer, std::span<const uint8_t> bytes) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    if (!ledger_.Holds(peer)) return Serve(peer, bytes);
    const double startedAt = workClock_();
    // Counted as they came, so that a burst, as a stalled link delivers at once, is still past the rate however slowly
    // its host is served: else the stale batches would all be passed on, as late as they were held.
    static const size_t kStreams = Wire::Request(std::in_place_type<Wire::Streams>).index();
    std::optional<bool> withinRate;
    if (found->second.room && Wire::RequestIndexOf(bytes) == kStreams)
        withinRate = ledger_.ChargeRate(peer, Ledger::Rate::Streams);
    // Its rates too are counted as they come, so that a flood is dropped however slowly its host is served.
    if (!ledger_.ChargeBytes(peer, bytes.size())) return Drop(peer, DisconnectCause::Misbehaved, "flooded");
    if (!ledger_.Hold(peer, bytes, withinRate, workClock_() - startedAt))
        Drop(peer, DisconnectCause::Misbehaved, "flooded while its host was held");
    PassOnMutes();
}

void RoomService::Serve(PeerId peer, std::span<const uint8_t> bytes, std::optional<bool> withinRate, bool held) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    const double startedAt = workClock_();
    ledger_.Begin();
    serving_ = &found->second;
    Receive(found->second, bytes, withinRate, held);
    serving_ = nullptr;
    ledger_.Served(peer, workClock_() - startedAt, bytes.size(), held);
}

void RoomService::Receive(Client& client, std::span<const uint8_t> bytes, std::optional<bool> withinRate, bool held) {
    const PeerId peer = client.peer;
    if (bytes.size() > Protocol::kMaxRequest)
        return Drop(peer, DisconnectCause::Misbehaved, "sent an overlong message");
    if (!held && !ledger_.ChargeBytes(peer, bytes.size())) return Drop(peer, DisconnectCause::Misbehaved, "flooded");

    std::optional<Wire::Request> request = Wire::DecodeRequest(bytes);
    if (!request) return Drop(peer, DisconnectCause::Misbehaved, "sent garbage");
    // Each member it is passed on to must read it all.
    if (std::holds_alternative<Wire::Call>(*request) && bytes.size() > limits_.callBytes)
        return Drop(peer, DisconnectCause::Misbehaved, "sent an overlong call");
    if (std::holds_alternative<Wire::Hello>(*request) == client.hello.has_value())
        return Drop(peer, DisconnectCause::Misbehaved, "did not greet exactly once");
    std::visit(
        [&](auto& held) {
            if constexpr (requires { client.room->Handle(client.actor, held); })
                HandleInRoom(client, held, withinRate);
            else
                Handle(client, held);
        },
        *request);
}

void RoomService::OnClosed(PeerId peer, const char* why) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    const double startedAt = workClock_();
    Client& client = found->second;
    LeaveRoom(client);
    Log(client,
        why ? fmt::format("client {} disconnected: {}", peer, why) : fmt::format("client {} disconnected", peer), true);
    // What its going cost is its host's to pay, with what it owed already.
    ledger_.Close(peer, workClock_() - startedAt);
    if (serving_ == &client) serving_ = nullptr;
    clients_.erase(found);
}

void RoomService::ChargeTransport(double seconds) { ledger_.ChargeTransport(seconds); }

void RoomService::CloseAll() {
    for (const auto& [peer, client] : clients_) outbox_.Close(peer, DisconnectCause::ServerClosed);
    clients_.clear();
    ledger_.CloseAll();
    rooms_.clear();
    roomList_.clear();
}

/// Streams are unreliable, and the receivers drop stale ones anyway: those past the rate, as come at once when a
/// stalled link delivers what waited, are not passed on. That costs the member nothing else, and is logged once in a
/// while.
void RoomService::ShedStreams(const Client& client, const char* why) {
    if (ledger_.NoteShed(client.peer))
        Log(client, fmt::format("client {} ({}) {}", client.peer, LogText(client.hello->nickname), why));
}

void RoomService::DropUngreeted() {
    for (auto at = clients_.begin(); at != clients_.end();) {
        const Client& client = (at++)->second;
        if (!client.hello && now_ - client.connectedAt > limits_.timeout)
            Drop(client.peer, DisconnectCause::ClientTimeout, "never greeted");
    }
}

void RoomService::Drop(PeerId peer, DisconnectCause cause, const char* reason) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return outbox_.Close(peer, cause);
    const Client& client = found->second;
    if (client.hello)
        Log(client, fmt::format("client {} ({}) dropped: {}", peer, LogText(client.hello->nickname), reason), true);
    else
        Log(client, fmt::format("client {} dropped: {}", peer, reason), true);
    outbox_.Close(peer, cause);
    OnClosed(peer);
}

void RoomService::Log(const Client& client, const std::string& line, bool last) {
    const std::optional<size_t> leftOut = ledger_.ChargeLine(client.peer, last);
    if (!leftOut) return;
    if (*leftOut)
        outbox_.Log(fmt::format("{} (after {} lines about clients from {} left out)", line, *leftOut,
                                ledger_.HostOf(client.peer)));
    else
        outbox_.Log(line);
}

void RoomService::ForgetHosts() {
    for (const auto& [host, leftOut] : ledger_.Forget())
        outbox_.Log(fmt::format("{} lines about clients from {} left out", leftOut, host));
}

void RoomService::Tell(const Client& client, const Wire::Notice& notice, Delivery delivery) {
    roomOutbox_.Send(client.peer, Wire::EncodeNotice(notice), delivery);
}

void RoomService::Handle(Client& client, const Wire::Hello& request) {
    client.hello = request;
    Tell(client, Wire::Welcome{now_});
    Handle(client, Wire::Rename{request.nickname});
}

void RoomService::Handle(Client& client, const Wire::Rename& request) {
    if (request.nickname.size() > Protocol::kMaxNickname)
        return Drop(client.peer, DisconnectCause::Misbehaved, "sent an overlong name");
    client.hello->nickname = request.nickname;
    if (client.room) client.room->Rename(client.actor, request.nickname);
}

void RoomService::Handle(Client& client, const Wire::Ping& request) {
    Tell(client, Wire::Pong{request.clientTime, now_}, Delivery::Unreliable);
}

// The lobby

void RoomService::Handle(Client& client, const Wire::JoinLobby&) {
    if (client.room || std::exchange(client.inLobby, true)) return;
    ledger_.ChargeBytes(client.peer, RoomList().size());
    roomOutbox_.Send(client.peer, RoomList(), Delivery::Reliable);
}

void RoomService::NoteListing(Room& room) {
    if (!room.TakeListingChange() || !room.IsVisible()) return;
    roomList_.clear();
    lobbyBehind_ = true;
}

const Bytes& RoomService::RoomList() {
    if (roomList_.empty()) {
        Wire::RoomList list;
        for (const auto& [name, room] : rooms_)
            if (room.IsVisible()) list.rooms.push_back(room.Listing());
        roomList_ = Wire::EncodeNotice(std::move(list));
    }
    return roomList_;
}

void RoomService::PublishRoomList() {
    // Changes that come close together are sent as one, so that a busy server does not swamp a phone in its lobby.
    constexpr double kShortestPause = 0.05, kBytesPerSecond = 64 << 10;
    lobbyBehind_ = false;
    nextRoomList_ = now_ + std::max(kShortestPause, RoomList().size() / kBytesPerSecond);
    for (const auto& [peer, client] : clients_)
        if (client.inLobby) outbox_.Send(peer, RoomList(), Delivery::Reliable);
}

// Entering and leaving

void RoomService::Handle(Client& client, const Wire::Enter& request) {
    if (client.room) return Drop(client.peer, DisconnectCause::Misbehaved, "entered a second room");
    // Entering costs the server and the other members far more than its few bytes.
    constexpr size_t kCostInBytes = 64 << 10;
    ledger_.ChargeBytes(client.peer, kCostInBytes);

    const auto choice = ChooseRoom(client, request);
    if (const RoomError* error = std::get_if<RoomError>(&choice)) return Tell(client, Wire::Refused{*error});
    Room& room = *std::get<Room*>(choice);
    client.room = &room;
    client.inLobby = false;
    client.actor = room.Admit(client.peer, *client.hello, request.options.memberKeys);
    NoteListing(room);
    Log(client, fmt::format("room {}: {} joined as actor {} (client {})", LogText(room.Name()),
                            LogText(client.hello->nickname), client.actor, client.peer));
}

std::variant<Room*, RoomError> RoomService::ChooseRoom(const Client& client, const Wire::Enter& request) {
    if (request.mode == Mode::Random) return PickRandomRoom(request.options);
    const auto found = rooms_.find(request.name);
    if (found == rooms_.end()) return request.mode == Mode::Join ? RoomError::NotFound : OpenRoom(client, request);
    if (request.mode == Mode::Create) return RoomError::NameTaken;

    Room& room = found->second;
    if (room.Obstacle() != RoomError::Closed) ReplaceDeadConnection(room, client.hello->ticket);
    if (const auto obstacle = room.Obstacle()) return *obstacle;
    return &room;
}

std::variant<Room*, RoomError> RoomService::OpenRoom(const Client& client, const Wire::Enter& request) {
    // The room list shows the name to every player, so it holds only what the game draws, as a member's name does.
    if (!Room::Accepts(request.name, request.options) ||
        Nicknames::Drawable(request.name, Protocol::kMaxName) != request.name)
        return RoomError::BadOptions;
    if (rooms_.size() >= limits_.rooms) return RoomError::TooManyRooms;
    Log(client, fmt::format("room {} opened", LogText(request.name)));
    return &rooms_.try_emplace(request.name, request.name, request.options, limits_, roomOutbox_).first->second;
}

std::variant<Room*, RoomError> RoomService::PickRandomRoom(const RoomOptions& wanted) {
    std::vector<Room*> matches;
    for (auto& [name, room] : rooms_)
        if (room.Matches(wanted)) matches.push_back(&room);
    if (matches.empty()) return RoomError::NoMatch;
    return matches[random_() % matches.size()];
}

/// A client may notice a broken link, and be back, before the server has. Its room stays open for it even if empty.
void RoomService::ReplaceDeadConnection(Room& room, uint64_t ticket) {
    const PeerId dead = room.HolderOf(ticket);
    if (!dead) return;
    Unseat(clients_.at(dead));
    Drop(dead, DisconnectCause::ClientTimeout, "came back on a new connection");
}

void RoomService::Handle(Client& client, const Wire::Leave&) {
    LeaveRoom(client);
    Tell(client, Wire::Left{});
}

void RoomService::Unseat(Client& client) {
    Room& room = *std::exchange(client.room, nullptr);
    room.Remove(client.actor);
    NoteListing(room);
    Log(client, fmt::format("room {}: {} left", LogText(room.Name()), LogText(client.hello->nickname)));
}

void RoomService::LeaveRoom(Client& client) {
    const Room* room = client.room;
    if (!room) return;
    Unseat(client);
    if (!room->IsEmpty()) return;
    Log(client, fmt::format("room {} closed", LogText(room->Name())));
    rooms_.erase(rooms_.find(room->Name()));
}

template <class Request>
void RoomService::HandleInRoom(Client& client, Request& request, std::optional<bool> withinRate) {
    if (!client.room) return;  // a stream may arrive after its sender's leaving
    using Rate = Ledger::Rate;
    constexpr std::optional<Rate> kind = std::is_same_v<Request, Wire::Create>          ? Rate::Creates
                                         : std::is_same_v<Request, Wire::Call>          ? Rate::Calls
                                         : std::is_same_v<Request, Wire::Streams>       ? Rate::Streams
                                         : std::is_same_v<Request, Wire::SetProperties> ? Rate::PropertyWrites
                                                                                        : std::optional<Rate>();
    constexpr const char* kTooFast = "sent streams too fast; those past the rate are not passed on";
    if (kind == Rate::Streams && !ledger_.ChargeStreamWork(client.peer)) return ShedStreams(client, kTooFast);
    if (kind && !(kind == Rate::Streams && withinRate ? *withinRate : ledger_.ChargeRate(client.peer, *kind))) {
        if (kind == Rate::Streams) return ShedStreams(client, kTooFast);
        constexpr const char* kWhat[] = {"creates", "calls", "streams", "property writes"};
        const std::string reason = fmt::format("sent {} too fast", kWhat[static_cast<size_t>(*kind)]);
        return Drop(client.peer, DisconnectCause::Misbehaved, reason.c_str());
    }
    if constexpr (requires { request.sentAt; }) {
        // Only the sender knows how long the way here took, but it is believed only so far.
        constexpr double kLongestWay = 1;
        request.sentAt = std::isnan(request.sentAt) ? now_ : std::clamp(request.sentAt, now_ - kLongestWay, now_);
    }
    const Room::Verdict verdict = client.room->Handle(client.actor, request);
    if (kind == Rate::Streams) ledger_.ChargeStreamWork(client.peer);
    NoteListing(*client.room);
    if (verdict) Drop(verdict->peer, verdict->cause, verdict->reason);
}
