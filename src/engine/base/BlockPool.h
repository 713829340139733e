/// Recycles the small blocks that are made and dropped in mid-game, such as routines' frames, so that starting one
/// allocates nothing once the pool is warm. Each thread keeps the blocks that it has given back.
#pragma once

#include <cstddef>

namespace Engine {

void* TakeBlock(std::size_t size);
/// With the size that it was taken with.
void GiveBackBlock(void* block, std::size_t size) noexcept;

/// For containers and `std::allocate_shared`.
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { GiveBackBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace Engine
