/// Counts heap allocations, for the parts of the engine that take no memory once they are warm.
#pragma once

#include <cstdint>

namespace Testing {

/// False under a sanitizer, whose runtime keeps `operator new` to itself.
bool CountsAllocations();
/// How often this thread has called `operator new`.
uint64_t AllocationCount();

}  // namespace Testing
