/*
 * Keeps a list of factories, one entry per registration, and builds the live red-dot trees from
 * it. Constructing a `RedPointTree` adds an entry; `Init` empties the dictionary, makes the trees
 * and then initialises them. The calls by system type go through `FindSystem` and tolerate a
 * missing tree.
 */
#include "ui/reddot/ClientRedPoint.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"

namespace Modules {
namespace {

using MakeTree = Owned<Client::RedPointSystemBase> (*)();

// The list is a local static, created on first use, so registrations from static objects in other
// source files work in whatever order those are initialised.
std::vector<std::pair<SystemType, MakeTree>>& Trees() {
    static std::vector<std::pair<SystemType, MakeTree>> trees;
    return trees;
}

}  // namespace

RedPointTree::RedPointTree(SystemType type, MakeTree make) {
    Trees().emplace_back(type, make);
}

void RedPointTree::MakeAll(OrderedMap<SystemType, Owned<Client::RedPointSystemBase>>& trees) {
    // A type registered twice keeps the tree of the later registration.
    for (const auto& [type, make] : Trees()) trees[type] = make();
}

}  // namespace Modules

namespace Modules::Client {

CLIENT_SYSTEM(ClientRedPoint, CRedPoint, 1);

void ClientRedPoint::Init() {
    PATCHABLE(ClientRedPoint::Init);
    RedPointSystemDic.clear();
    RedPointTree::MakeAll(RedPointSystemDic);
    // Runs once the dictionary is complete, so a tree's `Init` can already find the others.
    SetAllList();
}

void ClientRedPoint::SetAllList() {
    PATCHABLE(ClientRedPoint::SetAllList);
    for (const auto& entry : RedPointSystemDic) Guarded(EnumName(entry.first), [&] { entry.second->Init(); });
}

void ClientRedPoint::Clear() {
    PATCHABLE(ClientRedPoint::Clear);
    RedPointSystemDic.clear();
}

Handle<RedPointSystemBase> ClientRedPoint::FindSystem(SystemType type) const {
    PATCHABLE(ClientRedPoint::FindSystem, type);
    const auto entry = RedPointSystemDic.find(type);
    return entry == RedPointSystemDic.end() ? nullptr : entry->second.get();
}

void ClientRedPoint::SetTargetNum(SystemType type, const std::string& key, uint32_t rpNum) {
    PATCHABLE(ClientRedPoint::SetTargetNum, type, key, rpNum);
    if (const Handle<RedPointSystemBase> system = FindSystem(type)) system->SetTargetNum(key, rpNum);
}

void ClientRedPoint::RedPointCallBack(SystemType type, const std::string& key, OnPointNumChange callBack) {
    PATCHABLE(ClientRedPoint::RedPointCallBack, type, key, callBack);
    if (const Handle<RedPointSystemBase> system = FindSystem(type)) system->RedPointCallBack(key, std::move(callBack));
}

uint32_t ClientRedPoint::RootNum(SystemType type) const {
    PATCHABLE(ClientRedPoint::RootNum, type);
    const Handle<RedPointSystemBase> system = FindSystem(type);
    // A tree that has no root item gives 0 too, just like a missing tree.
    return system && system->RootItem ? system->RootItem->CachePointNum : 0;
}

}  // namespace Modules::Client
