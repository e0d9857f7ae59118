#pragma once

#include <algorithm>
#include <deque>
#include <optional>

#include "online/protocol/Protocol.h"

/// The server's time and the round trip to it, estimated from pings.
class ServerClock {
public:
    /// A first guess. It errs behind, since a clock that had run ahead would have to stand still.
    void Start(double serverTime, double roundTrip) {
        offset_ = serverTime - SteadySeconds();
        roundTrip_ = roundTrip;
    }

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

    bool IsStarted() const { return offset_.has_value(); }
    /// Never runs backwards; 0 until started.
    double Now() const { return offset_ ? latest_ = std::max(latest_, SteadySeconds() + *offset_) : 0; }
    double RoundTrip() const { return roundTrip_; }
    size_t SampleCount() const { return samples_.size(); }

private:
    struct Sample {
        double roundTrip, offset;
    };

    std::deque<Sample> samples_;
    std::optional<double> offset_;
    double roundTrip_ = 0;
    mutable double latest_ = 0;
};
