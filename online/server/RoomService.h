#pragma once

#include <array>
#include <deque>
#include <random>
#include <set>

#include "online/server/Room.h"

/// The server's logic, apart from sockets and clocks: clients, the lobby, matchmaking and the rooms.
class RoomService {
public:
    /// `workClock` tells how much of the server's time has gone, in seconds, so that each client is charged what its
    /// requests cost.
    RoomService(const ServerLimits& limits, Outbox& outbox, double (*workClock)() = ThreadSeconds)
        : limits_(limits), outbox_(outbox), workClock_(workClock) {}
    RoomService(const RoomService&) = delete;

    /// Sets the time for what follows, in seconds, and does what has come due; with `serveHeld`, that serves what hosts
    /// that have paid enough hold too, as `ServeHeld` does.
    void Advance(double now, bool serveHeld = true);
    /// Serves the requests held for the hosts past `ServerLimits::hostHeldPast`, in the order that they came, for as
    /// long as each host stays within it. A server calls it after the others' requests of its pass, so that those are
    /// served first.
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
    size_t HeldCount() const;

private:
    /// A host that clients come from. What their requests cost, and lines about them in the log, are charged here too
    /// once they go, so that a client gains nothing by coming back on a new connection.
    struct Origin {
        std::set<PeerId> clients;
        double workPaidUntil = 0;         ///< left by the clients that have gone
        double hostPaidUntil = 0;         ///< by all that its clients cost together
        double connectionsPaidUntil = 0;  ///< by the connections that its clients opened
        /// The fixed costs of the transport's work for its clients that have gone, now and in its next pass.
        double goneTransport = 0, goneQueued = 0;
        double linesPaidUntil = 0;  ///< for the lines of the log about its clients
        size_t linesLeftOut = 0;    ///< since the last that was written
        /// Its clients' requests that came while it owed, oldest first, and when each came. A stream batch from a
        /// member is held to its rate as it comes, not as it is served.
        struct Held {
            PeerId peer;
            Bytes bytes;
            double at;
            std::optional<bool> withinRate;
        };
        std::deque<Held> held;
        double heldDropAt = -1e9;  ///< when its client with the most held was last dropped
    };
    struct Client {
        PeerId peer;
        double connectedAt;
        std::string origin;
        std::optional<Wire::Hello> hello;
        Room* room = nullptr;
        int actor = 0;
        bool inLobby = false;
        /// Each message takes a share of a second; these run ahead while a client sends too fast.
        double paidUntil = 0;
        std::array<double, 4> paidUntilFor{};  ///< by `RateKind`
        double workPaidUntil = 0;              ///< by the server's time that its requests took
        double streamWorkPaidUntil = 0;        ///< by the transport's work on passing its streams on
        double shedNotedAt = -1e9;             ///< when streams that came too fast were last logged
        /// Bytes passed on to it for others that it may not have read yet, which drain at `limits_.relayed`'s rate,
        /// and each sender's part of them: all of it, and what was reliable.
        struct Portion {
            double all = 0, reliable = 0;
        };
        double waiting = 0, waitingAt = 0;
        std::map<PeerId, Portion> waitingFrom;
        /// A member to whom this one's request would have passed on more reliable messages than its share.
        std::optional<PeerId> swamped;
        /// The fixed costs of the transport's work for it, by which its measured work is shared: what is to be sent or
        /// was received by the transport's last pass, and what its requests have since given it to send.
        double transportCost = 0, streamCost = 0, queuedCost = 0, queuedStreamCost = 0;
        bool owesTransport = false;  ///< whether it is among `owingTransport_`
        double recentWork = 0;       ///< of all kinds, fading by half in a little under a second
        double recentWorkAt = 0;
        size_t heldBytes = 0;  ///< of its requests among its host's held
    };
    enum class RateKind { Creates, Calls, Streams, PropertyWrites };

