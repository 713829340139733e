/// Owns every feature's red-dot tree. It is the first client system, so the others may use it from their `Init` on.
///
///     Clients().CRedPoint().SetTargetNum(SystemType::Bag, RedPointType::BagSystem_Gift, giftCount);
#pragma once

#include <concepts>

#include "core/module/IClientSystem.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/reddot/RedPointSystemBase.h"

namespace Modules {

/// Makes a feature's red-dot tree known to `ClientRedPoint`, which makes the trees in the order of registration:
///
///     const RedPointTree kTree = RedPointTree::Of<TaskRPSystem>(SystemType::TaskSystem);
class RedPointTree {
public:
    template <std::derived_from<Client::RedPointSystemBase> Tree>
    static RedPointTree Of(SystemType type) {
        return RedPointTree(type, []() -> Owned<Client::RedPointSystemBase> { return MakeOwned<Tree>(); });
    }

    /// A new one of each tree, in place of one of its type.
    static void MakeAll(OrderedMap<SystemType, Owned<Client::RedPointSystemBase>>& trees);

private:
    RedPointTree(SystemType type, Owned<Client::RedPointSystemBase> (*make)());
};

}  // namespace Modules

namespace Modules::Client {

class ClientRedPoint final : public IClientSystem {
    REFLECTED(ClientRedPoint, IClientSystem)

    void Init() override;
    /// All trees go, with their counts and subscriptions.
    void Clear() override;

    /// Empty between `Clear` and `Init`. The three short forms below then do nothing, or give 0.
    Handle<RedPointSystemBase> FindSystem(SystemType type) const;
    void SetTargetNum(SystemType type, const std::string& key, uint32_t rpNum);
    void RedPointCallBack(SystemType type, const std::string& key, OnPointNumChange callBack);
    uint32_t RootNum(SystemType type) const;

    OrderedMap<SystemType, Owned<RedPointSystemBase>> RedPointSystemDic;

private:
    void SetAllList();
};

}  // namespace Modules::Client
