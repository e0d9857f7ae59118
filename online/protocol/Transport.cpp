#include "online/protocol/Transport.h"

#include <enet/enet.h>
#include <fmt/format.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

constexpr size_t kChannels = 2;  // one for each kind of delivery, so that a lost call holds up no stream
constexpr double kUpkeepPeriod = 0.05, kKeepAlivePeriod = 0.5, kClosingTime = 1;
constexpr size_t kPacketOverhead = 160;  // what ENet allocates around each queued message
constexpr int kServerSocketBuffer = 4 << 20;
/// What the server's socket may hold of what comes while it works: a flood from many addresses brings some 60,000
/// datagrams a second, each taking up to 4 KB of the kernel's, and a pass on a busy machine may wait 100 ms for a
/// core. Only a privileged process may pass the system's bound, so it asks for it, and else takes what it may.
constexpr int kServerReceiveBuffer = 32 << 20;

std::optional<ENetAddress> Resolve(const NetAddress& address) {
    ENetAddress resolved{.port = address.port};
    if (enet_address_set_host(&resolved, address.host.c_str()) != 0) return std::nullopt;
    return resolved;
}

/// A disconnection's word is the cause in its low byte, and for `ServerBusy` the seconds to wait above it.
constexpr int kCauseBits = 8;

uint32_t CodeOf(DisconnectCause cause, double retryIn) {
    const double seconds = cause == DisconnectCause::ServerBusy ? std::clamp(std::ceil(retryIn), 1.0, 3600.0) : 0;
    return static_cast<uint32_t>(cause) | uint32_t(seconds) << kCauseBits;
}

DisconnectCause CauseFrom(uint32_t code) {
    code &= (1u << kCauseBits) - 1;
    return code < static_cast<uint32_t>(DisconnectCause::Count) ? static_cast<DisconnectCause>(code)
                                                                : DisconnectCause::ProtocolError;
}

double RetryFrom(uint32_t code) { return CauseFrom(code) == DisconnectCause::ServerBusy ? code >> kCauseBits : 0; }

/// ENet doubles the wait before each resend without limit, which on a lossy link stalls all calls for many seconds.
void LimitResendDelay(ENetPeer& peer, uint32_t now) {
    const uint32_t limit = 2 * peer.roundTripTime + 200;
    ENetList* const unanswered = &peer.sentReliableCommands;
    for (auto* node = enet_list_begin(unanswered); node != enet_list_end(unanswered); node = enet_list_next(node)) {
        uint32_t& delay = reinterpret_cast<ENetOutgoingCommand*>(node)->roundTripTimeout;
        delay = std::min(delay, limit);
    }
    peer.nextTimeout = now;
}

}  // namespace

class Transport::Host {
public:
    struct Link {
        PeerId id;
        ENetPeer* peer;
        double lastHeard;
        double lastKeepAlive = 0;
        uint32_t lastAnswer = 0;  ///< on ENet's clock
        size_t queued = 0;
        std::optional<DisconnectCause> closing;
        double closeBy = 0;
        bool fellBehind = false;
        bool muted = false;
    };

    explicit Host(const Settings& settings) : settings_(settings) {
        [[maybe_unused]] static const int initialised = enet_initialize();
        const auto address = settings.listenOn ? Resolve(*settings.listenOn) : std::nullopt;
        if (settings.listenOn && !address)
            throw std::runtime_error(fmt::format("cannot listen on {}: unknown address", settings.listenOn->Text()));

        enet = enet_host_create(address ? &*address : nullptr, settings.maxPeers, kChannels, 0, 0);
        if (!enet) {
            const int error = errno;
            throw std::system_error(error, std::generic_category(),
                                    address ? "cannot listen on " + settings.listenOn->Text() : "cannot open a socket");
        }
        enet->maximumPacketSize = settings.maxIncoming;
        enet->maximumWaitingData = 4 * settings.maxIncoming;
        if (!address) return;
        enet->duplicatePeers = std::max<size_t>(settings.maxPeers / 2, 64);  // one machine cannot take every place
        enet->intercept = Intercept;
        if (setsockopt(enet->socket, SOL_SOCKET, SO_RCVBUFFORCE, &kServerReceiveBuffer, sizeof kServerReceiveBuffer) !=
            0)
            enet_socket_set_option(enet->socket, ENET_SOCKOPT_RCVBUF, kServerReceiveBuffer);
        enet_socket_set_option(enet->socket, ENET_SOCKOPT_SNDBUF, kServerSocketBuffer);
    }

