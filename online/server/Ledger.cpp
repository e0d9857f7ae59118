#include "online/server/Ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRecentTime = 1;  ///< seconds over which a client's recent cost fades to a third
/// Seconds over which a host's recent cost fades to a third: short, so that the shares shrink within the first moments
/// of a flood from many hosts.
constexpr double kHostRecentTime = 0.25;
constexpr double kMostOwed = 1.5;  ///< of what a host may owe at once
/// Of the server's time, in seconds, that a client with requests held may cost at each of its turns. Small beside the
/// host's share of a pass, so that its clients take turns often; a dearer request takes the turns that it cost.
constexpr double kQuantum = 0.2e-3;

double Faded(double work, double since, double over = kRecentTime) { return work * std::exp(-since / over); }

/// Of what the host's clients that went still owe of their own shares, the part of what one may owe at once that a
/// newcomer takes on.
constexpr double kMostInherited = 0.5;
/// Requests held for a client from which its datagrams are dropped as they come: more than a game sends at once after
/// a stall of nearly the time-out (a master's 70 calls and 40 property writes, and the 70 states of the traffic for a
/// joiner), and far more than a household behind a flood has held, which is served first. Stream batches do not
/// count: they are held to their rate as they come, and a game's burst of them after a stall is shed past it.
constexpr size_t kMutedFrom = 256;

}  // namespace

// Connections

void Ledger::SetTime(double now) {
    now_ = now;
    constexpr double kRebalancedApart = 0.02;  // s
    if (now_ - rebalancedAt_ >= kRebalancedApart) Rebalance();
}

double Ledger::ShareOf(const std::string& address) const {
    const auto found = hosts_.find(address);
    return found == hosts_.end() ? std::min(limits_.hostWork.perSecond, level_) : Share(found->second);
}

const char* Ledger::Open(PeerId peer, const std::string& host) {
    Host& from = hosts_[host];
    const bool owes = Owed(from) > limits_.hostWork.atOnce;
    const double mostInherited = kMostInherited * limits_.work.atOnce / limits_.work.perSecond;
    const bool indebted = from.workPaidUntil - now_ > mostInherited;
    const ServerLimits::Rate& connections = limits_.hostConnections;
    const double opened = std::max(from.connectionsPaidUntil, now_) + 1 / connections.perSecond;
    const bool loops = (opened - now_) * connections.perSecond > connections.atOnce + 0.5;
    if (!loops) from.connectionsPaidUntil = opened;
    Account& account = accounts_.try_emplace(peer, Account{peer, host}).first->second;
    from.clients.insert(peer);
    account.workPaidUntil = indebted ? now_ : from.workPaidUntil;
    account.recentWorkAt = account.openedAt = now_;
    // The transport made it before the service heard of it, and so works on it whether it is taken or not.
    NoteTransport(peer, limits_.connection);
    ChargeHost(account, limits_.connection);
    // Coming back on new connections in a loop costs as much as any request, and the host pays for it.
    if (owes || indebted) return "its host took too much of the server's time";
    if (loops) return "its host opened connections too often";
    return nullptr;
}

double Ledger::TurnedAwayFor(const std::string& address) const {
    const auto found = hosts_.find(address);
    if (found == hosts_.end()) return 0;
    const Host& host = found->second;
    const ServerLimits::Rate& connections = limits_.hostConnections;
    const double opening = host.connectionsPaidUntil - now_ - (connections.atOnce - 0.5) / connections.perSecond;
    const double inherited = host.workPaidUntil - now_ - kMostInherited * limits_.work.atOnce / limits_.work.perSecond;
    return std::max({0.0, opening, inherited, (Owed(host) - limits_.hostWork.atOnce) / Share(host)});
}

void Ledger::Opened(PeerId peer, double seconds) {
    NoteTransport(peer, limits_.received.perMessage);
    ChargeWork(peer, seconds + Sending(peer));
}

