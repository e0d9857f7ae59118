/*
 * Builds a curve from sorted keys and evaluates it by finding the two keys around a time and
 * blending their values and tangents.
 */
#include "engine/core/Curve.h"

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve;
    for (Vec2 point : points) curve.Add(point.x, point.y);
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        Key &from = curve.keys[i - 1], &to = curve.keys[i];
        // Add has sorted the keys and dropped repeated times, so the divisor is above zero.
        from.outTangent = to.inTangent = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

void Curve::Add(float time, float value) {
    const auto next = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (next == keys.end() || next->time != time) keys.insert(next, {time, value});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly after the time, so a time exactly on a key starts that key's span.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;

    const Key& from = to[-1];
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    // The tangent part vanishes at both keys, where t * (1 - t) is 0.
    return Lerp(from.value, to->value, Ease(t)) + span * t * (1 - t) * (from.outTangent * (1 - t) - to->inTangent * t);
}
