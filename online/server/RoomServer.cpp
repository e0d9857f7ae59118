#include "online/server/RoomServer.h"

#include <fmt/format.h>

#include "online/server/Nicknames.h"

namespace {

Transport::Settings TransportFor(const RoomServer::Settings& settings) {
    // Both bounds lie a little beyond the service's own, so that it can tell a client why it is turned away.
    return {.listenOn = settings.address,
            .maxPeers = settings.limits.clients + 32,
            .timeout = settings.limits.timeout,
            .maxIncoming = 2 * Protocol::kMaxRequest};
}

}  // namespace

RoomServer::RoomServer(Settings settings)
    : settings_(std::move(settings)), transport_(TransportFor(settings_)), service_(settings_.limits, *this) {}

void RoomServer::Run(const std::function<bool()>& shouldStop) {
    Nicknames::Prepare();  // before any member waits on it
    while (!shouldStop()) Serve();
    constexpr double kFarewellTime = 1;
    for (const double end = SteadySeconds() + kFarewellTime; transport_.PeerCount() > 0 && SteadySeconds() < end;) {
        service_.CloseAll();
        Serve();
    }
}

void RoomServer::Serve() {
    constexpr double kIdleWait = 0.02;
    events_.clear();
    const double pollStarted = ThreadSeconds();
    transport_.Poll(events_, kIdleWait);
    const double polling = ThreadSeconds() - pollStarted;
    service_.Advance(SteadySeconds() - startedAt_, false);
    for (const TransportEvent& event : events_) {
        switch (event.kind) {
            case TransportEvent::Kind::Connected:
                service_.OnConnected(event.peer, event.version, transport_.AddressOf(event.peer));
                break;
            case TransportEvent::Kind::Received: service_.OnReceived(event.peer, event.bytes); break;
            case TransportEvent::Kind::Closed:
                service_.OnClosed(event.peer, event.fellBehind ? "it fell too far behind in reading" : nullptr);
                break;
        }
    }
    service_.ServeHeld();
    // What the pass received is known by now, and what it sent was queued by the requests before it.
    service_.ChargeTransport(polling);
}

void RoomServer::Log(const std::string& line) {
    if (settings_.log) settings_.log(line);
}