void Ledger::Close(PeerId peer, double seconds) {
    const auto found = accounts_.find(peer);
    if (found == accounts_.end()) return;
    Account& account = found->second;
    const double going = seconds + Sending(peer);
    ChargeHost(account, going);
    Host& host = hosts_.at(account.host);
    host.workPaidUntil =
        std::max(host.workPaidUntil, std::max(account.workPaidUntil, now_) + going / limits_.work.perSecond);
    host.clients.erase(peer);
    host.held -= account.held.size();
    std::erase(host.fresh, peer);
    std::erase(host.rounds, peer);
    // The transport's work for it, its going among it, is still to be shared: its host pays for it.
    if (host.goneTransport + host.goneQueued == 0) owingHosts_.push_back(account.host);
    host.goneTransport += account.transportCost + account.streamCost + limits_.received.perMessage;
    host.goneQueued += account.queuedCost + account.queuedStreamCost;
    accounts_.erase(found);
}

void Ledger::CloseAll() {
    accounts_.clear();
    for (auto& [address, host] : hosts_) {
        host.clients.clear();
        host.fresh.clear();
        host.rounds.clear();
        host.held = 0;
    }
    holding_.clear();
    owingTransport_.clear();
    owingHosts_.clear();
}

// Requests

void Ledger::NoteSent(size_t bytes, Delivery delivery) {
    // Streams have a share of the server's time of their own, past which they are shed: a master's, sent on to every
    // member of a full room, would take most of a member's share.
    if (delivery == Delivery::Reliable) {
        ++sentMessages_;
        sentBytes_ += bytes;
    } else {
        ++streamedMessages_;
        streamedBytes_ += bytes;
    }
}

double Ledger::Sending(PeerId peer) {
    const ServerLimits::Cost& sent = limits_.sent;
    const double sending =
        sent.perMessage * double(std::exchange(sentMessages_, 0)) + sent.perByte * double(std::exchange(sentBytes_, 0));
    NoteTransport(peer, 0, sending);
    return sending;
}

double Ledger::Receiving(PeerId peer, size_t bytes) {
    const double receiving = limits_.received.perMessage + limits_.received.perByte * double(bytes);
    NoteTransport(peer, receiving);
    return receiving;
}

void Ledger::Served(PeerId peer, double seconds, size_t bytes, bool held) {
    // The transport took the message in before, and sends what it caused after.
    const double receiving = held ? 0 : Receiving(peer, bytes);
    const double cost = seconds + Sending(peer) + receiving;
    if (const auto found = accounts_.find(peer); found != accounts_.end()) found->second.lastCost = cost;
    ChargeWork(peer, cost);
    // Dropped only now, for the room was still passing its request on.
    const auto sender = accounts_.find(peer);
    if (sender == accounts_.end() || !sender->second.swamped) return;
    const std::string reason = fmt::format("passed on more than client {} could take", *sender->second.swamped);
    expel_(peer, reason.c_str());
}

bool Ledger::ChargeBytes(PeerId peer, size_t bytes) {
    Account& account = accounts_.at(peer);
    const double cost = std::max(1 / limits_.messagesPerSecond, double(bytes) / limits_.bytesPerSecond);
    account.paidUntil = std::max(account.paidUntil, now_) + cost;
    return account.paidUntil - now_ <= limits_.burst;
}

bool Ledger::ChargeRate(PeerId peer, Rate kind) {
    const ServerLimits::Rate& rate = kind == Rate::Creates   ? limits_.creates
                                     : kind == Rate::Calls   ? limits_.calls
                                     : kind == Rate::Streams ? limits_.streams
                                                             : limits_.propertyWrites;
    double& paidUntil = accounts_.at(peer).paidUntilFor[static_cast<size_t>(kind)];
    const double charged = std::max(paidUntil, now_) + 1 / rate.perSecond;
    constexpr double kRounding = 0.5;  // of a message, so that sums of shares that do not add up exactly still count
    if ((charged - now_) * rate.perSecond > rate.atOnce + kRounding) return false;
    paidUntil = charged;
    return true;
}

bool Ledger::ChargeStreamWork(PeerId peer) {
    Account& account = accounts_.at(peer);
    const ServerLimits::Rate& share = limits_.streamWork;
    const double work = limits_.streamed.perMessage * double(std::exchange(streamedMessages_, 0)) +
                        limits_.streamed.perByte * double(std::exchange(streamedBytes_, 0));
    account.streamWorkPaidUntil = std::max(account.streamWorkPaidUntil, now_) + work / share.perSecond;
    NoteTransport(peer, 0, 0, work);
    ChargeHost(account, work);
    return (account.streamWorkPaidUntil - now_) * share.perSecond <= share.atOnce;
}

