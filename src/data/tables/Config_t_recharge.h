/// The products that are bought with real money.
#pragma once

#include "data/Table.h"
#include "types/ActivityTypes.h"
#include "types/ChargeType.h"

namespace Common {

struct Item_t_recharge {
    /// Its last three digits choose the icon.
    uint32_t f_ID = 0;
    ChargeType f_GsType{};
    uint32_t f_PsType = 0;
    uint32_t f_RechargeLv = 0;
    std::string f_CurrencyType;
    float f_RechargeMoney = 0;
    std::string f_ShowPrice;
    uint32_t f_RechargeDiamonds = 0;
    /// Bonuses on the first purchase of the product, and on later ones.
    uint32_t f_FirstRechargeExtraDiamonds = 0;
    uint32_t f_DailyRechargeExtraDiamonds = 0;
    uint32_t f_IOSRechargeDailyRestriction = 0;
    uint32_t realamount = 0;
    uint32_t f_VipGrowth = 0;
    EActivityType f_ActivityType{};
    std::string f_AndroidGoods;
    std::string f_IOSGoods;
    FIELDS(f_ID, f_GsType, f_PsType, f_RechargeLv, f_CurrencyType, f_RechargeMoney, f_ShowPrice, f_RechargeDiamonds,
           f_FirstRechargeExtraDiamonds, f_DailyRechargeExtraDiamonds, f_IOSRechargeDailyRestriction, realamount,
           f_VipGrowth, f_ActivityType, f_AndroidGoods, f_IOSGoods)
};

class Config_t_recharge : public KeyedTable<Config_t_recharge, &Item_t_recharge::f_ID> {
public:
    const Index& RechargeConfigDic() const { return ConfigDic(); }
    RowList<Row> GetConfigByGSType(Common::ChargeType type) const;
    /// These two log an unknown product and answer 0, which is no type.
    Common::ChargeType ChargeType(uint32_t id) const;
    EActivityType ChargeActivityType(uint32_t id) const;

    /// The bonus that a purchase of the product brings: the first bonus on its first purchase, the later one after.
    static uint32_t Bonus(bool isFirst, const Row& chargeConfig);
    /// The product's gems with its later bonus, and with its first bonus on top on the first purchase. This is not
    /// what a purchase brings, which is the gems and one bonus (`Bonus`).
    static uint32_t AllCount(bool isFirst, const Row& chargeConfig);

private:
    Found<const Row> Expected(uint32_t id) const;
};

}  // namespace Common
