/// What the state machines of avatars and pets share: pooled states, and a change from one to the next.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/Game.h"
#include "core/pool/CachedLinkedList.h"
#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace Modules {

/// An object serves many visits, of many characters, so `Enter` sets up whatever a visit starts from.
template <class Type>
class CharacterState {
public:
    using StateType = Type;

    explicit CharacterState(Type type) : State(type) {}
    virtual ~CharacterState() = default;

    /// True from just before `Enter` until just before `Exit`.
    bool IsEnter() const { return m_visit.has_value(); }

    virtual void Update() {}
    virtual void LateUpdate() {}

    const Type State;

protected:
    virtual void Enter() {}
    virtual void Exit() {}

    /// A callback that is dropped when this visit ends, even if the state has been entered again by then.
    template <class Function>
    Action<> DuringVisit(Function function) {
        return Bind(&*m_visit, std::move(function));
    }

private:
    template <class Base>
    friend class StateMachine;

    void BeginVisit() {
        m_visit.emplace();
        Enter();
    }

    void EndVisit() {
        m_visit.reset();
        Exit();
    }

    std::optional<Object> m_visit;
};

/// The spare states of all characters, in a first-in-first-out queue for each type.
template <class Base>
class StatePool {
public:
    /// `T::kType` names the queue of the class.
    template <std::derived_from<Base> T>
    static std::unique_ptr<T> Take() {
        auto& queue = Service<StatePool>().m_queues[T::kType];
        if (queue.Count() == 0) {
            // The state comes back one day, and then needs a node.
            queue.AddCachedNode();
            return std::make_unique<T>();
        }
        return std::unique_ptr<T>(static_cast<T*>(queue.RemoveFirst().release()));
    }

    /// Makes spare states of `T` until `count` wait in its queue, so that the changes to come take no memory.
    template <std::derived_from<Base> T>
    static void Stock(size_t count) {
        auto& queue = Service<StatePool>().m_queues[T::kType];
        while (queue.Count() < count) queue.AddLast(std::make_unique<T>());
    }

    /// Into the queue of `type`. A type that no class has, and so no queue, drops the state.
    static void DisposeState(typename Base::StateType type, std::unique_ptr<Base> state) {
        auto& queues = Service<StatePool>().m_queues;
        const auto queue = queues.find(type);
        if (queue != queues.end()) queue->second.AddLast(std::move(state));
    }

private:
    /// Its nodes are kept for the states' return.
    std::map<typename Base::StateType, CachedLinkedList<std::unique_ptr<Base>>> m_queues;
};

template <class Base>
class StateMachine : public Object {
public:
    /// Null before the first change.
    Base* CurrState() const { return m_currState.get(); }
    /// It returns to its pool at the next change, so a state may safely end itself.
    Base* LastState() const { return m_lastState.get(); }

    /// The state that was last asked for, if it is a `T`. Outside a change, that is the current one.
    template <std::derived_from<Base> T>
    T* Latest() const {
        Base* state = m_requests.empty() ? CurrState() : m_requests.back().get();
        return state && state->State == T::kType ? static_cast<T*>(state) : nullptr;
    }

    /// A change that is asked for during another one follows it.
    void ChangeState(std::unique_ptr<Base> state) {
        if (!state) return Log::Error("State Not Exist");
        Adopt(*state);
        m_requests.push_back(std::move(state));
        if (m_isChanging) return;

        const ChangeScope scope(*this);
        while (IsAlive() && !m_requests.empty()) TakeNextRequest();
    }

    void Update() {
        if (IsRunning()) m_currState->Update();
    }

    void LateUpdate() {
        if (IsRunning()) m_currState->LateUpdate();
    }

    /// Leaves the current state for good, without reporting it.
    void Shutdown() {
        Retire();
        if (IsRunning()) m_currState->EndVisit();
    }

protected:
    /// Tells the state whom it serves.
    virtual void Adopt(Base& state) = 0;
    virtual void OnExited(Base::StateType) {}

private:
    /// Leaves the machine usable when a state throws.
    struct ChangeScope {
        explicit ChangeScope(StateMachine& machine) : machine(machine) { machine.m_isChanging = true; }
        ~ChangeScope() {
            machine.m_isChanging = false;
            machine.m_requests.clear();
        }
        StateMachine& machine;
    };

    bool IsRunning() const { return m_currState && m_currState->IsEnter(); }

    void TakeNextRequest() {
        if (IsRunning()) {
            m_currState->EndVisit();
            OnExited(m_currState->State);
        }
        // Those two call the character's owner, who may have destroyed it.
        if (!IsAlive()) return;

        if (m_lastState) StatePool<Base>::DisposeState(m_lastState->State, std::move(m_lastState));
        m_lastState = std::exchange(m_currState, std::move(m_requests.front()));
        m_requests.erase(m_requests.begin());
        m_currState->BeginVisit();
    }

    std::unique_ptr<Base> m_currState;
    std::unique_ptr<Base> m_lastState;
    std::vector<std::unique_ptr<Base>> m_requests;
    bool m_isChanging = false;
};

}  // namespace Modules