double Ledger::HeaviestBut(const Account& member, PeerId sender) {
    double heaviest = 0;
    for (const auto& [peer, part] : member.waitingFrom)
        if (peer != sender) heaviest = std::max(heaviest, part.all);
    return heaviest;
}

/// A member reads what waits for it at its own pace, and the transport closes it once too much waits. So the senders
/// pay: what waits for a member is shared out by what each sent it, and while more waits than may come at once, the
/// sender whose part would be the largest, and more than an even share, has the message refused. Lighter senders, as
/// honest ones are beside a flood, pass whole. A refused stream is not passed on; anything else would leave the member
/// out of step, and so its sender is dropped, once its request has been served.
Ledger::Passage Ledger::Relay(PeerId from, PeerId to, size_t bytes, Delivery delivery) {
    const auto found = accounts_.find(to);
    if (found == accounts_.end()) return Passage::Passed;
    Account& sender = accounts_.at(from);
    if (sender.swamped) return Passage::Refused;
    Account& member = found->second;
    const ServerLimits::Rate& rate = limits_.relayed;
    // What the member read meanwhile is taken from each sender's part alike.
    if (const double left = member.waiting - (now_ - member.waitingAt) * rate.perSecond; left < member.waiting) {
        const double kept = std::max(0.0, left) / std::max(member.waiting, 1.0);
        member.waiting = std::max(0.0, left);
        for (auto at = member.waitingFrom.begin(); at != member.waitingFrom.end();) {
            Account::Portion& part = at->second;
            part.all *= kept;
            part.reliable *= kept;
            at = part.all < 1 ? member.waitingFrom.erase(at) : std::next(at);
        }
    }
    member.waitingAt = now_;

    constexpr size_t kHeld = 160;  // what the transport holds around each message, as for the buffered calls
    const double size = double(bytes + kHeld);
    const bool reliable = delivery == Delivery::Reliable;
    Account::Portion& part = member.waitingFrom[from];
    const double share = std::max(HeaviestBut(member, from), rate.atOnce / double(member.waitingFrom.size()));
    if (member.waiting + size > rate.atOnce && (reliable ? part.reliable : part.all) + size > share) {
        if (part.all < 1) member.waitingFrom.erase(from);
        if (!reliable) return Passage::Shed;
        sender.swamped = to;
        return Passage::Refused;
    }
    member.waiting += size;
    part.all += size;
    if (reliable) part.reliable += size;
    return Passage::Passed;
}

// Holding

bool Ledger::Holds(PeerId peer) const {
    const Host& host = hosts_.at(accounts_.at(peer).host);
    // Once one of its requests is held, all are, so that each client's stay in order.
    return host.held > 0 || Owed(host) > limits_.hostHeldPast;
}

bool Ledger::Hold(PeerId peer, std::span<const uint8_t> bytes, std::optional<bool> withinRate, double seconds) {
    Account& account = accounts_.at(peer);
    Host& host = hosts_.at(account.host);
    if (host.held++ == 0) holding_.push_back(account.host);
    if (account.held.empty()) {
        account.heldSince = now_;
        account.mutedWhileHeld = false;
    }
    account.held.push_back({peer, Bytes(bytes.begin(), bytes.end()), withinRate});
    account.heldBytes += bytes.size();
    account.heldOthers += !withinRate;
    NoteHeld(account);
    if (account.turn == Account::Turn::None) {
        account.turn = Account::Turn::Fresh;
        account.deficit = kQuantum;
        host.fresh.push_back(peer);
    }
    if (double(account.heldBytes) > limits_.bytesPerSecond * limits_.burst) return false;
    // Taken in now, whether it is served or not: else a flood that is never served would cost its host nothing.
    ChargeWork(peer, seconds + Receiving(peer, bytes.size()));
    return true;
}

