/*
 * Filters the products by type, reads a product's types by id and works out its gems. The two
 * lookups by id go through `Expected`, which logs a missing product but still returns the empty
 * result, so they must test it.
 */
#include "data/tables/Config_t_recharge.h"

#include "engine/base/Log.h"

namespace Common {

// `Common::` is needed because, inside the class, the method `ChargeType` hides the enum of that
// name.
RowList<Item_t_recharge> Config_t_recharge::GetConfigByGSType(Common::ChargeType type) const {
    return ConfigDic().Where([type](const Row& row) { return row.f_GsType == type; });
}

ChargeType Config_t_recharge::ChargeType(uint32_t id) const {
    const auto product = Expected(id);
    return product ? product->f_GsType : Common::ChargeType{};
}

EActivityType Config_t_recharge::ChargeActivityType(uint32_t id) const {
    const auto product = Expected(id);
    return product ? product->f_ActivityType : EActivityType::eNone;
}

uint32_t Config_t_recharge::Bonus(bool isFirst, const Row& chargeConfig) {
    return isFirst ? chargeConfig.f_FirstRechargeExtraDiamonds : chargeConfig.f_DailyRechargeExtraDiamonds;
}

uint32_t Config_t_recharge::AllCount(bool isFirst, const Row& chargeConfig) {
    const uint32_t firstBonus = isFirst ? chargeConfig.f_FirstRechargeExtraDiamonds : 0;
    // With 100 gems, a later bonus of 10 and a first bonus of 50, this gives 160 on the first
    // purchase and 110 afterwards.
    return chargeConfig.f_RechargeDiamonds + chargeConfig.f_DailyRechargeExtraDiamonds + firstBonus;
}

Found<const Item_t_recharge> Config_t_recharge::Expected(uint32_t id) const {
    const auto product = GetConfig(id);
    if (!product) Engine::Log::Error("Config_t_recharge, there is no product {}", id);
    return product;
}

}  // namespace Common
