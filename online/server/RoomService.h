#pragma once

#include <random>

#include "online/server/Ledger.h"
#include "online/server/Room.h"

/// The server's logic, apart from sockets and clocks: clients, the lobby, matchmaking and the rooms.
class RoomService {
public:
    /// `workClock` tells how much of the server's time has gone, in seconds, so that each client is charged what its
    /// requests cost.
    RoomService(const ServerLimits& limits, Outbox& outbox, double (*workClock)() = ThreadSeconds)
        : limits_(limits),
          outbox_(outbox),
          ledger_(limits, [this](PeerId peer, const char* reason) { Drop(peer, DisconnectCause::Misbehaved, reason); }),
          workClock_(workClock) {}
    RoomService(const RoomService&) = delete;

    /// Sets the time for what follows, in seconds, and does what has come due; with `serveHeld`, that serves what hosts
    /// that have paid enough hold too, as `ServeHeld` does.
    void Advance(double now, bool serveHeld = true);
    /// Serves the requests held for the hosts past `ServerLimits::hostHeldPast`, for as long as each host stays within
    /// it: each client's in the order that they came, and a host's clients in turn by what they cost (`Ledger`). A
    /// server calls it after the others' requests of its pass, so that those are served first.
    void ServeHeld();
    /// `address` is where it comes from, as "host:port"; the clients of one host share a budget for the log.
    void OnConnected(PeerId peer, uint32_t version, const std::string& address = "local:0");
    void OnReceived(PeerId peer, std::span<const uint8_t> bytes);
    /// `why` is the transport's reason, if it closed the connection itself.
    void OnClosed(PeerId peer, const char* why = nullptr);
    void CloseAll();
    /// The transport's work, in seconds of the server's time, since it was last told: what the notices of the clients'
    /// requests took to send, and what their messages took to receive. Where that is more than the fixed costs that
    /// `ServerLimits` gives and the clients were charged already, the rest is shared among them by those costs, so that
    /// what a client is charged is what its requests cost whatever their pace.
    void ChargeTransport(double seconds);

    size_t ClientCount() const { return clients_.size(); }
    size_t RoomCount() const { return rooms_.size(); }
    /// Of the requests held for hosts that owe.
    size_t HeldCount() const { return ledger_.HeldCount(); }

private:
    struct Client {
        PeerId peer;
        double connectedAt;
        std::optional<Wire::Hello> hello;
        Room* room = nullptr;
        int actor = 0;
        bool inLobby = false;
    };

    /// Serves the request at once, as `OnReceived` does unless its host holds it. `withinRate` says, of a held stream
    /// batch, whether it came within its rate; a held request was charged for its receiving as it came.
    void Serve(PeerId peer, std::span<const uint8_t> bytes, std::optional<bool> withinRate = {}, bool held = false);
    /// A `held` request was counted against the client's rates as it came.
    void Receive(Client& client, std::span<const uint8_t> bytes, std::optional<bool> withinRate, bool held);
    void ShedStreams(const Client& client, const char* why);
    void Handle(Client& client, const Wire::Hello& request);
    void Handle(Client& client, const Wire::Ping& request);
    void Handle(Client& client, const Wire::Rename& request);
    void Handle(Client& client, const Wire::JoinLobby& request);
    void Handle(Client& client, const Wire::Enter& request);
    void Handle(Client& client, const Wire::Leave& request);
    template <class Request>
    void HandleInRoom(Client& client, Request& request, std::optional<bool> withinRate);

    std::variant<Room*, RoomError> ChooseRoom(const Client& client, const Wire::Enter& request);
    std::variant<Room*, RoomError> OpenRoom(const Client& client, const Wire::Enter& request);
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
    /// A line about something that the client did or that was done to it, unless the lines about its origin come too
    /// often; those left out are counted in the next that is written. `last` is the line that it goes with.
    void Log(const Client& client, const std::string& line, bool last = false);
    /// Tells the transport which clients' datagrams to drop as they come, as the ledger has them.
    void PassOnMutes();
    void ForgetHosts();

    /// The way out of the rooms and of the answers to a request, which counts the notices that they send and charges
    /// their lines to the client whose request they serve.
    class RoomOutbox : public Outbox {
    public:
        explicit RoomOutbox(RoomService& service) : service_(service) {}

        void Send(PeerId peer, const Bytes& bytes, Delivery delivery) override {
            const Client* sender = service_.serving_;
            if (sender && sender->peer != peer) {
                const Ledger::Passage passage = service_.ledger_.Relay(sender->peer, peer, bytes.size(), delivery);
                if (passage == Ledger::Passage::Shed)
                    service_.ShedStreams(
                        *sender, "sent more streams than a member could take; those past its share are not passed on");
                if (passage != Ledger::Passage::Passed) return;
            }
            service_.ledger_.NoteSent(bytes.size(), delivery);
            service_.outbox_.Send(peer, bytes, delivery);
        }

    private:
        void Close(PeerId peer, DisconnectCause cause) override { service_.outbox_.Close(peer, cause); }
        void Log(const std::string& line) override {
            if (service_.serving_) return service_.Log(*service_.serving_, line);
            service_.outbox_.Log(line);
        }

        RoomService& service_;
    };

    const ServerLimits limits_;
    Outbox& outbox_;
    RoomOutbox roomOutbox_{*this};
    Ledger ledger_;
    Client* serving_ = nullptr;  ///< whose request is being served
    double (*const workClock_)();
    std::map<PeerId, Client> clients_;
    std::map<std::string, Room> rooms_;
    Bytes roomList_;  ///< empty while out of date
    bool lobbyBehind_ = false;
    double now_ = 0, nextRoomList_ = 0, nextSweep_ = 0;
    std::minstd_rand random_;
};
