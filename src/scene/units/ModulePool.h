/// Pools of the models that the server puts at a scene's points and takes away again, such as tool chests.
#pragma once

#include <deque>
#include <map>

#include "core/Game.h"
#include "engine/scene/Node.h"

class ModelAssetBundleItem;

namespace Modules {

/// The idle instances of one model.
class ModulePool final : public Object {
public:
    static constexpr int SingleExpandCount = 4;

    /// Starts loading the model. Idle instances lie under a child of `parent`.
    ModulePool(const std::string& name, Node& parent);
    ~ModulePool() override;

    /// Delivers an active instance as soon as the model has loaded, and never when it fails or the pool goes first.
    void Get(Action<Node&> onGetEvent);
    /// `onRelease` stays for later releases too.
    void Release(Node& instance, Action<> onRelease = {});
    /// Instances that have been handed out stay where they are.
    void Dispose();

private:
    void OnLoaded();
    Routine Serve(Action<Node&> onGetEvent);
    Node& Allocate();
    Node& Dequeue();
    Node& Expand();
    void ExpandOnly();
    void Enqueue();

    Owned<ModelAssetBundleItem> Asset;
    Handle<Node> root;
    std::deque<Handle<Node>> Pool;
    Action<> OnRelease;
};

class ModulePoolManager final : public Object {
public:
    explicit ModulePoolManager(Node& parent) : m_parent(parent) {}

    void LoadModule(const std::string& name, Action<Node&> onGetEvent);
    /// False when there is no pool of that name.
    bool Release(const std::string& name, Node& instance);
    void Free(const std::string& name);
    void FreeAll();
    Handle<ModulePool> operator[](const std::string& name) const;

private:
    ModulePool& Allocate(const std::string& name);

    Handle<Node> m_parent;
    std::map<std::string, Owned<ModulePool>> PoolMapping;
};

}  // namespace Modules