    ~Host() {
        enet_host_flush(enet);
        const DisconnectCause cause = settings_.listenOn ? DisconnectCause::ServerClosed : DisconnectCause::ByClient;
        for (auto& [id, link] : links) Sever(link, cause);
        enet_host_destroy(enet);
    }

    Link* Find(PeerId id) {
        const auto found = links.find(id);
        return found == links.end() ? nullptr : &found->second;
    }

    Link& Adopt(ENetPeer* peer) {
        Link& link = links[++lastId_] = {.peer = peer, .lastHeard = SteadySeconds()};
        link.id = lastId_;
        peer->data = &link;
        // Silence is judged in KeepUp: ENet's own rule gives up on one unlucky message while others get through.
        constexpr uint32_t kNever = 600'000;
        enet_peer_timeout(peer, 0, kNever, kNever);
        return link;
    }

    void Send(Link& link, std::span<const uint8_t> bytes, Delivery delivery) {
        if (link.queued > settings_.maxQueued) {
            link.fellBehind = true;
            return Close(link, DisconnectCause::ClientTimeout);
        }
        const uint32_t flags =
            delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        link.queued += bytes.size() + kPacketOverhead;
        packet->userData = &link;
        packet->freeCallback = [](ENetPacket* done) {
            static_cast<Link*>(done->userData)->queued -= done->dataLength + kPacketOverhead;
        };

        enet->maximumPacketSize = ENET_HOST_DEFAULT_MAXIMUM_PACKET_SIZE;  // ENet has one limit for both directions
        if (enet_peer_send(link.peer, static_cast<uint8_t>(delivery), packet) != 0) enet_packet_destroy(packet);
        enet->maximumPacketSize = settings_.maxIncoming;
    }

    void Close(Link& link, DisconnectCause cause) {
        const bool connected = link.peer->state == ENET_PEER_STATE_CONNECTED;
        link.closing = cause;
        link.closeBy = connected ? SteadySeconds() + kClosingTime : 0;
        if (connected) enet_peer_disconnect_later(link.peer, CodeOf(cause, TurnedAwayFor(link.peer->address.host)));
    }

    /// Seconds left, 0 if it is not turned away.
    double TurnedAwayFor(enet_uint32 address) const {
        const auto found = turnedAway.find(address);
        return found == turnedAway.end() ? 0 : std::max(0.0, found->second.until - SteadySeconds());
    }

    void Poll(std::vector<TransportEvent>& events, double wait) {
        // ENet reads up to 256 datagrams a call. A server reads on while they come, so that the kernel never drops an
        // honest peer's datagrams for a flood's while it works; but for a bounded time, so that a flood cannot keep the
        // caller here.
        constexpr int kBatch = 256, kPasses = 64;
        constexpr double kLongestRead = 0.005;  // s
        const double readUntil = SteadySeconds() + kLongestRead;
        ENetEvent event;
        polling_ = this;
        for (int pass = 0; pass < kPasses; ++pass) {
            const enet_uint32 readBefore = enet->totalReceivedPackets;
            const int got = enet_host_service(enet, &event, pass == 0 ? static_cast<uint32_t>(wait * 1000) : 0);
            if (got < 0) break;
            if (got > 0) {
                do Report(event, events);
                while (enet_host_check_events(enet, &event) > 0);
            }
            const bool more = got > 0 || enet->totalReceivedPackets - readBefore >= kBatch;
            if (!more || SteadySeconds() > readUntil || (wait > 0 && !settings_.listenOn)) break;
        }
        bytesSent += std::exchange(enet->totalSentData, 0);
        bytesReceived += std::exchange(enet->totalReceivedData, 0);
        KeepUp(events);
    }

    ENetHost* enet = nullptr;
    std::map<PeerId, Link> links;
    /// A host that is turned away: until when, and the ports of those that asked lately. Each caller is answered when
    /// it asks again, as ENet does half a second later, and then twice a second at most: so a game is told within a
    /// second, and a loop of connections that goes on as soon as it is told is held to that pace on each socket.
    struct TurnedAway {
        struct Caller {
            enet_uint16 port = 0;
            double answeredAt = -1e9;
        };
        double until = 0;
        std::array<Caller, 256> callers{};
        size_t next = 0;
    };
    std::map<enet_uint32, TurnedAway> turnedAway;  ///< by the address of a host
    uint64_t bytesSent = 0, bytesReceived = 0;

private:
    /// ENet calls it with each datagram that it reads, on the thread that polls, before it parses it: 1 drops it.
    static int ENET_CALLBACK Intercept(ENetHost* enet, ENetEvent*) {
        Host* const host = polling_;
        if (!host || enet->receivedDataLength < sizeof(enet_uint16)) return 0;
        const unsigned header = unsigned(enet->receivedData[0]) << 8 | enet->receivedData[1];
        const unsigned peer = header & ENET_PROTOCOL_MAXIMUM_PEER_ID;
        // Only a datagram that opens a connection names no peer.
        if (peer == ENET_PROTOCOL_MAXIMUM_PEER_ID) return host->TurnsAway(header) ? 1 : 0;
        if (peer >= enet->peerCount) return 0;
        const ENetPeer& to = enet->peers[peer];
        const auto* link = static_cast<const Link*>(to.data);
        const bool fromIt =
            to.address.host == enet->receivedAddress.host && to.address.port == enet->receivedAddress.port;
        return link && link->muted && fromIt ? KeepAcknowledgements(header) : 0;
    }