/// A client that had nothing held waits only for the others that had none: it has a turn before those in the rounds,
/// and then joins them, so that it is fresh again only once its turn in the rounds has come and found nothing held.
Ledger::Account* Ledger::NextOf(Host& host) {
    for (;;) {
        std::deque<PeerId>& turns = host.fresh.empty() ? host.rounds : host.fresh;
        if (turns.empty()) return nullptr;
        // Of those that had nothing held, the one that holds least now, for it asks least: so where many clients start
        // to ask at one moment, as a crowd of flooders does, a household's one request is not served after one of each.
        const auto next =
            &turns == &host.rounds
                ? turns.begin()
                : std::ranges::min_element(turns, {}, [&](PeerId peer) { return accounts_.at(peer).held.size(); });
        Account& account = accounts_.at(*next);
        // In the rounds, what it saved of its turns is to cover what its last request cost, as its next may: else the
        // first turn of a crowd that started to ask at one moment would serve one request of each, whatever it cost,
        // before any other of the round.
        const bool covered = account.deficit > 0 && (&turns == &host.fresh || account.deficit >= account.lastCost);
        if (covered && !account.held.empty()) return &account;
        turns.erase(next);
        if (account.held.empty() && account.turn == Account::Turn::InRounds) {
            account.turn = Account::Turn::None;
            continue;
        }
        if (!covered) account.deficit += kQuantum;
        account.turn = Account::Turn::InRounds;
        host.rounds.push_back(account.peer);
    }
}

void Ledger::ServeHeld(const std::function<void(Held&)>& serve) {
    for (const std::string& address : std::exchange(holding_, {})) {
        const auto found = hosts_.find(address);
        if (found == hosts_.end()) continue;
        Host& host = found->second;
        while (host.held > 0 && Owed(host) <= limits_.hostHeldPast) {
            Account* account = NextOf(host);
            if (!account) break;
            Held next = std::move(account->held.front());
            account->held.pop_front();
            account->heldBytes -= next.bytes.size();
            account->heldOthers -= !next.withinRate;
            --host.held;
            NoteHeld(*account);
            serve(next);
        }
        // Its clients are looked over ten times a second at most, for a server's passes come by the thousand; all that
        // have asked beyond their part for that long go together, so that a crowd of flooders goes at once. Where some
        // of them were muted meanwhile, holding more than a game sends at once, only those go: the others may ask
        // beyond an even part only for the flooders beside them, as a heavy game does on a slow core, and the share
        // of those that went is theirs now, so each of the host's clients that was not muted starts its wait anew.
        constexpr double kLookedOverApart = 0.1;
        if (host.held > 0 && now_ - host.lookedOverAt >= kLookedOverApart) {
            host.lookedOverAt = now_;
            std::vector<std::pair<double, PeerId>> overdue;
            bool flooded = false;
            for (const PeerId peer : host.clients)
                if (const Account& account = accounts_.at(peer);
                    !account.held.empty() && now_ - account.heldSince > limits_.hostHeldLongest) {
                    overdue.emplace_back(account.heldSince, peer);
                    flooded = flooded || account.mutedWhileHeld;
                }
            std::ranges::sort(overdue);
            for (const auto& [since, peer] : overdue)
                if (!flooded || accounts_.at(peer).mutedWhileHeld)
                    expel_(peer, "asked furthest beyond its part of a host that took too much of the server's time");
            if (flooded)
                for (const PeerId peer : host.clients)
                    if (Account& account = accounts_.at(peer); !account.mutedWhileHeld) account.heldSince = now_;
        }
        if (host.held > 0) holding_.push_back(address);
    }
}

void Ledger::NoteHeld(Account& account) {
    const bool muted = account.heldOthers >= kMutedFrom;
    account.mutedWhileHeld = account.mutedWhileHeld || muted;
    if (std::exchange(account.muted, muted) != muted) mutes_.emplace_back(account.peer, muted);
}

size_t Ledger::HeldCount() const {
    size_t count = 0;
    for (const std::string& address : holding_)
        if (const auto found = hosts_.find(address); found != hosts_.end()) count += found->second.held;
    return count;
}

// The server's time

