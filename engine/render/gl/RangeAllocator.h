#pragma once

#include <cstdint>
#include <map>

/// Hands out runs of places in an array that may grow, lowest first.
class RangeAllocator {
public:
    struct Range {
        uint32_t first = 0, count = 0;
    };

    Range Take(uint32_t count);
    void GiveBack(Range range);
    /// One past the last place in use.
    uint32_t End() const { return end_; }

private:
    std::map<uint32_t, uint32_t> gaps_;  ///< count by first place
    uint32_t end_ = 0;
};