    /// Of a muted peer's datagram, keeps only the acknowledgements that ENet puts first, so that what is sent to it
    /// still moves on: without them, all that waits for it would be sent again and again, and ENet walks a peer's whole
    /// queue at each pass. What it sent waits, unacknowledged, on its side. 1 if nothing is left.
    static int KeepAcknowledgements(unsigned header) {
        ENetHost* const enet = polling_->enet;
        if (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return 1;
        size_t kept = header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
        const size_t start = kept;
        while (kept + sizeof(ENetProtocolAcknowledge) <= enet->receivedDataLength &&
               (enet->receivedData[kept] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE)
            kept += sizeof(ENetProtocolAcknowledge);
        if (kept == start) return 1;
        enet->receivedDataLength = kept;
        return 0;
    }

    /// Answers a request to connect from a host that is turned away, as ENet would close a connection that it is
    /// making, with the cause and the time left: so the caller knows why and when to come back, and no peer is made.
    bool TurnsAway(unsigned header) {
        if (turnedAway.empty()) return false;
        const auto found = turnedAway.find(enet->receivedAddress.host);
        if (found == turnedAway.end()) return false;
        // Kept once it is over, with its callers, for it may well be turned away again in a moment.
        TurnedAway& away = found->second;
        const double left = away.until - SteadySeconds();
        if (left <= 0) return false;
        constexpr double kAnsweredApart = 0.5;  // s
        const enet_uint16 port = enet->receivedAddress.port;
        const auto caller = std::ranges::find(away.callers, port, &TurnedAway::Caller::port);
        if (caller == away.callers.end()) {
            away.callers[away.next++ % away.callers.size()] = {port};
            return true;
        }
        if (SteadySeconds() - caller->answeredAt < kAnsweredApart) return true;
        caller->answeredAt = SteadySeconds();
        const size_t headerSize =
            header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
        if (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED ||
            enet->receivedDataLength < headerSize + sizeof(ENetProtocolConnect))
            return true;
        ENetProtocolConnect connect;
        std::memcpy(&connect, enet->receivedData + headerSize, sizeof connect);
        if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return true;
        // To the caller's own peer, which reads it before it knows a session, and unacknowledged.
        struct [[gnu::packed]] {
            enet_uint16 peerID;
            ENetProtocolDisconnect disconnect;
        } answer{};
        answer.peerID =
            ENET_HOST_TO_NET_16(ENET_NET_TO_HOST_16(connect.outgoingPeerID) & ENET_PROTOCOL_MAXIMUM_PEER_ID);
        answer.disconnect.header.command = ENET_PROTOCOL_COMMAND_DISCONNECT;
        answer.disconnect.header.channelID = 0xFF;
        answer.disconnect.data = ENET_HOST_TO_NET_32(CodeOf(DisconnectCause::ServerBusy, left));
        const ENetBuffer buffer{.data = &answer, .dataLength = sizeof answer};
        enet_socket_send(enet->socket, &enet->receivedAddress, &buffer, 1);
        return true;
    }

    void Report(const ENetEvent& event, std::vector<TransportEvent>& events) {
        auto* link = static_cast<Link*>(event.peer->data);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // ENet would thin out unreliable messages whenever the round trip wavers.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            if (!link) link = &Adopt(event.peer);
            if (!link->closing)
                events.push_back({.kind = TransportEvent::Kind::Connected, .peer = link->id, .version = event.data});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const ENetPacket& packet = *event.packet;
            if (link && !link->closing)
                events.push_back({.kind = TransportEvent::Kind::Received,
                                  .peer = link->id,
                                  .bytes = Bytes(packet.data, packet.data + packet.dataLength),
                                  .delivery = event.channelID == 0 ? Delivery::Reliable : Delivery::Unreliable});
            enet_packet_destroy(event.packet);
        } else if (link) {
            Forget(*link, CauseFrom(event.data), events, RetryFrom(event.data));
        }
    }

    /// Keep-alives, time-outs and overdue closings.
    void KeepUp(std::vector<TransportEvent>& events) {
        const double now = SteadySeconds(), gap = now - lastUpkeep_;
        if (gap < kUpkeepPeriod) return;
        lastUpkeep_ = now;
        // While this end was not running, the far one was asked nothing.
        const double stalled = std::max(0.0, gap - KeepAlivePeriod());

        for (auto at = links.begin(); at != links.end();) {
            Link& link = (at++)->second;
            const bool answered =
                std::exchange(link.lastAnswer, link.peer->lastReceiveTime) != link.peer->lastReceiveTime;
            link.lastHeard = answered ? now : std::min(now, link.lastHeard + stalled);
            if (link.closing ? now > link.closeBy : now - link.lastHeard > settings_.timeout) {
                Sever(link, DisconnectCause::ClientTimeout);
                Forget(link, DisconnectCause::ServerTimeout, events);
                continue;
            }
            LimitResendDelay(*link.peer, enet->serviceTime);
            if (now - link.lastKeepAlive < KeepAlivePeriod()) continue;
            link.lastKeepAlive = now;
            enet_peer_ping(link.peer);
        }
    }

    double KeepAlivePeriod() const { return std::clamp(settings_.timeout / 8, 2 * kUpkeepPeriod, kKeepAlivePeriod); }

    /// One last datagram; it frees the peer's packets, which point at the link.
    static void Sever(Link& link, DisconnectCause cause) {
        enet_peer_disconnect_now(link.peer, static_cast<uint32_t>(link.closing.value_or(cause)));
    }

    void Forget(Link& link, DisconnectCause cause, std::vector<TransportEvent>& events, double retryIn = 0) {
        events.push_back({.kind = TransportEvent::Kind::Closed,
                          .peer = link.id,
                          .cause = link.closing.value_or(cause),
                          .fellBehind = link.fellBehind,
                          .retryIn = link.closing ? 0 : retryIn});
        link.peer->data = nullptr;
        links.erase(PeerId(link.id));
    }

    static inline thread_local Host* polling_ = nullptr;
    Settings settings_;
    PeerId lastId_ = 0;
    double lastUpkeep_ = SteadySeconds();
};

Transport::Transport(const Settings& settings) : host_(std::make_unique<Host>(settings)) {}
Transport::~Transport() = default;

uint16_t Transport::Port() const { return host_->enet->address.port; }
size_t Transport::PeerCount() const { return host_->links.size(); }
uint64_t Transport::BytesSent() const { return host_->bytesSent; }
uint64_t Transport::BytesReceived() const { return host_->bytesReceived; }

std::string Transport::AddressOf(PeerId peer) const {
    const Host::Link* link = host_->Find(peer);
    char host[64];
    if (!link || enet_address_get_host_ip(&link->peer->address, host, sizeof host) != 0) return "?";
    return NetAddress{host, link->peer->address.port}.Text();
}

PeerId Transport::Connect(const NetAddress& address, uint32_t version) {
    const auto resolved = Resolve(address);
    ENetPeer* peer = resolved ? enet_host_connect(host_->enet, &*resolved, kChannels, version) : nullptr;
    return peer ? host_->Adopt(peer).id : 0;
}

void Transport::TurnAway(const std::string& host, double seconds) {
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, host.c_str()) != 0) return;
    // Of those that have not been turned away for a while, nothing is left to keep.
    constexpr double kForgottenAfter = 60;
    const double now = SteadySeconds();
    std::erase_if(host_->turnedAway, [&](const auto& entry) { return entry.second.until < now - kForgottenAfter; });
    host_->turnedAway[address.host].until = now + seconds;
}

void Transport::Mute(PeerId peer, bool muted) {
    if (Host::Link* link = host_->Find(peer)) link->muted = muted;
}

void Transport::Send(PeerId peer, std::span<const uint8_t> bytes, Delivery delivery) {
    if (Host::Link* link = host_->Find(peer); link && !link->closing) host_->Send(*link, bytes, delivery);
}

void Transport::Close(PeerId peer, DisconnectCause cause) {
    if (Host::Link* link = host_->Find(peer); link && !link->closing) host_->Close(*link, cause);
}

void Transport::Poll(std::vector<TransportEvent>& events, double wait) { host_->Poll(events, wait); }
void Transport::Flush() { enet_host_flush(host_->enet); }
