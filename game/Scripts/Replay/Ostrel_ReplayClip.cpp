/*
 * Stores recorded frames in time order and finds those that belong to a moment of playback.
 * `AddFrame` makes the time stamps relative to the first frame, and finalizing closes the clip to
 * further ones. The lookups are binary searches, so frames must be added in rising time.
 */
#include "game/Scripts/Replay/Ostrel_ReplayClip.h"

#include "engine/core/Log.h"

namespace {

template <class T>
std::set<T> Distinct(const std::vector<Ostrel_ReplayFrame>& frames, T Ostrel_VehicleFrameData::*member) {
    std::set<T> values;
    for (const Ostrel_ReplayFrame& frame : frames)
        for (const Ostrel_VehicleFrameData& record : frame.vehicleData) values.insert(record.*member);
    return values;
}

}  // namespace

void Ostrel_ReplayClip::AddFrame(Ostrel_ReplayFrame frame) {
    if (isFinalized) return Log::Warning("Cannot add frames to finalized clip.");
    if (frames.empty()) startTimestamp = frame.timestamp;
    // A first frame at 12.5 s is stored as 0, and one at 13 s as 0.5.
    frame.timestamp -= startTimestamp;
    frames.push_back(std::move(frame));
}

const Ostrel_ReplayFrame* Ostrel_ReplayClip::GetFrame(int index) const {
    return index >= 0 && index < FrameCount() ? &frames[index] : nullptr;
}

const Ostrel_ReplayFrame* Ostrel_ReplayClip::GetFrameAtTime(float time) const {
    if (frames.empty()) return nullptr;
    // The last frame is outside the search range, so a time past the end yields that frame and not
    // an invalid iterator.
    return &*std::ranges::lower_bound(frames.begin(), frames.end() - 1, time, {}, &Ostrel_ReplayFrame::timestamp);
}

Ostrel_ReplayClip::Between Ostrel_ReplayClip::GetInterpolationFrames(float time) const {
    // A single frame is returned without a partner, and an empty clip gives null.
    if (frames.size() < 2) return {GetFrame(0)};
    time = ClampTime(time);
    // The range leaves out the first and last frames, so `b` is a real frame with one before it.
    // At the very end this gives the last two frames and an alpha of 1.
    const auto b =
        std::ranges::upper_bound(frames.begin() + 1, frames.end() - 1, time, {}, &Ostrel_ReplayFrame::timestamp);
    const auto a = b - 1;
    return {&*a, &*b, InverseLerp(a->timestamp, b->timestamp, time)};
}

Ostrel_ReplayClip::Between Ostrel_ReplayClip::FramesFor(float time, bool interpolate) const {
    return interpolate ? GetInterpolationFrames(time) : Between{GetFrameAtTime(time)};
}

std::set<int> Ostrel_ReplayClip::GetRecordedVehicleIds() const {
    return Distinct(frames, &Ostrel_VehicleFrameData::vehicleId);
}

std::vector<std::string> Ostrel_ReplayClip::GetRecordedVehicleNames() const {
    const std::set<std::string> names = Distinct(frames, &Ostrel_VehicleFrameData::vehicleName);
    return {names.begin(), names.end()};
}

int64_t Ostrel_ReplayClip::GetApproximateMemoryUsage() const {
    constexpr int64_t kBytesPerRecord = 100;
    // An estimate that takes the first frame's vehicle count for all frames: 4 vehicles over 300
    // frames give 120000 bytes.
    return frames.empty() ? 0 : std::ssize(frames.front().vehicleData) * FrameCount() * kBytesPerRecord;
}
