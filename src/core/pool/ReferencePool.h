/// Reusable objects by class, handed out again in the order of their return. Safe from any thread.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/Game.h"

namespace Common {

class IReference {
public:
    virtual ~IReference() = default;
    /// Resets the object for its next use.
    virtual void Clear() = 0;
};

struct ReturnToPool {
    void operator()(IReference* reference) const;
};

/// An object in use. It goes back to the pool when this lets go of it, and so can never go back twice.
template <class T>
using Pooled = std::unique_ptr<T, ReturnToPool>;

class ReferencePool {
public:
    /// For diagnostics.
    struct Counts {
        int m_UsingReferenceCount = 0;
        int m_AcquireReferenceCount = 0;
        int m_ReleaseReferenceCount = 0;
        int m_AddReferenceCount = 0;
    };

    template <std::derived_from<IReference> T>
    static Pooled<T> Acquire() {
        IReference* recycled = TakeFree(typeid(T));
        return Pooled<T>(recycled ? static_cast<T*>(recycled) : new T());
    }

    /// Makes sure that `count` objects of `T` are free, so that a burst of that many later takes no memory.
    template <std::derived_from<IReference> T>
    static void Reserve(size_t count) {
        std::vector<Pooled<T>> taken;
        taken.reserve(count);
        for (size_t i = 0; i < count; ++i) taken.push_back(Acquire<T>());
    }

    static void Release(Pooled<IReference> reference);
    static Counts CountsOf(const std::type_info& type);

private:
    /// Counts an acquisition; null when a new object has to be made for it.
    static IReference* TakeFree(const std::type_info& type);
};

}  // namespace Common
