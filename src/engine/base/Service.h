/// Process-wide state that ends with the world, so that a new world is a fresh start. Use it in place of mutable
/// statics.
#pragma once

#include <atomic>
#include <concepts>
#include <mutex>

#include "engine/base/Object.h"

namespace Engine {

namespace Detail {

std::recursive_mutex& ServiceMutex();
void AtServiceEnd(void (*destroy)());

template <class T>
inline std::atomic<T*> service = nullptr;

template <class T>
[[gnu::noinline]] T& CreateService() {
    std::scoped_lock lock(ServiceMutex());
    if (!service<T>) {
        service<T> = new T();
        // Cleared before the deletion, so that nothing the destructor runs reaches the half-destroyed service.
        AtServiceEnd([] { delete service<T>.exchange(nullptr); });
    }
    return *service<T>;
}

}  // namespace Detail

/// The one `T`, created on first use. Creation is safe from any thread.
template <class T>
T& Service() {
    T* instance = Detail::service<T>.load(std::memory_order_acquire);
    return instance ? *instance : Detail::CreateService<T>();
}

/// The one `T` if it has been created.
template <class T>
T* FindService() {
    return Detail::service<T>.load(std::memory_order_acquire);
}

/// Destroys all services, the youngest first. The world does this when it ends.
void DestroyServices();

}  // namespace Engine
