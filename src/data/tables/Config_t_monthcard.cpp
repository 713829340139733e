/*
 * Looks up a month card by id and picks its daily and recharge reward texts by the local player's
 * sex, still unparsed.
 */
#include "data/tables/Config_t_monthcard.h"

#include "data/LocalSex.h"

namespace Common {

std::optional<Config_t_monthcard::RewardData> Config_t_monthcard::CurRewardConfig(uint32_t id) const {
    const auto card = GetConfig(id);
    if (!card) return std::nullopt;
    return RewardData{ForLocalSex(card->f_MaleDaliyRewards, card->f_FemaleDailyRewards),
                      ForLocalSex(card->f_MaleRechargeRewards, card->f_FemaleRechargeRewards)};
}

}  // namespace Common
