#pragma once

#include <functional>
#include <map>
#include <set>

#include "online/protocol/Messages.h"
#include "online/protocol/Transport.h"

/// Members of a room over bare connections on one socket, from one host, which take in what comes and do nothing else
/// unless told; the first, which is the room's master, does whatever it is told, and so may the others. Their names
/// are of 60 letters that differ only in case. Pump it from the test's loop.
class Crowd {
public:
    /// Enters the members one at a time, so that the first is master; `IsFull` tells whether all got in.
    Crowd(const NetAddress& server, const NetAddress& host, const std::string& room, int members);

    static std::string Name(int n);
    bool IsFull() const { return joined_.size() == peers_.size() && closed_.empty(); }
    void Send(int member, const Wire::Request& request);
    int Actor(int member) const { return member + 1; }
    void Pump();
    size_t ClosedCount() const { return closed_.size(); }
    /// Why the server closed that member's connection, if it has.
    std::optional<DisconnectCause> ClosedFor(int member) const;

    std::vector<double> closedAt;  ///< when each was closed, in order
    /// Told each notice that reaches a member, by its number.
    std::function<void(int, const Wire::Notice&)> heard;

private:
    Transport transport_;
    std::string room_;
    std::vector<PeerId> peers_;
    std::set<PeerId> joined_;
    std::map<PeerId, DisconnectCause> closed_;
    std::vector<TransportEvent> events_;
    int connected_ = 0;
};
