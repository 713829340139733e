/// Owns every feature's red-dot tree. It is the first client system, so the others may use it from their `Init` on.
///
///     Clients().CRedPoint().SetTargetNum(SystemType::Bag, RedPointType::BagSystem_Gift, giftCount);
#pragma once

#include "core/module/IClientSystem.h"
#include "features/reddot/RedPointSystemBase.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"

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
