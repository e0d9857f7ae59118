#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "online/protocol/Transport.h"
#include "online/server/ServerLimits.h"

/// Who owes what of the server, and who goes for it: the ledgers of each client, of the host (address) that it comes
/// from over all its connections, and of each member for what is passed on to it, against the shares of
/// `ServerLimits`; the requests that a host past its share holds, and the order in which they are served; what may be
/// passed on to whom. It keeps no clock: the service tells it the time and what each thing cost, and drops whom it
/// names.
class Ledger {
public:
    /// Kinds of message in a room with a rate of their own.
    enum class Rate { Creates, Calls, Streams, PropertyWrites };
    enum class Passage { Passed, Shed, Refused };
    /// A request that came while its host owed, to be served later.
    struct Held {
        PeerId peer;
        Bytes bytes;
        /// Of a stream batch from a member: whether it came within its rate, which is counted as it comes.
        std::optional<bool> withinRate;
    };
    /// Drops a client, for that reason, at once; it closes the client here too, as `Close`.
    using Expel = std::function<void(PeerId peer, const char* reason)>;

    Ledger(const ServerLimits& limits, Expel expel) : limits_(limits), expel_(std::move(expel)) {}
    Ledger(const Ledger&) = delete;

    /// In seconds; it only goes forward. It sets the hosts' shares anew every little while.
    void SetTime(double now);
    /// Of one core: what the host may take now, by its clients and by what the other hosts ask.
    double ShareOf(const std::string& host) const;

    // Connections

    /// Opens the client's account with its host's, and charges the host for the connection; says why the client is
    /// to be turned away, if it is. A newcomer takes on what the host's clients that went still owe of their own
    /// shares, so that one that comes back gains nothing; but never so much that its first requests drop it: while the
    /// host owes more, it is turned away instead, until the host has paid.
    const char* Open(PeerId peer, const std::string& host);
    /// How long the host's new connections are to be turned away: until it has paid for what it owes beyond what may
    /// come at once, and for the connections that it opened beyond theirs.
    double TurnedAwayFor(const std::string& host) const;
    /// Charges the server's time that taking the connection took, and what it sent meanwhile.
    void Opened(PeerId peer, double seconds);
    /// What the client owes stays with its host, with `seconds` for its going, so that one that comes back on a new
    /// connection owes it still; what it held is gone.
    void Close(PeerId peer, double seconds);
    /// Of every client, as when the server stops; what the hosts owe is kept.
    void CloseAll();

    // Requests

    /// What follows is sent for one request; `Served` charges it.
    void Begin() { sentMessages_ = sentBytes_ = streamedMessages_ = streamedBytes_ = 0; }
    void NoteSent(size_t bytes, Delivery delivery);
    /// Charges the request of that many bytes that took the server that long, with what the transport takes to
    /// receive it unless it was held (and charged for it then), and to send what it caused; then drops its sender if it
    /// passed on more than a member could take.
    void Served(PeerId peer, double seconds, size_t bytes, bool held = false);
    /// False once the client is further ahead of its rates of messages and bytes than a burst allows.
    bool ChargeBytes(PeerId peer, size_t bytes);
    /// A message that does not fit its rate is not charged, so that a kind that sheds passes its rate on.
    bool ChargeRate(PeerId peer, Rate rate);
    /// Charges the client for passing on the streams sent since this was last asked; false while it owes more than
    /// `ServerLimits::streamWork` allows.
    bool ChargeStreamWork(PeerId peer);
    /// Whether the server may pass that message on from the sender to the member, and charges it if so. A refused
    /// message that is not a stream drops its sender once its request has been served.
    Passage Relay(PeerId sender, PeerId to, size_t bytes, Delivery delivery);

    // Holding

    /// Whether what the client sends now waits for its host's share.
    bool Holds(PeerId peer) const;
    /// Keeps the request for later, and charges what the transport took to receive it, with the `seconds` that the
    /// server took to hold it; false if the client has held too much, and is to be dropped.
    bool Hold(PeerId peer, std::span<const uint8_t> bytes, std::optional<bool> withinRate, double seconds = 0);
    /// Serves what hosts hold for as long as each stays within `ServerLimits::hostHeldPast`, each client's in the order
    /// that it came and the clients of a host fairly by what they cost (see `NextOf`). Of a host whose clients have had
    /// requests held for too long, it drops them, the one held longest first: all that have requests held are served
    /// alike, so those are the ones that ask furthest beyond their part; but where some of them were muted meanwhile,
    /// only those.
    void ServeHeld(const std::function<void(Held&)>& serve);
    size_t HeldCount() const;
    /// The clients whose datagrams are to be dropped as they come, or no longer, since this was last asked: those that
    /// have more held than their host serves them soon. What they send waits on their side, and costs nothing here.
    std::vector<std::pair<PeerId, bool>> TakeMutes() { return std::exchange(mutes_, {}); }

    /// The transport's work, in seconds of the server's time, since it was last told: what the notices of the clients'
    /// requests took to send, and what their messages took to receive. Where that is more than the fixed costs that
    /// `ServerLimits` gives and the clients were charged already, the rest is shared among them by those costs, so that
    /// what a client is charged is what its requests cost whatever their pace.
    void ChargeTransport(double seconds);

    // The log

