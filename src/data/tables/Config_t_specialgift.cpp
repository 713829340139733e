/*
 * Pairs each special gift with the recharge product it is sold as, in a cached map by gift id.
 * Gifts without a product are logged and left out.
 */
#include "data/tables/Config_t_specialgift.h"

#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"

namespace Common {

const Engine::OrderedMap<uint32_t, SpecialGiftChargeInfo>& Config_t_specialgift::SpecialGiftConfigDic() const {
    return m_specialGiftConfigDic.Get([this] {
        Engine::OrderedMap<uint32_t, SpecialGiftChargeInfo> gifts;
        for (const Row& gift : Array()) {
            if (const auto product = Config_t_recharge::Instance()->GetConfig(gift.f_RechargeID)) {
                // Stores the row's address, not a copy, so the table's rows must stay in place.
                gifts[gift.f_ID] = {&gift, product};
            } else {
                Engine::Log::Error("Config_t_specialgift SpecialGiftConfigDic, gift {} has no product {}", gift.f_ID,
                                   gift.f_RechargeID);
            }
        }
        return gifts;
    });
}

}  // namespace Common
