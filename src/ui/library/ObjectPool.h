/// Pools of reusable objects and lists. A pool owns every element that it has made.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace PelloroUISystem {

// Hands out elements from a free stack, making a new one only when the stack is empty, and takes
// them back through `Release`. Elements live in a deque that only grows at its end, so the
// references handed out and the pointers on the stack stay valid. The last one released is the
// first reused.
template <class T>
class ObjectPool {
public:
    ObjectPool(Engine::Action<T&> actionOnGet, Engine::Action<T&> actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    int countAll() const { return static_cast<int>(m_elements.size()); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    T& Get() {
        // A new element goes through the stack too, so both cases share the steps below.
        if (m_Stack.empty()) m_Stack.push_back(&m_elements.emplace_back());
        T& element = *m_Stack.back();
        m_Stack.pop_back();
        m_ActionOnGet(element);
        return element;
    }

    void Release(T& element) {
        // A second entry for the same element would hand it to two callers at once.
        if (std::ranges::find(m_Stack, &element) != m_Stack.end()) {
            Engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        m_ActionOnRelease(element);
        m_Stack.push_back(&element);
    }

private:
    std::deque<T> m_elements;
    std::vector<T*> m_Stack;
    Engine::Action<T&> m_ActionOnGet;
    Engine::Action<T&> m_ActionOnRelease;
};

template <class T>
class UIListPool {
public:
    using List = std::vector<T>;

    static List& Get() { return Engine::Service<UIListPool>().s_ListPool.Get(); }
    static void Release(List& list) { Engine::Service<UIListPool>().s_ListPool.Release(list); }

private:
    // Clearing on release drops the contents but keeps the vector's capacity for the next user.
    ObjectPool<List> s_ListPool{nullptr, [](List& list) { list.clear(); }};
};

}  // namespace PelloroUISystem