void Ledger::ChargeTransport(double seconds) {
    double fixed = unownedTransport_;
    for (const PeerId peer : owingTransport_)
        if (const auto found = accounts_.find(peer); found != accounts_.end())
            fixed += found->second.transportCost + found->second.streamCost;
    for (const std::string& address : owingHosts_) fixed += hosts_.at(address).goneTransport;
    // A pass may also send what waited from before, as the pieces of large messages: no client pays for more than
    // several times its own fixed costs, so that one that pings while the server sends another's backlog is not made
    // to pay for it. A notice that goes out alone in its datagram costs some six times its fixed cost.
    constexpr double kMostBeyond = 9;
    const double beyond = fixed > 0 ? std::min(std::max(0.0, seconds - fixed) / fixed, kMostBeyond) : 0;
    unownedTransport_ = std::exchange(unownedQueued_, 0);

    for (const std::string& address : std::exchange(owingHosts_, {})) {
        Host& host = hosts_.at(address);
        const double work = std::exchange(host.goneTransport, std::exchange(host.goneQueued, 0)) * beyond;
        host.workPaidUntil = std::max(host.workPaidUntil, now_) + work / limits_.work.perSecond;
        const double share = Share(host);
        host.hostPaidUntil = std::min(std::max(host.hostPaidUntil, now_) + work / share,
                                      std::max(host.hostPaidUntil, now_ + kMostOwed * limits_.hostWork.atOnce / share));
        if (host.goneTransport > 0) owingHosts_.push_back(address);
    }

    std::vector<std::pair<PeerId, double>> charges;
    for (const PeerId peer : std::exchange(owingTransport_, {})) {
        const auto found = accounts_.find(peer);
        if (found == accounts_.end()) continue;
        Account& account = found->second;
        const double work = account.transportCost * beyond, streams = account.streamCost * beyond;
        account.transportCost = std::exchange(account.queuedCost, 0);
        account.streamCost = std::exchange(account.queuedStreamCost, 0);
        account.owesTransport = account.transportCost + account.streamCost > 0;
        if (account.owesTransport) owingTransport_.push_back(peer);
        // What passing its streams on took beyond their fixed costs sheds them sooner, as those costs do.
        account.streamWorkPaidUntil =
            std::max(account.streamWorkPaidUntil, now_) + streams / limits_.streamWork.perSecond;
        ChargeHost(account, streams);
        charges.emplace_back(peer, work);
    }
    for (const auto& [peer, work] : charges) ChargeWork(peer, work);
}

void Ledger::NoteTransport(PeerId peer, double now, double next, double nextStreams) {
    const auto found = accounts_.find(peer);
    if (found == accounts_.end()) {
        unownedTransport_ += now;
        unownedQueued_ += next + nextStreams;
        return;
    }
    Account& account = found->second;
    account.transportCost += now;
    account.queuedCost += next;
    account.queuedStreamCost += nextStreams;
    if (!std::exchange(account.owesTransport, true)) owingTransport_.push_back(peer);
}

void Ledger::ChargeWork(PeerId peer, double seconds) {
    const auto found = accounts_.find(peer);
    if (found == accounts_.end()) return;
    Account& account = found->second;
    double& paidUntil = account.workPaidUntil;
    paidUntil = std::max(paidUntil, now_) + seconds / limits_.work.perSecond;
    if ((paidUntil - now_) * limits_.work.perSecond > limits_.work.atOnce)
        return expel_(peer, "took too much of the server's time");
    if (!ChargeHost(account, seconds)) DropCostliestOf(account.host);
}

double Ledger::Share(const Host& host, std::optional<double> level) const {
    return std::min({limits_.hostWork.perSecond + limits_.hostWorkPerClient * double(host.clients.size()),
                     limits_.hostWorkMost, level.value_or(level_)});
}

/// The hosts that ask least are given all that they ask, lightest first, as long as each asks less than an even part
/// of what is left; those that remain share the rest alike.
void Ledger::Rebalance() {
    rebalancedAt_ = now_;
    std::vector<double> asked;  // of one core, by those with nothing held
    size_t sharing = 0;
    for (const auto& [address, host] : hosts_) {
        if (host.held > 0) {
            ++sharing;
            continue;
        }
        const double rate = Faded(host.recentWork, now_ - host.recentWorkAt, kHostRecentTime) / kHostRecentTime;
        if (rate > 0) asked.push_back(rate);
    }
    std::ranges::sort(asked);
    double left = limits_.serverWork;
    sharing += asked.size();
    for (const double rate : asked) {
        if (rate * double(sharing) >= left) break;
        left -= rate;
        --sharing;
    }
    const double level = sharing > 0 ? left / double(sharing) : 1e9;
    // What a host owes stays what it is, in seconds of a core, and is paid at its new share.
    for (auto& [address, host] : hosts_)
        if (host.hostPaidUntil > now_) host.hostPaidUntil = now_ + Owed(host) / Share(host, level);
    level_ = level;
}

