#include "engine/core/Heap.h"

#include <malloc.h>

Heap::Usage Heap::Measure() {
    constexpr float kMegabyte = 1 << 20;
    const auto heap = mallinfo2();
    // Large blocks are mapped one by one, outside the arenas.
    return {(heap.uordblks + heap.hblkhd) / kMegabyte, (heap.arena + heap.hblkhd) / kMegabyte};
}

void Heap::Trim() { malloc_trim(0); }
