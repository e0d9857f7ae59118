/*
 * Connects a number of peers to a server through one transport and enters them in one room, one
 * after another. `Pump` does all the receiving: it flushes what was sent, polls, and sorts the
 * events into the connected, the joined and the closed. Nothing is sent or noticed between its
 * calls.
 */
#include "tests/kit/Crowd.h"

#include <algorithm>

Crowd::Crowd(const NetAddress& server, const NetAddress& host, const std::string& room, int members)
    : transport_({.listenOn = host, .maxPeers = size_t(members), .maxQueued = 256 << 20}), room_(room) {
    for (int i = 0; i < members; ++i) peers_.push_back(transport_.Connect(server));
    // Each wait ends after 5 s at the latest, and the constructor then goes on without throwing.
    for (const double end = SteadySeconds() + 5; connected_ < members && SteadySeconds() < end;) Pump();
    for (size_t entered = 0; entered < peers_.size(); ++entered) {
        Send(int(entered), Wire::Hello{Name(int(entered)), entered + 1});
        Send(int(entered), Wire::Enter{Wire::Enter::Mode::JoinOrCreate, room_, {.maxPlayers = members}});
        for (const double end = SteadySeconds() + 5; joined_.size() <= entered && SteadySeconds() < end;) Pump();
    }
}

// Writes the low eight bits of the number as capitals: 5 gives "AaAaa...". Names differ for 0 to
// 255 and repeat from 256.
std::string Crowd::Name(int n) {
    std::string name(60, 'a');
    for (int bit = 0; bit < 8; ++bit)
        if (n & (1 << bit)) name[bit] = 'A';
    return name;
}

void Crowd::Send(int member, const Wire::Request& request) {
    transport_.Send(peers_[member], Wire::EncodeRequest(request), Delivery::Reliable);
}

void Crowd::Pump() {
    transport_.Flush();
    events_.clear();
    transport_.Poll(events_);
    for (const TransportEvent& event : events_) {
        if (event.kind == TransportEvent::Kind::Connected) ++connected_;
        if (event.kind == TransportEvent::Kind::Closed) {
            closed_[event.peer] = event.cause;
            closedAt.push_back(SteadySeconds());
        }
        if (event.kind != TransportEvent::Kind::Received) continue;
        const auto notice = Wire::DecodeNotice(event.bytes);
        // Recorded before `heard` is told, so that a handler which asks `IsFull` finds this member
        // counted.
        if (notice && std::holds_alternative<Wire::Entered>(*notice)) joined_.insert(event.peer);
        if (notice && heard) heard(int(std::ranges::find(peers_, event.peer) - peers_.begin()), *notice);
    }
}

std::optional<DisconnectCause> Crowd::ClosedFor(int member) const {
    const auto found = closed_.find(peers_[member]);
    return found == closed_.end() ? std::nullopt : std::optional(found->second);
}
