#include "benchmarks/Allocations.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "tests/support/Allocations.h"

namespace {

// ---- Stacks. Noting one must not allocate, so everything lives in fixed arrays.

constexpr int kDepth = 28;
/// operator new and the noting itself.
constexpr int kSkipped = 2;
/// A frame that loads allocates thousands of times. Noting them all would slow it enough to move, against the
/// threads that load, the frame in which a load completes; the frames that matter allocate a few times.
constexpr size_t kFrameStacks = 8;
constexpr size_t kKeptStacks = 1 << 14;

struct Stack {
    std::array<void*, kDepth> frames{};
    int depth = 0;
    uint64_t count = 0;
};

const bool isNoting = std::getenv("GLIMMERLY_ALLOCATION_STACKS") != nullptr;
/// Noting happens on the thread that began the frame, until it ends.
thread_local bool isFrameOpen = false;
thread_local bool isInside = false;
std::array<Stack, kFrameStacks> frameStacks;
size_t frameStackCount = 0;
std::array<Stack, kKeptStacks> keptStacks;
uint64_t lostStacks = 0;

bool IsSame(const Stack& a, const Stack& b) {
    return a.depth == b.depth && std::equal(a.frames.begin(), a.frames.begin() + a.depth, b.frames.begin());
}

size_t HashOf(const Stack& stack) {
    size_t hash = 1469598103934665603u;
    for (int i = 0; i < stack.depth; ++i) hash = (hash ^ reinterpret_cast<size_t>(stack.frames[i])) * 1099511628211u;
    return hash;
}

// Kept out of line, so that the frames skipped are always operator new's and this one.
[[gnu::noinline]] void Note() {
    if (!isFrameOpen || isInside) return;
    if (frameStackCount == kFrameStacks) {
        ++lostStacks;
        return;
    }
    isInside = true;
    std::array<void*, kDepth + kSkipped> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    Stack& stack = frameStacks[frameStackCount++];
    stack.depth = std::max(0, depth - kSkipped);
    std::copy_n(frames.begin() + kSkipped, stack.depth, stack.frames.begin());
    isInside = false;
}

/// One line per frame of the stack, from the symbolizer, which knows file and line.
std::string Symbolize(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return "??";
    // A return address points after the call.
    const auto offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase) - 1;
    char command[1024];
    std::snprintf(command, sizeof command, "llvm-symbolizer-19 --pretty-print --obj='%s' 0x%zx 2>/dev/null",
                  info.dli_fname, static_cast<size_t>(offset));
    std::string text;
    if (FILE* pipe = popen(command, "r")) {
        char line[1024];
        while (std::fgets(line, sizeof line, pipe)) {
            if (std::strlen(line) > 1) text += "        " + std::string(line);
        }
        pclose(pipe);
    }
    return text.empty() ? std::string(info.dli_fname) + "\n" : text;
}

}  // namespace

bool Benchmarks::AllocationStacks::IsOn() {
    return isNoting;
}

void Benchmarks::AllocationStacks::BeginFrame() {
    if (!isNoting) return;
    static thread_local bool isWarm = false;
    if (!isWarm) {
        // The first backtrace loads the unwinder, which allocates.
        isInside = true;
        std::array<void*, 4> warm{};
        backtrace(warm.data(), static_cast<int>(warm.size()));
        isInside = false;
        isWarm = true;
        Testing::SetAllocationHook(&Note);
    }
    frameStackCount = 0;
    isFrameOpen = true;
}

void Benchmarks::AllocationStacks::EndFrame() {
    isFrameOpen = false;
}

void Benchmarks::AllocationStacks::KeepFrame() {
    for (size_t i = 0; i < frameStackCount; ++i) {
        const Stack& stack = frameStacks[i];
        for (size_t probe = 0, slot = HashOf(stack) % kKeptStacks; probe < kKeptStacks;
             ++probe, slot = (slot + 1) % kKeptStacks) {
            Stack& kept = keptStacks[slot];
            if (kept.count == 0) kept = stack;
            if (!IsSame(kept, stack)) continue;
            ++kept.count;
            break;
        }
    }
    frameStackCount = 0;
}

void Benchmarks::AllocationStacks::Print(int stacks) {
    if (!isNoting) return;
    isInside = true;
    std::vector<const Stack*> order;
    for (const Stack& stack : keptStacks) {
        if (stack.count > 0) order.push_back(&stack);
    }
    std::ranges::stable_sort(order, [](const Stack* a, const Stack* b) { return a->count > b->count; });
    std::fprintf(stderr, "%zu allocating stacks in the kept frames (%llu not noted)\n", order.size(),
                 static_cast<unsigned long long>(lostStacks));
    for (size_t i = 0; i < order.size() && i < static_cast<size_t>(stacks); ++i) {
        std::fprintf(stderr, "  %llu allocations:\n", static_cast<unsigned long long>(order[i]->count));
        for (int frame = 0; frame < order[i]->depth; ++frame) {
            std::fputs(Symbolize(order[i]->frames[frame]).c_str(), stderr);
        }
    }
    isInside = false;
}
