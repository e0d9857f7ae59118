/*
 * Hands out the ground of one block without overlaps. Both searches propose plots and leave the
 * decision to Take, which tests each against the edge and everything in taken_ and records it on
 * success. Plots taken by an earlier call, and the reserved ones, therefore limit the later calls.
 */
#include "content/city/Land.h"

#include "engine/core/Bounds.h"

using namespace Polylines;

bool Land::Take(const Plot& plot) {
    const auto overlaps = [&](const Plot& other) { return plot.Overlaps(other); };
    const auto isInside = [&](Vec3 point) { return Encloses(edge_, point); };
    const auto isCovered = [&](Vec3 point) { return plot.Contains(point); };
    // The newest plots are tested first, as a search along the edge most often collides with the
    // one it has just placed. Corners inside the edge are not enough: where the edge bends
    // inwards, its point can stick into a plot whose four corners are all inside.
    if (std::any_of(taken_.rbegin(), taken_.rend(), overlaps) || !std::ranges::all_of(plot.Outline(), isInside) ||
        std::ranges::any_of(edge_, isCovered))
        return false;
    taken_.push_back(plot);
    return true;
}

std::vector<Plot> Land::TakeFrontage(const std::function<Vec2()>& nextSize, Vec2 smallest, float gap) {
    constexpr float kSetback = 1.3f;  // clears a block's rounded corners
    const float length = LengthOf(edge_);
    std::vector<Plot> plots;
    Vec2 wanted = nextSize();
    for (float along = -3; along < length; along += 0.5f) {
        for (float shrink : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
            const Vec2 size = Lerp(wanted, smallest, shrink);
            const Plot plot = Plot::Behind(At(edge_, along + size.x / 2), size, kSetback);
            if (!Take(plot)) continue;
            plots.push_back(plot);
            // The loop adds 0.5 again, so the next try starts 0.05 m beyond the gap, clear of
            // rounding. After a plot of 12 m at 10 with a gap of 2, that is 24.05.
            along += size.x + gap - 0.45f;
            // A new size is asked for only once a plot is placed. Until then the same one is tried
            // every half metre, in five steps down to the smallest.
            wanted = nextSize();
            break;
        }
    }
    return plots;
}

std::vector<Plot> Land::TakeGrid(Vec2 size, float gap, size_t most) {
    Vec3 longest;
    for (size_t i = 1; i < edge_.size(); ++i)
        if (Distance(edge_[i], edge_[i - 1]) > Length(longest)) longest = edge_[i] - edge_[i - 1];
    const Pose frame{edge_.front(), LookAlong(longest)};
    Bounds bounds;
    for (Vec3 point : edge_) bounds.Include(frame.ToLocal(point));

    std::vector<Plot> plots;
    // Steps of a third of the pitch find room that a full pitch would miss. Three steps separate
    // neighbours by exactly size plus gap, and the 0.01 taken off the margin below keeps their
    // grown plots from touching.
    for (float x = bounds.min.x; x < bounds.max.x; x += (size.x + gap) / 3) {
        for (float z = bounds.min.z; z < bounds.max.z; z += (size.y + gap) / 3) {
            const Plot plot{Within(frame, {x, 0, z}), size};
            if (plots.size() < most && Take(plot.Grown(gap / 2 - 0.01f))) plots.push_back(plot);
        }
    }
    return plots;
}
