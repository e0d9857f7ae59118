/*
 * Dials all the given servers at once, keeps the first that answers and carries messages to and
 * from it. Outgoing bytes wait in outgoing_ until a flush; incoming ones pass through incoming_,
 * are decoded in Accept and wait in notices_ for TakeNotice. A second thread may poll the
 * transport while the caller stalls, so transport_, events_ and lastPoll_ are used under mutex_
 * once it runs. Once end_ is set, Receive does nothing more.
 */
#include "online/client/ServerLink.h"

#include <condition_variable>

#include "engine/core/Log.h"

namespace {

/// Of what waits to be handled. It takes a queue that was paused and forgotten, or a hostile server, to reach it.
constexpr size_t kMaxQueuedBytes = 32 << 20;
// Makes tiny messages count too: 10 bytes weigh 138, and the limit of 33,554,432 holds at most
// 262,144 messages however small.
constexpr size_t kWeightPerMessage = 128;

}  // namespace

ServerLink::ServerLink(const Settings& settings, const LinkTrouble& incoming, const LinkTrouble& outgoing)
    : incomingTrouble_(incoming), outgoingTrouble_(outgoing) {
    Dial(settings);
    if (dialled_.empty()) {
        end_ = DisconnectCause::ConnectFailed;
        return;
    }
    // No server is chosen yet, so this waits in outgoing_ and is the first message to go out.
    Send(settings.hello);
    // Started last, when the transport that it polls is in place.
    if (settings.keepAliveInStalls) keeper_ = std::jthread([this](std::stop_token stop) { KeepAlive(stop); });
}

void ServerLink::Dial(const Settings& settings) {
    if (settings.servers.empty()) return;
    try {
        transport_.emplace(Transport::Settings{.maxPeers = settings.servers.size(), .timeout = settings.timeout});
    } catch (const std::runtime_error& error) {
        return Log::Warning("Network: {}", error.what());
    }
    for (const Server& server : settings.servers) {
        if (const PeerId peer = transport_->Connect(server.address))
            dialled_[peer] = server.region;
        else
            Log::Warning("Network: the server name '{}' is unknown.", server.address.host);
    }
    transport_->Flush();
}

void ServerLink::Send(Bytes bytes, Delivery delivery) {
    // Takes no lock: the keeper does not touch outgoing_, and PingWhenDue calls this with the lock
    // held.
    outgoing_.Push(std::move(bytes), delivery, outgoingTrouble_, SteadySeconds());
}

void ServerLink::Flush() {
    if (!server_) return;
    const std::lock_guard lock(mutex_);
    Transmit();
}

// The caller holds mutex_.
void ServerLink::Transmit() {
    outgoing_.Drain(SteadySeconds(),
                    [this](const Bytes& bytes, Delivery how) { transport_->Send(server_, bytes, how); });
    transport_->Flush();
}

void ServerLink::Close(DisconnectCause cause) {
    // Takes the lock itself, so it has to come before the one below. It sends what is waiting,
    // such as a Leave, ahead of the close.
    Flush();
    const std::lock_guard lock(mutex_);
    // With a server, the end comes later as its Closed event; without one, no such event would
    // follow.
    if (server_)
        transport_->Close(server_, cause);
    else
        end_ = cause;
}

void ServerLink::Receive(bool held) {
    // Also covers a failed Dial, after which transport_ may be empty.
    if (end_) return;
    const std::lock_guard lock(mutex_);
    transport_->Poll(events_);
    bytesSent_ = transport_->BytesSent();
    bytesReceived_ = transport_->BytesReceived();
    // Shows the keeper that the caller is still polling.
    const double now = lastPoll_ = SteadySeconds();
    for (TransportEvent& event : events_) Handle(event, now);
    events_.clear();
    incoming_.Drain(now, [&](const Bytes& bytes, Delivery) { Accept(bytes, held, now); });
    PingWhenDue(now);
}

