#pragma once

#include <deque>
#include <random>

#include "online/protocol/NetValue.h"
#include "online/protocol/Protocol.h"

/// Simulated trouble for one direction of a connection.
struct LinkTrouble {
    int lagMs = 0;
    int lossPercent = 0;
};

/// The messages on their way in one direction. A lost reliable message is late by a resend, and holds up those behind
/// it.
class BadLink {
public:
    void Push(Bytes bytes, Delivery delivery, const LinkTrouble& trouble, double now);

    /// Calls `deliver(bytes, delivery)` for each message that is due.
    template <class Deliver>
    void Drain(double now, Deliver deliver) {
        for (Delivery delivery : {Delivery::Reliable, Delivery::Unreliable})
            for (auto& queue = Queue(delivery); !queue.empty() && queue.front().due <= now; queue.pop_front())
                deliver(queue.front().bytes, delivery);
    }

private:
    struct Message {
        Bytes bytes;
        double due;
    };

    std::deque<Message>& Queue(Delivery delivery) { return delivery == Delivery::Reliable ? reliable_ : unreliable_; }

    std::deque<Message> reliable_, unreliable_;
    std::minstd_rand random_;  ///< not the game's, whose runs must not depend on traffic
};
