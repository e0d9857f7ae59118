#include "online/server/RoomService.h"

#include <fmt/format.h>

#include <cmath>

#include "online/server/LogText.h"
#include "online/server/Nicknames.h"

using Mode = Wire::Enter::Mode;

namespace {

constexpr double kRecentTime = 1;  ///< seconds over which a client's recent cost fades to a third
constexpr double kMostOwed = 1.5;  ///< of what a host may owe at once

double Faded(double work, double since) { return work * std::exp(-since / kRecentTime); }

}  // namespace

void RoomService::Advance(double now, bool serveHeld) {
    now_ = now;
    if (lobbyBehind_ && now >= nextRoomList_) PublishRoomList();
    if (now >= nextSweep_) {
        nextSweep_ = now + 1;
        DropUngreeted();
        ForgetOrigins();
    }
    if (serveHeld) ServeHeld();
}

void RoomService::ServeHeld() {
    for (const std::string& host : std::exchange(holding_, {})) {
        const auto found = origins_.find(host);
        if (found == origins_.end()) continue;
        Origin& origin = found->second;
        while (!origin.held.empty() && HostOwed(origin) <= limits_.hostHeldPast) {
            Origin::Held next = std::move(origin.held.front());
            origin.held.pop_front();
            clients_.at(next.peer).heldBytes -= next.bytes.size();
            Serve(next.peer, next.bytes, next.withinRate);
        }
        // One a second, so that those who waited behind a flood may be served once it has gone.
        constexpr double kDropsApart = 1;
        if (!origin.held.empty() && now_ - origin.held.front().at > limits_.hostHeldLongest &&
            now_ - origin.heldDropAt > kDropsApart) {
            origin.heldDropAt = now_;
            const auto most =
                std::ranges::max_element(origin.clients, {}, [&](PeerId peer) { return clients_.at(peer).heldBytes; });
            Drop(*most, DisconnectCause::Misbehaved, "sent the most of a host that took too much of the server's time");
        }
        if (!origin.held.empty()) holding_.push_back(host);
    }
}

// Connections

void RoomService::OnConnected(PeerId peer, uint32_t version, const std::string& address) {
    const double startedAt = workClock_();
    sentMessages_ = sentBytes_ = streamedMessages_ = streamedBytes_ = 0;
    const std::string origin = address.substr(0, address.rfind(':'));
    Origin& from = origins_[origin];
    const bool hostOwes = (from.hostPaidUntil - now_) * HostShare(from) > limits_.hostWork.atOnce;
    const ServerLimits::Rate& connections = limits_.hostConnections;
    const double opened = std::max(from.connectionsPaidUntil, now_) + 1 / connections.perSecond;
    const bool hostLoops = (opened - now_) * connections.perSecond > connections.atOnce + 0.5;
    if (!hostLoops) from.connectionsPaidUntil = opened;
    Client& client = clients_.try_emplace(peer, Client{peer, now_, origin}).first->second;
    from.clients.insert(peer);
    client.workPaidUntil = from.workPaidUntil;
    client.recentWorkAt = now_;
    Log(client, fmt::format("client {} connected from {}", peer, address));
    if (version != Protocol::kVersion) return Drop(peer, DisconnectCause::WrongVersion, "speaks another version");
    if (clients_.size() > limits_.clients) return Drop(peer, DisconnectCause::ServerFull, "the server is full");
    // Coming back on new connections in a loop costs as much as any request, and the host pays for it.
    if (hostOwes) return Drop(peer, DisconnectCause::ServerFull, "its host took too much of the server's time");
    if (hostLoops) return Drop(peer, DisconnectCause::ServerFull, "its host opened connections too often");
    NoteTransport(peer, limits_.received.perMessage);
    ChargeWork(peer, WorkSince(startedAt, peer));
}

