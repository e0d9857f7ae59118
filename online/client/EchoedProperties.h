#pragma once

#include <deque>

#include "online/protocol/NetProperties.h"

/// Properties that this client writes: what the server has confirmed, under the writes that are still on their way.
class EchoedProperties {
public:
    EchoedProperties() = default;
    explicit EchoedProperties(NetProperties confirmed) : confirmed_(std::move(confirmed)) {}

    void Write(NetProperties changes) { pending_.push_back(std::move(changes)); }
    /// An own write is answered once, in order.
    void Confirm(const NetProperties& changes, bool isOwn) {
        confirmed_.Merge(changes);
        if (isOwn && !pending_.empty()) pending_.pop_front();
    }
    NetProperties Current() const {
        NetProperties current = confirmed_;
        for (const NetProperties& changes : pending_) current.Merge(changes);
        return current;
    }

private:
    NetProperties confirmed_;
    std::deque<NetProperties> pending_;
};
