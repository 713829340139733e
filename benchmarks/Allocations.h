/// Counts heap allocations, for the budgets that allow none.
#pragma once

#include <cstdint>

namespace Benchmarks {

/// How often this thread has called `operator new`.
uint64_t AllocationCount();

}  // namespace Benchmarks
