/*
 * Lends out copies of a model and takes them back, with a manager that keeps one pool per name. A
 * request waits in a coroutine until loading has ended, then takes the oldest idle copy, making
 * more if none is left. A returned copy goes back under the pool's root, so destroying the root
 * removes the idle copies with it.
 */
#include "scene/units/ModulePool.h"

#include "core/module/AppCoroutine.h"
#include "engine/assets/Template.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {

ModulePool::ModulePool(const std::string& name, Node& parent)
    : Asset(MakeOwned<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Item, name)),
      root(Node::Create(name + "_module_root", parent)) {
    // Loading starts in the body, when `root` exists, because OnLoaded hangs the first copies
    // there.
    Asset->Load(Bind(this, &ModulePool::OnLoaded));
}

ModulePool::~ModulePool() = default;

void ModulePool::OnLoaded() {
    if (Asset->Template) ExpandOnly();
}

void ModulePool::Get(Action<Node&> onGetEvent) {
    AppCoroutine::Coroutine().StartRoutine(Serve(std::move(onGetEvent)));
}

Routine ModulePool::Serve(Action<Node&> onGetEvent) {
    co_await Until([this] { return Asset->IsLoadComplete(); });
    // A finished load can still have failed; the callback is then dropped without a word.
    if (!Asset->Template || !onGetEvent) co_return;
    Node& instance = Allocate();
    instance.SetActive(true);
    onGetEvent(instance);
}

Node& ModulePool::Allocate() {
    // Growth comes in batches of four: with none idle, four are made, one is handed out and three
    // remain.
    return Pool.empty() ? Expand() : Dequeue();
}

Node& ModulePool::Expand() {
    ExpandOnly();
    return Dequeue();
}

Node& ModulePool::Dequeue() {
    Node& instance = *Pool.front();
    Pool.pop_front();
    return instance;
}

void ModulePool::ExpandOnly() {
    for (int i = 0; i < SingleExpandCount; ++i) Enqueue();
}

void ModulePool::Enqueue() {
    Pool.push_back(InstantiateInactive(Asset->Template->Root(), root));
}

void ModulePool::Release(Node& instance, Action<> onRelease) {
    if (onRelease) OnRelease = std::move(onRelease);
    // Back under the root, the copy counts as idle and will go when Dispose destroys the root.
    instance.SetParent(root);
    instance.SetActive(false);
    OnRelease();
    Pool.push_back(instance);
}

void ModulePool::Dispose() {
    Retire();
    Asset->Destroy();
    Pool.clear();
    if (root) root->Destroy();
}

// ---- One pool for each model

void ModulePoolManager::LoadModule(const std::string& name, Action<Node&> onGetEvent) {
    // The first request for a name creates its pool, and later ones share it, even while it is
    // still loading.
    const Handle<ModulePool> pool = (*this)[name];
    (pool ? *pool : Allocate(name)).Get(std::move(onGetEvent));
}

ModulePool& ModulePoolManager::Allocate(const std::string& name) {
    return *(PoolMapping[name] = MakeOwned<ModulePool>(name, *m_parent));
}

bool ModulePoolManager::Release(const std::string& name, Node& instance) {
    const Handle<ModulePool> pool = (*this)[name];
    if (pool) pool->Release(instance);
    return static_cast<bool>(pool);
}

void ModulePoolManager::Free(const std::string& name) {
    // Extracting takes the pool off the map before it is disposed of, and it is destroyed on
    // leaving this statement.
    if (const auto entry = PoolMapping.extract(name)) entry.mapped()->Dispose();
}

void ModulePoolManager::FreeAll() {
    // The map is emptied first, so lookups made during disposal find no pool.
    for (const auto& [name, pool] : std::exchange(PoolMapping, {})) pool->Dispose();
}

Handle<ModulePool> ModulePoolManager::operator[](const std::string& name) const {
    const auto entry = PoolMapping.find(name);
    return entry == PoolMapping.end() ? nullptr : entry->second.get();
}

}  // namespace Modules
