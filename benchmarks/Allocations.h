/// Counts heap allocations, for the budgets that allow none, and finds where they come from.
#pragma once

#include <cstdint>

namespace Benchmarks {

/// How often this thread has called `operator new`, outside `Uncounted` stretches.
uint64_t AllocationCount();

/// Between the two, this thread's allocations are not counted: for work done in the process that is not the client's,
/// such as the sandbox's. They nest.
void PauseCounting();
void ResumeCounting();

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
