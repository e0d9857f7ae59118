#pragma once

#include <vector>

#include "engine/core/Fields.h"

/// A function through keys, cubic between neighbours and flat outside them.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
        FIELDS(time, value, inTangent, outTangent)
    };

    std::vector<Key> keys;  ///< in order of time

    /// Straight lines through the points (time, value).
    static Curve Linear(const std::vector<Vec2>& points);

    /// Inserts a key with flat tangents, unless there is one at that time.
    void Add(float time, float value);
    /// 0 without keys.
    float Evaluate(float time) const;

    FIELDS(keys)
};
