#pragma once

#include <optional>

#include "online/protocol/Messages.h"
#include "online/protocol/Transport.h"

/// A member alone in a room of its own, over a bare connection from the host given, that pings the server so many times
/// a second while `pinging` and notes each round trip, as a game's ping label does. Pump it from the test's loop.
class Pinger {
public:
    Pinger(const NetAddress& server, const NetAddress& host, double perSecond);

    void Pump();
    bool InRoom() const { return entered_; }
    size_t Sent() const { return sent_; }
    size_t Unanswered() const { return sent_ - roundTrips.size(); }

    bool pinging = false;
    std::vector<double> roundTrips;  ///< seconds, of those answered
    std::optional<DisconnectCause> closed;

private:
    void Send(const Wire::Request& request, Delivery delivery = Delivery::Reliable);

    Transport transport_;
    PeerId peer_;
    double period_, nextPing_ = 0;
    size_t sent_ = 0;
    bool entered_ = false;
};
