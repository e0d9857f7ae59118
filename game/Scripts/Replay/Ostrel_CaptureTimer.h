#pragma once

#include <algorithm>

#include "engine/scene/Clock.h"

/// Picks the physics steps at which a recorder takes a frame. The interval is thereby rounded up to whole steps.
class Ostrel_CaptureTimer {
public:
    explicit Ostrel_CaptureTimer(int frameRate = 1) : interval_(1.0 / std::max(frameRate, 1)) {}

    void Restart() { lastCapture_ = Clock::GameTime(); }
    /// Restarts when it says yes.
    bool TakeTurn() {
        constexpr double kRounding = 1e-6;  // s; two steps of 0.02f fall just short of 1/25
        if (Clock::GameTime() - lastCapture_ < interval_ - kRounding) return false;
        Restart();
        return true;
    }

private:
    double interval_, lastCapture_ = 0;
};
