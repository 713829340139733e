/// Finds where the allocations that `Testing::AllocationCount` counts come from, for the budgets that allow none.
#pragma once

#include <cstdint>

namespace Benchmarks {

/// With `GLIMMERLY_ALLOCATION_STACKS` set, each counted allocation's call stack is noted, so that a benchmark can say
/// where the frames that should not allocate do.
namespace AllocationStacks {

bool IsOn();
/// Forgets the stacks noted before, and notes this thread's from now on.
void BeginFrame();
/// Stops noting.
void EndFrame();
/// Adds the stacks noted between `BeginFrame` and `EndFrame` to the totals.
void KeepFrame();
/// The most frequent kept stacks, with file and line, to standard error.
void Print(int stacks = 40);

}  // namespace AllocationStacks

}  // namespace Benchmarks
