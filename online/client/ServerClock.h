#pragma once

#include <algorithm>
#include <deque>

#include "online/protocol/Protocol.h"

/// The server's time and the round trip to it, estimated from pings.
class ServerClock {
public:
    /// The server read `serverTime` somewhere between these two moments of `SteadySeconds`.
    void AddSample(double askedAt, double serverTime, double answeredAt) {
        constexpr size_t kKept = 8;
        const double roundTrip = answeredAt - askedAt;
        roundTrip_ = samples_.empty() ? roundTrip : (roundTrip_ + roundTrip) / 2;
        samples_.push_back({roundTrip, serverTime - (askedAt + answeredAt) / 2});
        if (samples_.size() > kKept) samples_.pop_front();
        offset_ =
            std::ranges::min(samples_, {}, &Sample::roundTrip).offset;  // the quickest has the least room for error
    }

    /// Never runs backwards; 0 before the first sample.
    double Now() const { return samples_.empty() ? 0 : latest_ = std::max(latest_, SteadySeconds() + offset_); }
    double RoundTrip() const { return roundTrip_; }
    size_t SampleCount() const { return samples_.size(); }

private:
    struct Sample {
        double roundTrip, offset;
    };

    std::deque<Sample> samples_;
    double offset_ = 0, roundTrip_ = 0;
    mutable double latest_ = 0;
};