void RoomService::OnReceived(PeerId peer, std::span<const uint8_t> bytes) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    Client& client = found->second;
    Origin& origin = origins_.at(client.origin);
    // Once one of its requests is held, all are, so that each client's stay in order.
    if (!origin.held.empty() || HostOwed(origin) > limits_.hostHeldPast) {
        if (origin.held.empty()) holding_.push_back(client.origin);
        // Counted as they came, so that a burst, as a stalled link delivers at once, is still past the rate however
        // slowly its host is served: else the stale batches would all be passed on, as late as they were held.
        static const size_t kStreams = Wire::Request(std::in_place_type<Wire::Streams>).index();
        std::optional<bool> withinRate;
        if (client.room && Wire::RequestIndexOf(bytes) == kStreams) withinRate = Charge(client, RateKind::Streams);
        origin.held.push_back({peer, Bytes(bytes.begin(), bytes.end()), now_, withinRate});
        client.heldBytes += bytes.size();
        if (double(client.heldBytes) > limits_.bytesPerSecond * limits_.burst)
            Drop(peer, DisconnectCause::Misbehaved, "flooded while its host was held");
        return;
    }
    Serve(peer, bytes);
}

void RoomService::Serve(PeerId peer, std::span<const uint8_t> bytes, std::optional<bool> withinRate) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    const double startedAt = workClock_();
    sentMessages_ = sentBytes_ = streamedMessages_ = streamedBytes_ = 0;
    serving_ = &found->second;
    Receive(found->second, bytes, withinRate);
    serving_ = nullptr;
    // The transport took the message in before, and sends what it caused after.
    const double receiving = limits_.received.perMessage + limits_.received.perByte * bytes.size();
    NoteTransport(peer, receiving);
    ChargeWork(peer, WorkSince(startedAt, peer) + receiving);
    // Dropped only now, for the room was still passing its request on.
    const auto sender = clients_.find(peer);
    if (sender == clients_.end() || !sender->second.swamped) return;
    const std::string reason = fmt::format("passed on more than client {} could take", *sender->second.swamped);
    Drop(peer, DisconnectCause::Misbehaved, reason.c_str());
}

void RoomService::Receive(Client& client, std::span<const uint8_t> bytes, std::optional<bool> withinRate) {
    const PeerId peer = client.peer;
    if (bytes.size() > Protocol::kMaxRequest)
        return Drop(peer, DisconnectCause::Misbehaved, "sent an overlong message");
    if (!Charge(client, bytes.size())) return Drop(peer, DisconnectCause::Misbehaved, "flooded");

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
        why ? fmt::format("client {} disconnected: {}", peer, why) : fmt::format("client {} disconnected", peer));
    // What its going cost is its origin's to pay, with what it owed already.
    Origin& origin = origins_.at(client.origin);
    const double going = WorkSince(startedAt, peer);
    ChargeHost(client, going);
    origin.workPaidUntil =
        std::max(origin.workPaidUntil, std::max(client.workPaidUntil, now_) + going / limits_.work.perSecond);
    origin.clients.erase(peer);
    std::erase_if(origin.held, [&](const Origin::Held& held) { return held.peer == peer; });
    // The transport's work for it, its going among it, is still to be shared: its host pays for it.
    if (origin.goneTransport + origin.goneQueued == 0) owingOrigins_.push_back(client.origin);
    origin.goneTransport += client.transportCost + client.streamCost + limits_.received.perMessage;
    origin.goneQueued += client.queuedCost + client.queuedStreamCost;
    if (serving_ == &client) serving_ = nullptr;
    clients_.erase(found);
}

