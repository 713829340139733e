/// Counts heap allocations, for the tests and benchmarks of what takes no memory once it is warm. Every test program
/// and the benchmarks link it, so there is one `operator new` for all of them.
#pragma once

#include <cstdint>

namespace Testing {

/// False under a sanitizer, whose runtime keeps `operator new` to itself.
bool CountsAllocations();
/// How often this thread has called `operator new`, outside paused stretches.
uint64_t AllocationCount();

/// Between the two, this thread's allocations are not counted: for work done in the process that is not the code
/// under test, such as the sandbox's. They nest.
void PauseCounting();
void ResumeCounting();

/// Called on the allocating thread after each counted allocation, from inside `operator new`, so it must not allocate
/// itself. Null, the default, calls nothing.
using AllocationHook = void (*)();
void SetAllocationHook(AllocationHook hook);

}  // namespace Testing
