#pragma once

#include <memory>
#include <span>

#include "online/protocol/NetAddress.h"
#include "online/protocol/NetValue.h"

/// Names one connection of a transport. Never 0 and never reused.
using PeerId = uint64_t;

struct TransportEvent {
    enum class Kind { Connected, Received, Closed };

    Kind kind;
    PeerId peer = 0;
    uint32_t version = 0;                                    ///< Connected: what the caller speaks
    Bytes bytes;                                             ///< Received
    Delivery delivery = Delivery::Reliable;                  ///< Received
    DisconnectCause cause = DisconnectCause::ServerTimeout;  ///< Closed: the far end's word, or else this time-out
    bool fellBehind = false;  ///< Closed: by this end, for more waited to be sent to the peer than `maxQueued`
    /// Closed as `ServerBusy`: in how many seconds the far end takes a new connection from this address.
    double retryIn = 0;
};

/// Connections over one UDP socket. Reliable messages arrive once each and in order; of the unreliable ones, those
/// that a later one has overtaken are dropped. Nothing moves except in `Poll` and `Flush`.
class Transport {
public:
    struct Settings {
        std::optional<NetAddress> listenOn;  ///< none for a client
        size_t maxPeers = 1;
        double timeout = 10;                        ///< seconds of silence that end a connection
        size_t maxIncoming = Protocol::kMaxNotice;  ///< a longer message is never even assembled
        /// A peer that falls further behind is closed. A last resort, for a server keeps what it passes on far below.
        size_t maxQueued = 6 << 20;
    };

    /// Throws std::runtime_error if the socket cannot be opened.
    explicit Transport(const Settings& settings);
    /// Tells those still connected, without waiting for an answer.
    ~Transport();

    uint16_t Port() const;
    size_t PeerCount() const;
    std::string AddressOf(PeerId peer) const;
    /// Of whole datagrams.
    uint64_t BytesSent() const;
    uint64_t BytesReceived() const;

    /// 0 if the name does not resolve.
    PeerId Connect(const NetAddress& address, uint32_t version = Protocol::kVersion);
    /// For that long, datagrams from that address (with no port) that would open a connection are answered as they
    /// come, before a connection is made, with `ServerBusy` and the time left, so that a host that is turned away costs
    /// no more than reading them; its connections stay.
    void TurnAway(const std::string& host, double seconds);
    /// While a peer is muted, the datagrams that it sends are dropped as they are read, before anything parses them:
    /// its messages, and its acknowledgements, wait on its side and are sent again once it is heard again.
    void Mute(PeerId peer, bool muted);
    /// Does nothing for a peer that is closed or closing.
    void Send(PeerId peer, std::span<const uint8_t> bytes, Delivery delivery);
    /// Delivers what is queued and then the cause, for a second at most. From here on the peer's only event is Closed.
    void Close(PeerId peer, DisconnectCause cause);

    /// Sends, receives and appends what happened. It waits that many seconds at most for a datagram; a server then
    /// reads what its socket holds to the end, so that its queue never overflows while the caller works.
    void Poll(std::vector<TransportEvent>& events, double wait = 0);
    void Flush();

private:
    class Host;
    std::unique_ptr<Host> host_;
};
