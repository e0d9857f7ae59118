/*
 * Measures round trips to a server without a game. Pump handles what has come, asks for a room
 * once connected, and pings only after the server has confirmed the entry. A pong brings back the
 * time its ping was sent, so no list of open pings is needed.
 */
#include "tests/kit/Pinger.h"

#include <algorithm>

Pinger::Pinger(const NetAddress& server, const NetAddress& host, double perSecond)
    : transport_({.listenOn = host}), peer_(transport_.Connect(server)), period_(1 / perSecond) {}

void Pinger::Pump() {
    std::vector<TransportEvent> events;
    transport_.Poll(events);
    for (const TransportEvent& event : events) {
        if (event.kind == TransportEvent::Kind::Connected) {
            Send(Wire::Hello{"Pinger"});
            Send(Wire::Enter{Wire::Enter::Mode::JoinOrCreate, "Pinger's Room"});
        }
        if (event.kind == TransportEvent::Kind::Closed) closed = event.cause;
        if (event.kind != TransportEvent::Kind::Received) continue;
        const auto notice = Wire::DecodeNotice(event.bytes);
        entered_ = entered_ || (notice && std::holds_alternative<Wire::Entered>(*notice));
        if (const auto* pong = notice ? std::get_if<Wire::Pong>(&*notice) : nullptr)
            roundTrips.push_back(SteadySeconds() - pong->clientTime);
    }
    if (pinging && entered_ && SteadySeconds() >= nextPing_) {
        // Keeps to the schedule but never makes up for a long gap. With a period of 0.1, a ping
        // due at 5.0 and sent at 5.03 sets the next to 5.1; sent at 9.0, to 9.0 and not 5.1, so
        // one more follows at once instead of forty.
        nextPing_ = std::max(nextPing_, SteadySeconds() - period_) + period_;
        Send(Wire::Ping{SteadySeconds()}, Delivery::Unreliable);
        ++sent_;
    }
    transport_.Flush();
}

void Pinger::Send(const Wire::Request& request, Delivery delivery) {
    transport_.Send(peer_, Wire::EncodeRequest(request), delivery);
}
