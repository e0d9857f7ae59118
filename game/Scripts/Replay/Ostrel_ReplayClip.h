#pragma once

#include <chrono>
#include <set>

#include "game/Scripts/Replay/Ostrel_ReplayFrame.h"

/// A stretch of driving. It lives in memory only, held as `Shared`.
struct Ostrel_ReplayClip {
    /// The frames around a moment. Without `b` there is nothing to blend; without `a`, nothing to show.
    struct Between {
        const Ostrel_ReplayFrame *a = nullptr, *b = nullptr;
        float alpha = 0;
    };

    std::string clipName = "New Recording";
    int frameRate = 30;  ///< what the recorder aimed at; lookups go by the time stamps
    std::chrono::system_clock::time_point recordedTime;
    std::vector<Ostrel_ReplayFrame> frames;
    float startTimestamp = 0;  ///< game time of the first frame
    bool isFinalized = false;

    int FrameCount() const { return static_cast<int>(frames.size()); }
    float Duration() const { return frames.empty() ? 0 : frames.back().timestamp - frames.front().timestamp; }
    float ClampTime(float time) const { return Clamp(time, 0, Duration()); }

    void AddFrame(Ostrel_ReplayFrame frame);
    void FinalizeRecording() { isFinalized = true; }

    const Ostrel_ReplayFrame* GetFrame(int index) const;
    /// At or just after that time.
    const Ostrel_ReplayFrame* GetFrameAtTime(float time) const;
    Between GetInterpolationFrames(float time) const;
    /// By one of the two lookups above.
    Between FramesFor(float time, bool interpolate) const;

    std::set<int> GetRecordedVehicleIds() const;
    std::vector<std::string> GetRecordedVehicleNames() const;
    /// Bytes.
    int64_t GetApproximateMemoryUsage() const;
};
