/*
 * Settles a message's fate as it is pushed: an unreliable one may be dropped, a reliable one is
 * only delayed.
 */
#include "online/client/BadLink.h"

#include <algorithm>

void BadLink::Push(Bytes bytes, Delivery delivery, const LinkTrouble& trouble, double now) {
    constexpr int kMostResends = 8;
    const auto isLost = [&] { return static_cast<int>(random_() % 100) < trouble.lossPercent; };
    if (delivery == Delivery::Unreliable && isLost()) return;

    const double lag = std::max(trouble.lagMs, 0) / 1000.0, resend = 2 * lag + 0.02;
    // At 100 ms of lag a resend adds 0.22 s, so two losses make 0.54 s. The cap lets a reliable
    // message arrive even at 100 percent loss.
    double due = now + lag;
    if (delivery == Delivery::Reliable)
        for (int resends = 0; resends < kMostResends && isLost(); ++resends) due += resend;
    Queue(delivery).push_back({std::move(bytes), due});
}
