#pragma once

#include <map>
#include <mutex>
#include <thread>

#include "online/client/BadLink.h"
#include "online/client/ServerClock.h"
#include "online/protocol/Messages.h"
#include "online/protocol/Transport.h"

/// One connection, from dialling to its end: the greeting, pings, simulated trouble and the queue of what has come.
class ServerLink {
public:
    struct Server {
        std::string region;
        NetAddress address;
    };
    struct Settings {
        std::vector<Server> servers;  ///< all are dialled, and the first to answer is kept
        Wire::Hello hello;
        double timeout;
        bool keepAliveInStalls;
    };

    /// The two troubles are read as messages pass, so they may change.
    ServerLink(const Settings& settings, const LinkTrouble& incoming, const LinkTrouble& outgoing);

    void Send(const Wire::Request& request) { Send(Wire::EncodeRequest(request), Delivery::Reliable); }
    void Send(Bytes bytes, Delivery delivery);
    /// Puts what was sent on the wire.
    void Flush();
    /// Reads the socket. While the queue is `held`, streams are dropped: the next ones would make them stale.
    void Receive(bool held);
    std::optional<Wire::Notice> TakeNotice();
    void Close(DisconnectCause cause);

    /// Why the connection has ended, once it has.
    std::optional<DisconnectCause> End() const { return end_; }
    /// Of a server that ended it as `ServerBusy`: in how many seconds it takes a new connection.
    double RetryIn() const { return retryIn_; }
    /// Whether one of the servers dialled has taken the call.
    bool Answered() const { return server_ != 0; }
    const std::string& Region() const { return region_; }
    const ServerClock& Time() const { return clock_; }
    uint64_t BytesSent() const { return bytesSent_; }
    uint64_t BytesReceived() const { return bytesReceived_; }

private:
    void Dial(const Settings& settings);
    void Transmit();
    void Handle(TransportEvent& event, double now);
    void OnAnswered(PeerId peer, double now);
    void Accept(const Bytes& bytes, bool held, double now);
    void PingWhenDue(double now);
    void KeepAlive(std::stop_token stop);

    const LinkTrouble &incomingTrouble_, &outgoingTrouble_;
    BadLink incoming_, outgoing_;
    std::map<PeerId, std::string> dialled_;  ///< with their regions
    PeerId server_ = 0;
    std::string region_;
    std::optional<DisconnectCause> end_;
    double retryIn_ = 0;
    std::deque<std::pair<Wire::Notice, size_t>> notices_;  ///< with their weights
    size_t queuedBytes_ = 0;
    ServerClock clock_;
    double greetedAt_ = 0, nextPing_ = 0;
    uint64_t bytesSent_ = 0, bytesReceived_ = 0;

    std::mutex mutex_;  ///< guards the three below, which are all that the keep-alive thread touches
    std::optional<Transport> transport_;
    std::vector<TransportEvent> events_;
    double lastPoll_ = SteadySeconds();
    std::jthread keeper_;
};
