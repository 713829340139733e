#include "engine/base/BlockPool.h"

#include <array>
#include <new>

namespace Engine {
namespace {

constexpr std::size_t kStep = 64;
/// Larger blocks go to the heap as they are.
constexpr std::size_t kClasses = 32;

struct FreeBlock {
    FreeBlock* next;
};

/// Free blocks by size class, handed back to the heap when the thread ends.
struct FreeLists {
    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        for (FreeBlock* list : lists) {
            while (list) ::operator delete(std::exchange(list, list->next));
        }
    }

    std::array<FreeBlock*, kClasses> lists{};
};

thread_local FreeLists freeLists;

/// 0 for a block too large to keep.
std::size_t ClassOf(std::size_t size) {
    const std::size_t sizeClass = (std::max<std::size_t>(size, 1) + kStep - 1) / kStep;
    return sizeClass <= kClasses ? sizeClass : 0;
}

}  // namespace

void* TakeBlock(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == 0) return ::operator new(size);
    FreeBlock*& list = freeLists.lists[sizeClass - 1];
    if (!list) return ::operator new(sizeClass * kStep);
    return std::exchange(list, list->next);
}

void GiveBackBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == 0) return ::operator delete(block);
    FreeBlock*& list = freeLists.lists[sizeClass - 1];
    list = new (block) FreeBlock{list};
}

}  // namespace Engine