void RoomService::ChargeTransport(double seconds) {
    double fixed = unownedTransport_;
    for (const PeerId peer : owingTransport_)
        if (const auto found = clients_.find(peer); found != clients_.end())
            fixed += found->second.transportCost + found->second.streamCost;
    for (const std::string& address : owingOrigins_) fixed += origins_.at(address).goneTransport;
    // A pass may also send what waited from before, as the pieces of large messages: no client pays for more than
    // several times its own fixed costs, so that one that pings while the server sends another's backlog is not made
    // to pay for it. A notice that goes out alone in its datagram costs some six times its fixed cost.
    constexpr double kMostBeyond = 9;
    const double beyond = fixed > 0 ? std::min(std::max(0.0, seconds - fixed) / fixed, kMostBeyond) : 0;
    unownedTransport_ = std::exchange(unownedQueued_, 0);

    for (const std::string& address : std::exchange(owingOrigins_, {})) {
        Origin& origin = origins_.at(address);
        const double work = std::exchange(origin.goneTransport, std::exchange(origin.goneQueued, 0)) * beyond;
        origin.workPaidUntil = std::max(origin.workPaidUntil, now_) + work / limits_.work.perSecond;
        const double share = HostShare(origin);
        origin.hostPaidUntil =
            std::min(std::max(origin.hostPaidUntil, now_) + work / share,
                     std::max(origin.hostPaidUntil, now_ + kMostOwed * limits_.hostWork.atOnce / share));
        if (origin.goneTransport > 0) owingOrigins_.push_back(address);
    }

    std::vector<std::pair<PeerId, double>> charges;
    for (const PeerId peer : std::exchange(owingTransport_, {})) {
        const auto found = clients_.find(peer);
        if (found == clients_.end()) continue;
        Client& client = found->second;
        const double work = client.transportCost * beyond, streams = client.streamCost * beyond;
        client.transportCost = std::exchange(client.queuedCost, 0);
        client.streamCost = std::exchange(client.queuedStreamCost, 0);
        client.owesTransport = client.transportCost + client.streamCost > 0;
        if (client.owesTransport) owingTransport_.push_back(peer);
        // What passing its streams on took beyond their fixed costs sheds them sooner, as those costs do.
        client.streamWorkPaidUntil =
            std::max(client.streamWorkPaidUntil, now_) + streams / limits_.streamWork.perSecond;
        ChargeHost(client, streams);
        charges.emplace_back(peer, work);
    }
    for (const auto& [peer, work] : charges) ChargeWork(peer, work);
}

void RoomService::NoteTransport(PeerId peer, double now, double next, double nextStreams) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) {
        unownedTransport_ += now;
        unownedQueued_ += next + nextStreams;
        return;
    }
    Client& client = found->second;
    client.transportCost += now;
    client.queuedCost += next;
    client.queuedStreamCost += nextStreams;
    if (!std::exchange(client.owesTransport, true)) owingTransport_.push_back(peer);
}

void RoomService::CloseAll() {
    for (const auto& [peer, client] : clients_) outbox_.Close(peer, DisconnectCause::ServerClosed);
    clients_.clear();
    for (auto& [address, origin] : origins_) {
        origin.clients.clear();
        origin.held.clear();
    }
    holding_.clear();
    owingTransport_.clear();
    owingOrigins_.clear();
    rooms_.clear();
    roomList_.clear();
}

/// False once the client is further ahead of its rates than a burst allows.
bool RoomService::Charge(Client& client, size_t bytes) const {
    const double cost = std::max(1 / limits_.messagesPerSecond, bytes / limits_.bytesPerSecond);
    client.paidUntil = std::max(client.paidUntil, now_) + cost;
    return client.paidUntil - now_ <= limits_.burst;
}

double RoomService::WorkSince(double startedAt, PeerId peer) {
    const ServerLimits::Cost& sent = limits_.sent;
    const double sending =
        sent.perMessage * double(std::exchange(sentMessages_, 0)) + sent.perByte * double(std::exchange(sentBytes_, 0));
    NoteTransport(peer, 0, sending);
    return workClock_() - startedAt + sending;
}

void RoomService::ChargeWork(PeerId peer, double seconds) {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    Client& client = found->second;
    double& paidUntil = client.workPaidUntil;
    paidUntil = std::max(paidUntil, now_) + seconds / limits_.work.perSecond;
    if ((paidUntil - now_) * limits_.work.perSecond > limits_.work.atOnce)
        return Drop(peer, DisconnectCause::Misbehaved, "took too much of the server's time");
    if (!ChargeHost(client, seconds)) DropCostliestOf(client.origin);
}

double RoomService::HostShare(const Origin& origin) const {
    return std::min(limits_.hostWork.perSecond + limits_.hostWorkPerClient * double(origin.clients.size()),
                    limits_.hostWorkMost);
}

size_t RoomService::HeldCount() const {
    size_t count = 0;
    for (const std::string& host : holding_)
        if (const auto found = origins_.find(host); found != origins_.end()) count += found->second.held.size();
    return count;
}

double RoomService::HostOwed(const Origin& origin) const { return (origin.hostPaidUntil - now_) * HostShare(origin); }

