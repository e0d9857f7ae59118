#pragma once

#include "online/protocol/Transport.h"

/// All that the room logic does to the outside. None of it may call back into the logic.
class Outbox {
public:
    virtual ~Outbox() = default;

    virtual void Send(PeerId peer, const Bytes& bytes, Delivery delivery) = 0;
    virtual void Close(PeerId peer, DisconnectCause cause) = 0;
    virtual void Log(const std::string& line) = 0;
    /// For that long, new connections from the host (an address without its port) cost no more than reading them.
    virtual void TurnAway(const std::string& /*host*/, double /*seconds*/) {}
    /// While muted, what the client sends is dropped as it comes, unread, and waits on its side.
    virtual void Mute(PeerId /*peer*/, bool /*muted*/) {}
};