    /// Serves the request at once, as `OnReceived` does unless its host holds it. `withinRate` says, of a held stream
    /// batch, whether it came within its rate.
    void Serve(PeerId peer, std::span<const uint8_t> bytes, std::optional<bool> withinRate = {});
    void Receive(Client& client, std::span<const uint8_t> bytes, std::optional<bool> withinRate);
    bool Charge(Client& client, size_t bytes) const;
    /// The server's time since `startedAt`, with the transport's for what was sent meanwhile; the count starts over.
    double WorkSince(double startedAt, PeerId peer);
    /// That much of the transport's fixed costs, now and in its next pass, of the client or, once it has gone, of
    /// nobody.
    void NoteTransport(PeerId peer, double now, double next = 0, double nextStreams = 0);
    /// Of one core, by the clients that the host has.
    double HostShare(const Origin& origin) const;
    /// Seconds of one core that the host has taken beyond its share.
    double HostOwed(const Origin& origin) const;
    /// Counts what the client cost towards its host's share; false if the host is past it.
    bool ChargeHost(Client& client, double seconds);
    /// Drops the costliest client of a host past its share whose recent cost is above an even part of it.
    void DropCostliestOf(const std::string& host);
    /// Drops the client once it is further ahead of its share of the server's time than `limits_.work` allows.
    void ChargeWork(PeerId peer, double seconds);
    /// A message that does not fit is not charged, so that a kind that sheds passes its rate on.
    bool Charge(Client& client, RateKind kind) const;
    void ShedStreams(Client& client, const char* why);
    /// Whether the server may pass that message on from the sender to the member, and charges it if so.
    bool Relay(Client& sender, PeerId to, size_t bytes, Delivery delivery);
    /// The largest part of what waits for the member, but the sender's.
    static double HeaviestBut(const Client& member, const Client& sender);
    /// Charges the client for passing on the streams sent since the work was last charged; false while it owes more
    /// than `limits_.streamWork` allows.
    bool ChargeStreamWork(Client& client);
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
    /// often; those left out are counted in the next that is written.
    void Log(const Client& client, const std::string& line);
    void ForgetOrigins();

    /// The way out of the rooms and of the answers to a request, which counts the notices that they send and charges
    /// their lines to the client whose request they serve.
    class RoomOutbox : public Outbox {
    public:
        explicit RoomOutbox(RoomService& service) : service_(service) {}

        void Send(PeerId peer, const Bytes& bytes, Delivery delivery) override {
            Client* sender = service_.serving_;
            if (sender && sender->peer != peer && !service_.Relay(*sender, peer, bytes.size(), delivery)) return;
            // Streams have a share of the server's time of their own, past which they are shed: a master's, sent on
            // to every member of a full room, would take most of a member's share.
            if (delivery == Delivery::Reliable) {
                ++service_.sentMessages_;
                service_.sentBytes_ += bytes.size();
            } else {
                ++service_.streamedMessages_;
                service_.streamedBytes_ += bytes.size();
            }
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
    Client* serving_ = nullptr;                ///< whose request is being served
    size_t sentMessages_ = 0, sentBytes_ = 0;  ///< reliable, through `roomOutbox_`, since the work was last charged
    size_t streamedMessages_ = 0, streamedBytes_ = 0;  ///< unreliable, the same
    double (*const workClock_)();
    std::map<PeerId, Client> clients_;
    std::vector<PeerId> owingTransport_;               ///< the clients with transport costs noted
    std::vector<std::string> owingOrigins_;            ///< those with such costs of clients that have gone
    double unownedTransport_ = 0, unownedQueued_ = 0;  ///< of messages whose client went while they were handled
    std::map<std::string, Origin> origins_;
    std::vector<std::string> holding_;  ///< the hosts with requests held
    std::map<std::string, Room> rooms_;
    Bytes roomList_;  ///< empty while out of date
    bool lobbyBehind_ = false;
    double now_ = 0, nextRoomList_ = 0, nextSweep_ = 0;
    std::minstd_rand random_;
};