bool RoomService::ChargeHost(Client& client, double seconds) {
    client.recentWork = Faded(client.recentWork, now_ - client.recentWorkAt) + seconds;
    client.recentWorkAt = now_;
    Origin& origin = origins_.at(client.origin);
    const double share = HostShare(origin), atOnce = limits_.hostWork.atOnce;
    // What it owes is held to half as much again as may come at once, so that its honest clients may come back soon
    // after the costliest have gone.
    double& paidUntil = origin.hostPaidUntil;
    paidUntil = std::min(std::max(paidUntil, now_) + seconds / share, now_ + kMostOwed * atOnce / share);
    return (paidUntil - now_) * share <= atOnce;
}

/// The costliest go first, and only as many as it takes for those left to cost less than the host's share lately; none
/// that costs less than an even part of it goes, so that a flooder goes before its household.
void RoomService::DropCostliestOf(const std::string& host) {
    const Origin& origin = origins_.at(host);
    std::vector<std::pair<double, PeerId>> costs;
    double total = 0;
    for (const PeerId peer : origin.clients) {
        const Client& client = clients_.at(peer);
        costs.emplace_back(Faded(client.recentWork, now_ - client.recentWorkAt), peer);
        total += costs.back().first;
    }
    std::ranges::sort(costs, std::greater());
    const double share = HostShare(origin) * kRecentTime, evenPart = share / double(costs.size());
    for (const auto& [cost, peer] : costs) {
        if (total <= share || cost <= evenPart) break;
        total -= cost;
        Drop(peer, DisconnectCause::Misbehaved, "cost most of a host that took too much of the server's time");
    }
}

/// The same for a kind of message in a room, which costs the other members more than its bytes.
bool RoomService::Charge(Client& client, RateKind kind) const {
    const ServerLimits::Rate& rate = kind == RateKind::Creates   ? limits_.creates
                                     : kind == RateKind::Calls   ? limits_.calls
                                     : kind == RateKind::Streams ? limits_.streams
                                                                 : limits_.propertyWrites;
    double& paidUntil = client.paidUntilFor[static_cast<size_t>(kind)];
    const double charged = std::max(paidUntil, now_) + 1 / rate.perSecond;
    constexpr double kRounding = 0.5;  // of a message, so that sums of shares that do not add up exactly still count
    if ((charged - now_) * rate.perSecond > rate.atOnce + kRounding) return false;
    paidUntil = charged;
    return true;
}

bool RoomService::ChargeStreamWork(Client& client) {
    const ServerLimits::Rate& share = limits_.streamWork;
    const double work = limits_.streamed.perMessage * double(std::exchange(streamedMessages_, 0)) +
                        limits_.streamed.perByte * double(std::exchange(streamedBytes_, 0));
    client.streamWorkPaidUntil = std::max(client.streamWorkPaidUntil, now_) + work / share.perSecond;
    NoteTransport(client.peer, 0, 0, work);
    ChargeHost(client, work);
    return (client.streamWorkPaidUntil - now_) * share.perSecond <= share.atOnce;
}

/// Streams are unreliable, and the receivers drop stale ones anyway: those past the rate, as come at once when a
/// stalled link delivers what waited, are not passed on. That costs the member nothing else, and is logged once in a
/// while.
void RoomService::ShedStreams(Client& client, const char* why) {
    constexpr double kQuietTime = 60;
    if (now_ - client.shedNotedAt < kQuietTime) return;
    client.shedNotedAt = now_;
    Log(client, fmt::format("client {} ({}) {}", client.peer, LogText(client.hello->nickname), why));
}

double RoomService::HeaviestBut(const Client& member, const Client& sender) {
    double heaviest = 0;
    for (const auto& [peer, part] : member.waitingFrom)
        if (peer != sender.peer) heaviest = std::max(heaviest, part.all);
    return heaviest;
}

