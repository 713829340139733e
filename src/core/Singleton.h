/// The two forms of a single instance. Both outlive a restart of the game and end with the world.
#pragma once

#include "core/Game.h"
#include "engine/base/Service.h"
#include "engine/scene/World.h"

namespace Common {

/// Created on first use, from any thread.
template <class T>
class Singleton {
public:
    static T& Instance() { return Service<T>(); }
};

/// A single component on a persistent node of its own.
template <class T>
class MonoSingleton : public Component {
public:
    /// Creates it when there is none; empty after `DestroyInstance`.
    static Handle<T> Instance() {
        State& state = Service<State>();
        if (state._instance || state._destroyed) return state._instance;
        state._instance = World::Current().Root().template GetComponentInTree<T>(Node::Inactive::Skip);
        if (state._instance) return state._instance;
        return Node::Create(ShortName(typeid(T)), World::Current().Find("MonoSingletonRoot"))
            .template AddComponent<T>();
    }

    static bool HaveInstance() { return static_cast<bool>(Service<State>()._instance); }

    static void DestroyInstance() {
        State& state = Service<State>();
        state._destroyed = true;
        if (state._instance) state._instance->GetNode().Destroy();
    }

protected:
    void OnCreate() override {
        Handle<T>& instance = Service<State>()._instance;
        if (instance && &instance->GetNode() != &GetNode()) return GetNode().Destroy();
        if (!instance) instance = static_cast<T*>(this);
        GetNode().SetPersistent(true);
    }

private:
    struct State {
        Handle<T> _instance;
        bool _destroyed = false;
    };
};

}  // namespace Common
