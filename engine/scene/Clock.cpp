/*
 * Advances real and game time once per BeginFrame, while BeginStep moves step time up behind game
 * time, one step length for each time that IsStepDue allows.
 */
#include "engine/scene/Clock.h"

#include "engine/core/Math.h"

namespace {

/// After a longer stall the game slows down, so that catching up cannot cause the next stall.
constexpr double kLongestFrame = 0.25;

}  // namespace

Clock::State Clock::now_;

void Clock::SetStepLength(float seconds) {
    if (!std::isnan(seconds)) now_.stepLength = Clamp(seconds, kShortestStep, kLongestStep);
}

void Clock::SetScale(float scale) {
    if (!std::isnan(scale)) now_.scale = Clamp(scale, 0, 100);
}

float Clock::StepBlend() { return Clamp01(static_cast<float>(now_.gameTime - now_.stepTime) / now_.stepLength); }

void Clock::BeginFrame(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, kLongestFrame) * now_.scale;
    now_.realFrameTime = static_cast<float>(realSeconds);
    now_.frameTime = static_cast<float>(gameSeconds);
    now_.realTime += realSeconds;
    now_.gameTime += gameSeconds;
    ++now_.frameCount;
}

// The small allowance keeps rounding in the summed times from putting off a step that is just due.
bool Clock::IsStepDue() { return now_.scale > 0 && now_.stepTime + now_.stepLength <= now_.gameTime + 1e-7; }

void Clock::BeginStep() {
    now_.inStep = true;
    // A copy, so that SetStepLength called during a step does not change that step's FrameTime.
    now_.runningStep = now_.stepLength;
    now_.stepTime += now_.stepLength;
}
