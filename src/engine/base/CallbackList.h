/// A list of owned callbacks that may be changed, or destroyed, by the callbacks themselves.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Error.h"

namespace Engine {

/// A call that a template wrote down by name. Unlike callbacks added by code, it is copied with its node.
struct NamedCall {
    Handle<Object> target;
    std::string operation;

    /// Calls the operation without arguments; nothing when the target is gone.
    void operator()() const;
};

template <class... Args>
class CallbackList {
public:
    /// Adding a callback that is already listed does nothing.
    void Add(Action<Args...> callback) { Append(std::move(callback), false); }
    void AddOnce(Action<Args...> callback) { Append(std::move(callback), true); }

    /// Makes this the only callback.
    void Set(Action<Args...> callback) {
        Clear();
        Add(std::move(callback));
    }

    void Remove(const Action<Args...>& callback) {
        if (!m_state) return;
        for (Entry& entry : m_state->entries) {
            if (entry.callback == callback) entry.callback = nullptr;
        }
    }

    void Clear() {
        m_namedCalls.clear();
        if (!m_state) return;
        for (Entry& entry : m_state->entries) entry.callback = nullptr;
    }

    bool IsEmpty() const {
        const auto isLive = [](const Entry& entry) { return static_cast<bool>(entry.callback); };
        return m_namedCalls.empty() &&
               (!m_state || std::none_of(m_state->entries.begin(), m_state->entries.end(), isLive));
    }

    /// Calls the named calls, then the callbacks in the order of adding. One removed meanwhile is skipped, one added
    /// meanwhile waits for the next time, and one that throws is logged.
    void operator()(Args... args) const {
        const std::shared_ptr<State> state = m_state;
        for (const NamedCall& call : std::vector(m_namedCalls)) Guarded("Callback", call);
        if (!state) return;

        ++state->deliveries;
        for (size_t i = 0, count = state->entries.size(); i < count; ++i) {
            const Action<Args...> callback = state->entries[i].callback;
            if (state->entries[i].once) state->entries[i].callback = nullptr;
            Guarded("Callback", [&] { callback(args...); });
        }
        --state->deliveries;
    }

    std::vector<NamedCall>& NamedCalls() { return m_namedCalls; }

    CallbackList() = default;
    CallbackList(CallbackList&&) = default;
    CallbackList& operator=(CallbackList&&) = default;
    CallbackList(const CallbackList& other) { *this = other; }
    CallbackList& operator=(const CallbackList& other) {
        m_namedCalls = other.m_namedCalls;
        m_state = other.m_state ? std::make_shared<State>(State{other.m_state->entries}) : nullptr;
        return *this;
    }

private:
    struct Entry {
        Action<Args...> callback;
        bool once = false;
    };

    struct State {
        std::vector<Entry> entries;
        int deliveries = 0;  // while above zero, entries keep their places
    };

    void Append(Action<Args...> callback, bool once) {
        if (!callback) return;
        if (!m_state) m_state = std::make_shared<State>();
        std::vector<Entry>& entries = m_state->entries;
        if (m_state->deliveries == 0) std::erase_if(entries, [](const Entry& entry) { return !entry.callback; });
        for (const Entry& entry : entries) {
            if (entry.callback == callback) return;
        }
        entries.push_back({std::move(callback), once});
    }

    std::vector<NamedCall> m_namedCalls;
    std::shared_ptr<State> m_state;
};

}  // namespace Engine
