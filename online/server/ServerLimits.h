#pragma once

#include <cstddef>

/// What one server gives to strangers. Each bound is several times what honest play needs.
struct ServerLimits {
    size_t clients = 512;
    size_t rooms = 256;
    size_t objectsPerPlayer = 1000;
    size_t objectsPerRoom = 3000;
    size_t bufferedBytesPerRoom = 2 << 20;  ///< some 10,000 calls; past it, the player with the most is dropped
    double messagesPerSecond = 2000;
    double bytesPerSecond = 1 << 20;
    double burst = 4;     ///< seconds' worth of either rate that may come at once, as they do after a stall
    double timeout = 10;  ///< seconds for which a client may be silent, or connected without a greeting
};