double Ledger::Owed(const Host& host) const { return (host.hostPaidUntil - now_) * Share(host); }

bool Ledger::ChargeHost(Account& account, double seconds) {
    account.recentWork = Faded(account.recentWork, now_ - account.recentWorkAt) + seconds;
    account.recentWorkAt = now_;
    if (account.turn != Account::Turn::None) account.deficit -= seconds;
    Host& host = hosts_.at(account.host);
    host.recentWork = Faded(host.recentWork, now_ - host.recentWorkAt, kHostRecentTime) + seconds;
    host.recentWorkAt = now_;
    const double share = Share(host), atOnce = limits_.hostWork.atOnce;
    // What it owes is held to half as much again as may come at once, so that its honest clients may come back soon
    // after the costliest have gone.
    double& paidUntil = host.hostPaidUntil;
    paidUntil = std::min(std::max(paidUntil, now_) + seconds / share, now_ + kMostOwed * atOnce / share);
    return (paidUntil - now_) * share <= atOnce;
}

/// The costliest go first, and only as many as it takes for those left to cost less than the host's share lately; none
/// that costs less than an even part of it goes, so that a flooder goes before its household.
void Ledger::DropCostliestOf(const std::string& address) {
    const Host& host = hosts_.at(address);
    std::vector<std::pair<double, PeerId>> costs;
    double total = 0;
    for (const PeerId peer : host.clients) {
        const Account& account = accounts_.at(peer);
        costs.emplace_back(Faded(account.recentWork, now_ - account.recentWorkAt), peer);
        total += costs.back().first;
    }
    std::ranges::sort(costs, std::greater());
    const double share = Share(host) * kRecentTime, evenPart = share / double(costs.size());
    for (const auto& [cost, peer] : costs) {
        if (total <= share || cost <= evenPart) break;
        total -= cost;
        expel_(peer, "cost most of a host that took too much of the server's time");
    }
}

// The log

std::optional<size_t> Ledger::ChargeLine(PeerId peer, bool last) {
    Account& account = accounts_.at(peer);
    Host& host = hosts_.at(account.host);
    const ServerLimits::Rate& rate = limits_.logLines;
    const double charged = std::max(host.linesPaidUntil, now_) + 1 / rate.perSecond;
    const bool settled = now_ - account.openedAt >= limits_.timeout;
    // Once for each client: a drop and then the going it causes are one departure.
    const bool exempt = last && !std::exchange(account.lastLineWritten, true) && settled;
    if ((charged - now_) * rate.perSecond <= rate.atOnce) {
        host.linesPaidUntil = charged;
    } else if (!exempt) {
        ++host.linesLeftOut;
        return std::nullopt;
    }
    return std::exchange(host.linesLeftOut, 0);
}

/// Streams are unreliable, and the receivers drop stale ones anyway: those that are shed cost the member nothing else,
/// and are logged once in a while.
bool Ledger::NoteShed(PeerId peer) {
    constexpr double kQuietTime = 60;
    Account& account = accounts_.at(peer);
    if (now_ - account.shedNotedAt < kQuietTime) return false;
    account.shedNotedAt = now_;
    return true;
}

/// Once all that a host owes is paid, nothing is left to keep of it but the lines left out.
std::vector<std::pair<std::string, size_t>> Ledger::Forget() {
    std::vector<std::pair<std::string, size_t>> leftOut;
    std::erase_if(hosts_, [&](const auto& entry) {
        const auto& [address, host] = entry;
        if (!host.clients.empty() || host.hostPaidUntil > now_ || host.goneTransport + host.goneQueued > 0 ||
            host.workPaidUntil > now_ || host.linesPaidUntil > now_ || host.connectionsPaidUntil > now_)
            return false;
        if (host.linesLeftOut > 0) leftOut.emplace_back(address, host.linesLeftOut);
        return true;
    });
    return leftOut;
}