void ServerLink::Handle(TransportEvent& event, double now) {
    using Kind = TransportEvent::Kind;
    if (!server_ && event.kind == Kind::Connected) {
        OnAnswered(event.peer, now);
    } else if (!server_ && event.kind == Kind::Closed) {
        // One server that fails does not end the attempt while others are still dialled;
        // ServerBusy does, whatever the others might answer.
        dialled_.erase(event.peer);
        // A server that turns the call away says why; one that never answers says nothing.
        if (event.cause == DisconnectCause::ServerBusy) {
            end_ = event.cause;
            retryIn_ = event.retryIn;
        } else if (dialled_.empty()) {
            end_ = DisconnectCause::ConnectFailed;
        }
    } else if (event.peer == server_ && event.kind == Kind::Received) {
        incoming_.Push(std::move(event.bytes), event.delivery, incomingTrouble_, now);
    } else if (event.peer == server_ && event.kind == Kind::Closed) {
        end_ = event.cause;
        retryIn_ = event.retryIn;
    }
}

void ServerLink::OnAnswered(PeerId peer, double now) {
    if (!dialled_.contains(peer)) return transport_->Close(peer, DisconnectCause::ByClient);  // a stranger dialled us
    server_ = peer;
    region_ = dialled_[peer];
    // The first round trip is counted from here: connected at 10.00 and welcomed at 10.08 gives
    // 0.08 s.
    greetedAt_ = now;
    for (const auto& [other, region] : dialled_)
        if (other != peer) transport_->Close(other, DisconnectCause::ByClient);
}

void ServerLink::Accept(const Bytes& bytes, bool held, double now) {
    std::optional<Wire::Notice> notice = Wire::DecodeNotice(bytes);
    if (!notice || queuedBytes_ > kMaxQueuedBytes) {
        end_ = DisconnectCause::ProtocolError;
        return;
    }
    // Handled at once, not queued, so a pause does not lengthen the measured trip. Asked at 10.00,
    // server time 500.04, answered at 10.08: the trip is 0.08 and the offset 490.00.
    if (const auto* pong = std::get_if<Wire::Pong>(&*notice))
        return clock_.AddSample(pong->clientTime, pong->serverTime, now);
    if (const auto* welcome = std::get_if<Wire::Welcome>(&*notice)) clock_.Start(welcome->serverTime, now - greetedAt_);
    // Streams are dropped while the queue is held; other notices keep their place.
    if (held && std::holds_alternative<Wire::Streamed>(*notice)) return;
    notices_.emplace_back(std::move(*notice), bytes.size() + kWeightPerMessage);
    queuedBytes_ += notices_.back().second;
}

std::optional<Wire::Notice> ServerLink::TakeNotice() {
    if (notices_.empty()) return std::nullopt;
    auto [notice, weight] = std::move(notices_.front());
    notices_.pop_front();
    queuedBytes_ -= weight;
    return std::move(notice);
}

void ServerLink::PingWhenDue(double now) {
    // The clock starts with the Welcome, so no ping goes out before it.
    if (!clock_.IsStarted() || now < nextPing_) return;
    constexpr size_t kQuickSamples = 5;
    nextPing_ = now + (clock_.SampleCount() < kQuickSamples ? 0.1 : 1);
    // Sent at once, so that the wait for the next flush does not count as travel.
    Send(Wire::EncodeRequest(Wire::Ping{now}), Delivery::Unreliable);
    // Flush would lock mutex_ again, which Receive already holds.
    Transmit();
}

// Wakes every 0.1 s, and the wait releases the lock meanwhile. It polls only if Receive has not
// done so for that long, and leaves reliable events in events_ for the next Receive. Past the size
// limit the thread ends for good.
void ServerLink::KeepAlive(std::stop_token stop) {
    constexpr double kStall = 0.1;
    std::condition_variable_any sleeper;
    std::unique_lock lock(mutex_);
    while (
        !sleeper.wait_for(lock, stop, std::chrono::duration<double>(kStall), [&] { return stop.stop_requested(); })) {
        if (SteadySeconds() - lastPoll_ < kStall) continue;
        transport_->Poll(events_);
        std::erase_if(events_, [](const TransportEvent& event) { return event.delivery == Delivery::Unreliable; });

        size_t waiting = 0;
        for (const TransportEvent& event : events_) waiting += event.bytes.size() + kWeightPerMessage;
        if (waiting > kMaxQueuedBytes) return;
    }
}
