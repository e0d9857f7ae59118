#pragma once

#include "engine/scene/Clock.h"

/// Paces a readout by real time, so that it goes on while the game is paused.
class Ostrel_RefreshTimer {
public:
    /// Counts this frame. True once in each `interval` seconds.
    bool Tick(float interval) {
        elapsed_ += Clock::RealFrameTime();
        if (elapsed_ < interval) return false;
        elapsed_ = 0;
        return true;
    }
    void MakeDue() { elapsed_ = std::numeric_limits<float>::max(); }

private:
    float elapsed_ = 0;
};
