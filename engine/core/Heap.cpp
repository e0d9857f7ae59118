#include "engine/core/Heap.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own account; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" size_t __sanitizer_get_heap_size();
#endif

Heap::Usage Heap::Measure() {
    constexpr float kMegabyte = 1 << 20;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer replaces the allocator, whose own lists then stay empty.
    return {__sanitizer_get_current_allocated_bytes() / kMegabyte, __sanitizer_get_heap_size() / kMegabyte};
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped one by one, outside the arenas.
    return {(heap.uordblks + heap.hblkhd) / kMegabyte, (heap.arena + heap.hblkhd) / kMegabyte};
#endif
}

void Heap::Trim() { malloc_trim(0); }
