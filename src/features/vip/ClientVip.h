/// The local player's VIP standing and purchases.
#pragma once

#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "features/vip/MonthCardInfo.h"
#include "features/vip/SpecialGiftChargeInfo.h"

namespace Modules::Client {

// TODO(vip): the pushes and requests that fill these.
class ClientVip final : public IClientSystem {
    REFLECTED(ClientVip, IClientSystem)

    bool IsHaveStrokeById(uint32_t id) const;
    /// A name colour's own colour or its outline's; white for an unknown one.
    Color GetColorByid(uint32_t id, bool isNameColor) const;
    Color GetColorByStr(const std::string& text) const;

    uint8_t VipLevel = 0;
    uint8_t NameColor = 0;
    /// The products that have been bought at least once.
    std::vector<uint32_t> ChargedIdList;
    OrderedMap<uint8_t, MonthCard> MonthCardInfoDic;
    OrderedMap<uint8_t, SpecialGift> SpecialGiftInfoDic;
    FIELDS(VipLevel, ChargedIdList, MonthCardInfoDic, SpecialGiftInfoDic)
};

}  // namespace Modules::Client
