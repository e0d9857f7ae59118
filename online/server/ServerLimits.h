#pragma once

#include <cstddef>

/// What one server gives to strangers. Each bound is several times what honest play needs.
struct ServerLimits {
    /// Messages of one kind from one member: so many a second, and so many more at once.
    struct Rate {
        double perSecond, atOnce;
    };

    size_t clients = 512;
    size_t rooms = 256;
    size_t objectsPerPlayer = 1000;
    size_t objectsPerRoom = 3000;
    size_t bufferedBytesPerRoom = 2 << 20;  ///< some 10,000 calls; past it, the player with the most is dropped
    double messagesPerSecond = 2000;
    double bytesPerSecond = 1 << 20;
    double burst = 4;     ///< seconds' worth of either rate that may come at once, as they do after a stall
    double timeout = 10;  ///< seconds for which a client may be silent, or connected without a greeting

    // In a race of four in the city, the master made 70 traffic cars at once, and sent a joiner their 70 states in a
    // quarter of a second; it wrote 105 stream batches a second and the others 21; a racer wrote its properties up to
    // 8 times a second. Past these a member is dropped.
    Rate creates{20, 300};
    Rate calls{200, 600};
    Rate streams{500, 1000};
    Rate propertyWrites{40, 120};
};
