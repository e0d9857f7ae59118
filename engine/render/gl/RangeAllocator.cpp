/*
 * Free runs below the end sit in a map ordered by first place, so a request takes the lowest gap
 * that fits and a returned run merges with its neighbours. No two gaps touch and none reaches the
 * end.
 */
#include "engine/render/gl/RangeAllocator.h"

#include <algorithm>
#include <utility>

RangeAllocator::Range RangeAllocator::Take(uint32_t count) {
    if (count == 0) return {};
    const auto gap = std::ranges::find_if(gaps_, [count](const auto& entry) { return entry.second >= count; });
    if (gap == gaps_.end()) return {std::exchange(end_, end_ + count), count};

    const auto [first, size] = *gap;
    gaps_.erase(gap);
    if (size > count) gaps_.emplace(first + count, size - count);
    return {first, count};
}

void RangeAllocator::GiveBack(Range range) {
    if (range.count == 0) return;
    if (const auto next = gaps_.find(range.first + range.count); next != gaps_.end()) {
        range.count += next->second;
        gaps_.erase(next);
    }
    if (auto before = gaps_.lower_bound(range.first); before != gaps_.begin()) {
        if (--before; before->first + before->second == range.first) {
            range = {before->first, before->second + range.count};
            gaps_.erase(before);
        }
    }
    // With 6..10 in use above the gap 4..6, giving back 6..10 merges to 4..10, so the end drops to
    // 4.
    if (range.first + range.count == end_)
        end_ = range.first;
    else
        gaps_.emplace(range.first, range.count);
}
