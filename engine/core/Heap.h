#pragma once

/// The memory that the program has allocated, by the allocator's own account.
namespace Heap {

struct Usage {
    float usedMB = 0;
    float reservedMB = 0;  ///< taken from the system, in use or not
};

/// It walks the allocator's lists: not for every frame.
Usage Measure();
/// Gives unused pages back to the system.
void Trim();

}  // namespace Heap