    /// Whether a line about the client may be written: if so, how many lines about its host were left out before.
    /// `last` is the line that it goes with, which a client that has been connected for a while always has.
    std::optional<size_t> ChargeLine(PeerId peer, bool last = false);
    /// Whether a line that its streams were shed may be written, once in a while.
    bool NoteShed(PeerId peer);
    const std::string& HostOf(PeerId peer) const { return accounts_.at(peer).host; }
    /// Forgets the hosts that owe nothing and have no clients, and gives those with lines left out, and how many.
    std::vector<std::pair<std::string, size_t>> Forget();

private:
    /// A host that clients come from. What their requests cost, and lines about them in the log, are charged here too
    /// once they go, so that a client gains nothing by coming back on a new connection.
    struct Host {
        std::set<PeerId> clients;
        double workPaidUntil = 0;         ///< left by the clients that have gone
        double hostPaidUntil = 0;         ///< by all that its clients cost together
        double connectionsPaidUntil = 0;  ///< by the connections that its clients opened
        /// The fixed costs of the transport's work for its clients that have gone, now and in its next pass.
        double goneTransport = 0, goneQueued = 0;
        double linesPaidUntil = 0;  ///< for the lines of the log about its clients
        size_t linesLeftOut = 0;    ///< since the last that was written
        /// Its clients with requests held, in the order of their turns: those that had none held before theirs came,
        /// and so ask less than the others, first, the one that holds least first; then the others, each as its turn
        /// comes round.
        std::deque<PeerId> fresh, rounds;
        size_t held = 0;                          ///< requests, of all its clients
        double lookedOverAt = -1e9;               ///< when its clients were last looked over for one to drop
        double recentWork = 0, recentWorkAt = 0;  ///< of all its clients, fading over `kHostRecentTime`
    };
    struct Account {
        PeerId peer;
        std::string host;
        /// Each message takes a share of a second; these run ahead while a client sends too fast.
        double paidUntil = 0;
        std::array<double, 4> paidUntilFor{};  ///< by `Rate`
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
        std::deque<Held> held;                 ///< its requests that came while its host owed, oldest first
        size_t heldBytes = 0, heldOthers = 0;  ///< and the requests among them that are not stream batches
        double heldSince = 0;  ///< when it last had requests held after none: what it sends waits on its side too
        bool mutedWhileHeld = false;  ///< at some time since then
        /// Where it is among its host's clients with requests held, and what it may still cost before the next has a
        /// turn, in seconds of one core.
        enum class Turn { None, Fresh, InRounds } turn = Turn::None;
        double deficit = 0;
        double lastCost = 0;  ///< of its last request served, in seconds of one core
        bool muted = false;
        double openedAt = 0;
        bool lastLineWritten = false;
    };

    /// The transport's fixed cost of receiving a message of that many bytes, noted for the client.
    double Receiving(PeerId peer, size_t bytes);
    /// The transport's fixed costs of what was sent since the count started over, which starts over.
    double Sending(PeerId peer);
    /// That much of the transport's fixed costs, now and in its next pass, of the client or, once it has gone, of
    /// nobody.
    void NoteTransport(PeerId peer, double now, double next = 0, double nextStreams = 0);
    /// Of one core, by the clients that the host has, and no more than `level_`, or the level given.
    double Share(const Host& host, std::optional<double> level = {}) const;
    /// Sets `level_`: what each host that asks more than the others may take of `ServerLimits::serverWork`, an even
    /// part of what the others leave. A host with requests held asks more than it is given, whatever it took lately.
    void Rebalance();
    /// Mutes the client while it has that many requests held, and no longer.
    void NoteHeld(Account& account);
    /// Seconds of one core that the host has taken beyond its share.
    double Owed(const Host& host) const;
    /// Whose held request its host serves next, by a deficit round robin over its clients with requests held, on what
    /// each has cost: so each is served an even part of the host's share, and one that asks less is served at once.
    Account* NextOf(Host& host);
    /// Drops the client once it is further ahead of its share of the server's time than `limits_.work` allows.
    void ChargeWork(PeerId peer, double seconds);
    /// Counts what the client cost towards its host's share; false if the host is past it.
    bool ChargeHost(Account& account, double seconds);
    /// Drops the costliest clients of a host past its share whose recent cost is above an even part of it.
    void DropCostliestOf(const std::string& host);
    /// The largest part of what waits for the member, but the sender's.
    static double HeaviestBut(const Account& member, PeerId sender);

    const ServerLimits limits_;
    Expel expel_;
    double now_ = 0;
    std::map<PeerId, Account> accounts_;
    std::map<std::string, Host> hosts_;
    std::vector<std::string> holding_;                 ///< the hosts with requests held
    size_t sentMessages_ = 0, sentBytes_ = 0;          ///< reliable, since the count started over
    size_t streamedMessages_ = 0, streamedBytes_ = 0;  ///< unreliable, since a client's streams were last charged
    std::vector<PeerId> owingTransport_;               ///< the clients with transport costs noted
    std::vector<std::string> owingHosts_;              ///< those with such costs of clients that have gone
    double unownedTransport_ = 0, unownedQueued_ = 0;  ///< of messages whose client went while they were handled
    double level_ = 1e9, rebalancedAt_ = -1e9;         ///< of one core; when it was last set
    std::vector<std::pair<PeerId, bool>> mutes_;
};
