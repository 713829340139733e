/// Bases for components of which there is one. They differ in where the instance comes from and how long it lasts.
/// Destroying any other component of the type leaves the recorded instance alone.
#pragma once

#include "engine/base/Service.h"
#include "engine/scene/World.h"

namespace PelloroUISystem {

/// The record is a handle, so it empties by itself when the recorded instance is destroyed.
template <class T>
class RecordedComponent : public Engine::Component {
protected:
    static Engine::Handle<T>& instance() { return Engine::Service<Record>().instance; }

    static Engine::Handle<T> FindLoaded() {
        return Engine::World::Current().Root().template GetComponentInTree<T>(Engine::Node::Inactive::Skip);
    }

    static T& RecordNew() {
        instance() = Engine::Node::Create(Engine::ShortName(typeid(T))).template AddComponent<T>();
        return *instance();
    }

private:
    struct Record {
        Engine::Handle<T> instance;
    };
};

/// Found among the loaded nodes, or else created on a node that survives scene changes.
template <class T>
class UIPermanentSingleton : public RecordedComponent<T> {
    using Recorded = RecordedComponent<T>;

public:
    static T& Instance() {
        if (!HasInstance()) Recorded::instance() = Recorded::FindLoaded();
        return HasInstance() ? *Recorded::instance() : CreateInstance();
    }

    static bool HasInstance() { return static_cast<bool>(Recorded::instance()); }

    static T& CreateInstance() {
        T& created = Recorded::RecordNew();
        created.GetNode().SetPersistent(true);
        return created;
    }
};

/// Created on first use, and gone with the scene.
template <class T>
class UISceneSingleton : public RecordedComponent<T> {
    using Recorded = RecordedComponent<T>;

public:
    static T& Instance() {
        if (!Recorded::instance()) static_cast<UISceneSingleton&>(Recorded::RecordNew()).OnInstantiated();
        return *Recorded::instance();
    }

protected:
    virtual void OnInstantiated() {}
    virtual void OnDestroyed() {}

private:
    void OnDestroy() final {
        if (Recorded::instance().Get() == this) OnDestroyed();
    }
};

/// Never created, only found among the loaded nodes.
template <class T>
class UISingleton : public RecordedComponent<T> {
    using Recorded = RecordedComponent<T>;

public:
    static Engine::Handle<T> Instance() { return Recorded::instance(); }

    static Engine::Handle<T> CreateInstance() {
        if (!Instance()) Recorded::instance() = Recorded::FindLoaded();
        return Instance();
    }
};

}  // namespace PelloroUISystem
