#pragma once

#include <functional>

#include "online/server/RoomService.h"

/// The room logic on a UDP port.
class RoomServer : private Outbox {
public:
    struct Settings {
        NetAddress address;  ///< port 0 takes any free one
        ServerLimits limits;
        std::function<void(const std::string&)> log;
    };

    /// Throws std::runtime_error if it cannot listen there.
    explicit RoomServer(Settings settings);

    NetAddress Address() const { return {settings_.address.host, transport_.Port()}; }
    /// Serves until `shouldStop`, which is asked many times a second, and then tells the clients.
    void Run(const std::function<bool()>& shouldStop);

private:
    void Serve();
    void Send(PeerId peer, const Bytes& bytes, Delivery delivery) override { transport_.Send(peer, bytes, delivery); }
    void Close(PeerId peer, DisconnectCause cause) override { transport_.Close(peer, cause); }
    void Log(const std::string& line) override;
    void TurnAway(const std::string& host, double seconds) override { transport_.TurnAway(host, seconds); }
    void Mute(PeerId peer, bool muted) override { transport_.Mute(peer, muted); }

    Settings settings_;
    Transport transport_;
    RoomService service_;
    std::vector<TransportEvent> events_;
    double startedAt_ = SteadySeconds();
};
