#include "tests/support/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocations = 0;
thread_local int pausedDepth = 0;
Testing::AllocationHook hook = nullptr;

}  // namespace

uint64_t Testing::AllocationCount() {
    return allocations;
}

void Testing::PauseCounting() {
    ++pausedDepth;
}

void Testing::ResumeCounting() {
    --pausedDepth;
}

void Testing::SetAllocationHook(AllocationHook allocationHook) {
    hook = allocationHook;
}

// The sanitizers keep every form of operator new to themselves, and pair what they hand out with their own delete.
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)

bool Testing::CountsAllocations() {
    return false;
}

#else

bool Testing::CountsAllocations() {
    return true;
}

namespace {

// Inlined, so that a hook that notes call stacks finds operator new right below itself.
[[gnu::always_inline]] inline void Count() {
    if (pausedDepth > 0) return;
    ++allocations;
    if (hook) hook();
}

}  // namespace

// The array and non-throwing forms end up in these.

void* operator new(std::size_t size) {
    Count();
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    Count();
    const auto align = static_cast<std::size_t>(alignment);
    if (void* memory = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

#endif
