#pragma once

#include <array>
#include <random>

#include "online/server/Room.h"

/// The server's logic, apart from sockets and clocks: clients, the lobby, matchmaking and the rooms.
class RoomService {
public:
    RoomService(const ServerLimits& limits, Outbox& outbox) : limits_(limits), outbox_(outbox) {}
    RoomService(const RoomService&) = delete;

    /// Sets the time for what follows, in seconds, and does what has come due.
    void Advance(double now);
    void OnConnected(PeerId peer, uint32_t version);
    void OnReceived(PeerId peer, std::span<const uint8_t> bytes);
    void OnClosed(PeerId peer);
    void CloseAll();

    size_t ClientCount() const { return clients_.size(); }
    size_t RoomCount() const { return rooms_.size(); }

private:
    struct Client {
        PeerId peer;
        double connectedAt;
        std::optional<Wire::Hello> hello;
        Room* room = nullptr;
        int actor = 0;
        bool inLobby = false;
        /// Each message takes a share of a second; these run ahead while a client sends too fast.
        double paidUntil = 0;
        std::array<double, 4> paidUntilFor{};  ///< by `RateKind`
        double shedNotedAt = -1e9;             ///< when streams that came too fast were last logged
    };
    enum class RateKind { Creates, Calls, Streams, PropertyWrites };

    bool Charge(Client& client, size_t bytes) const;
    /// A message that does not fit is not charged, so that a kind that sheds passes its rate on.
    bool Charge(Client& client, RateKind kind) const;
    void ShedStreams(Client& client);
    void Handle(Client& client, const Wire::Hello& request);
    void Handle(Client& client, const Wire::Ping& request);
    void Handle(Client& client, const Wire::Rename& request);
    void Handle(Client& client, const Wire::JoinLobby& request);
    void Handle(Client& client, const Wire::Enter& request);
    void Handle(Client& client, const Wire::Leave& request);
    template <class Request>
    void HandleInRoom(Client& client, Request& request);

    std::variant<Room*, RoomError> ChooseRoom(const Client& client, const Wire::Enter& request);
    std::variant<Room*, RoomError> OpenRoom(const Wire::Enter& request);
    std::variant<Room*, RoomError> PickRandomRoom(const RoomOptions& wanted);
    void ReplaceDeadConnection(Room& room, uint64_t ticket);
    void Unseat(Client& client);
    void LeaveRoom(Client& client);
    void NoteListing(Room& room);
    const Bytes& RoomList();
    void PublishRoomList();
    void DropUngreeted();
    /// The client's record is gone afterwards.
    void Drop(PeerId peer, DisconnectCause cause, const char* reason);
    void Tell(const Client& client, const Wire::Notice& notice, Delivery delivery = Delivery::Reliable);

    const ServerLimits limits_;
    Outbox& outbox_;
    std::map<PeerId, Client> clients_;
    std::map<std::string, Room> rooms_;
    Bytes roomList_;  ///< empty while out of date
    bool lobbyBehind_ = false;
    double now_ = 0, nextRoomList_ = 0, nextSweep_ = 0;
    std::minstd_rand random_;
};
