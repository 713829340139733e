/// Month cards: a reward on purchase and another for every day that they run.
#pragma once

#include <optional>

#include "data/Table.h"

namespace Common {

struct Item_t_monthcard {
    uint32_t f_CardID = 0;
    uint32_t f_RechargeID = 0;
    uint32_t f_AddSecond = 0;
    std::string f_MaleDaliyRewards;
    std::string f_FemaleDailyRewards;
    std::string f_MaleRechargeRewards;
    std::string f_FemaleRechargeRewards;
    std::string f_MonthCardName_old;
    FIELDS(f_CardID, f_RechargeID, f_AddSecond, f_MaleDaliyRewards, f_FemaleDailyRewards, f_MaleRechargeRewards,
           f_FemaleRechargeRewards, f_MonthCardName_old)

    std::string f_MonthCardName() const { return Localized(f_MonthCardName_old); }
};

class Config_t_monthcard : public KeyedTable<Config_t_monthcard, &Item_t_monthcard::f_CardID> {
public:
    const Index& MonthcardCfg() const { return ConfigDic(); }
    struct RewardData {
        std::string daily;
        std::string charge;
    };

    /// The card's rewards for the local player's sex.
    std::optional<RewardData> CurRewardConfig(uint32_t id) const;
};

}  // namespace Common