/// A member reads what waits for it at its own pace, and the transport closes it once too much waits. So the senders
/// pay: what waits for a member is shared out by what each sent it, and while more waits than may come at once, the
/// sender whose part would be the largest, and more than an even share, has the message refused. Lighter senders, as
/// honest ones are beside a flood, pass whole. A refused stream is not passed on; anything else would leave the member
/// out of step, and so its sender is dropped, once its request has been served.
bool RoomService::Relay(Client& sender, PeerId to, size_t bytes, Delivery delivery) {
    const auto found = clients_.find(to);
    if (found == clients_.end()) return true;
    if (sender.swamped) return false;
    Client& member = found->second;
    const ServerLimits::Rate& rate = limits_.relayed;
    // What the member read meanwhile is taken from each sender's part alike.
    if (const double left = member.waiting - (now_ - member.waitingAt) * rate.perSecond; left < member.waiting) {
        const double kept = std::max(0.0, left) / std::max(member.waiting, 1.0);
        member.waiting = std::max(0.0, left);
        for (auto at = member.waitingFrom.begin(); at != member.waitingFrom.end();) {
            Client::Portion& part = at->second;
            part.all *= kept;
            part.reliable *= kept;
            at = part.all < 1 ? member.waitingFrom.erase(at) : std::next(at);
        }
    }
    member.waitingAt = now_;

    constexpr size_t kHeld = 160;  // what the transport holds around each message, as for the buffered calls
    const double size = double(bytes + kHeld);
    const bool reliable = delivery == Delivery::Reliable;
    Client::Portion& part = member.waitingFrom[sender.peer];
    const double share = std::max(HeaviestBut(member, sender), rate.atOnce / double(member.waitingFrom.size()));
    if (member.waiting + size > rate.atOnce && (reliable ? part.reliable : part.all) + size > share) {
        if (part.all < 1) member.waitingFrom.erase(sender.peer);
        if (!reliable)
            ShedStreams(sender, "sent more streams than a member could take; those past its share are not passed on");
        else
            sender.swamped = to;
        return false;
    }
    member.waiting += size;
    part.all += size;
    if (reliable) part.reliable += size;
    return true;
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
        Log(client, fmt::format("client {} ({}) dropped: {}", peer, LogText(client.hello->nickname), reason));
    else
        Log(client, fmt::format("client {} dropped: {}", peer, reason));
    outbox_.Close(peer, cause);
    OnClosed(peer);
}

void RoomService::Log(const Client& client, const std::string& line) {
    Origin& origin = origins_.at(client.origin);
    const ServerLimits::Rate& rate = limits_.logLines;
    const double charged = std::max(origin.linesPaidUntil, now_) + 1 / rate.perSecond;
    if ((charged - now_) * rate.perSecond > rate.atOnce) {
        ++origin.linesLeftOut;
        return;
    }
    origin.linesPaidUntil = charged;
    if (const size_t leftOut = std::exchange(origin.linesLeftOut, 0))
        outbox_.Log(fmt::format("{} (after {} lines about clients from {} left out)", line, leftOut, client.origin));
    else
        outbox_.Log(line);
}

/// Once all that an origin owes is paid, nothing is left to keep of it but the lines left out.
void RoomService::ForgetOrigins() {
    std::erase_if(origins_, [&](const auto& entry) {
        const auto& [address, origin] = entry;
        if (!origin.clients.empty() || origin.hostPaidUntil > now_ || origin.goneTransport + origin.goneQueued > 0 ||
            origin.workPaidUntil > now_ || origin.linesPaidUntil > now_ || origin.connectionsPaidUntil > now_)
            return false;
        if (origin.linesLeftOut > 0)
            outbox_.Log(fmt::format("{} lines about clients from {} left out", origin.linesLeftOut, address));
        return true;
    });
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
    Charge(client, RoomList().size());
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
    Charge(client, kCostInBytes);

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
    constexpr std::optional<RateKind> kind = std::is_same_v<Request, Wire::Create>          ? RateKind::Creates
                                             : std::is_same_v<Request, Wire::Call>          ? RateKind::Calls
                                             : std::is_same_v<Request, Wire::Streams>       ? RateKind::Streams
                                             : std::is_same_v<Request, Wire::SetProperties> ? RateKind::PropertyWrites
                                                                                            : std::optional<RateKind>();
    constexpr const char* kTooFast = "sent streams too fast; those past the rate are not passed on";
    if (kind == RateKind::Streams && !ChargeStreamWork(client)) return ShedStreams(client, kTooFast);
    if (kind && !(kind == RateKind::Streams && withinRate ? *withinRate : Charge(client, *kind))) {
        if (kind == RateKind::Streams) return ShedStreams(client, kTooFast);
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
    if (kind == RateKind::Streams) ChargeStreamWork(client);
    NoteListing(*client.room);
    if (verdict) Drop(verdict->peer, verdict->cause, verdict->reason);
}
