#include "data/tables/Config_t_monthcard.h"

#include "data/LocalSex.h"

namespace Common {

const Engine::OrderedMap<uint32_t, MonthCardInfo>& Config_t_monthcard::MonthCardInfoDic() const {
    return m_monthCardInfoDic.Get([this] {
        Engine::OrderedMap<uint32_t, MonthCardInfo> cards;
        for (const Row* card : ConfigDic()) cards[card->f_CardID] = {card};
        return cards;
    });
}

std::optional<Config_t_monthcard::RewardData> Config_t_monthcard::CurRewardConfig(uint32_t id) const {
    const auto card = GetConfig(id);
    if (!card) return std::nullopt;
    return RewardData{ForLocalSex(card->f_MaleDaliyRewards, card->f_FemaleDailyRewards),
                      ForLocalSex(card->f_MaleRechargeRewards, card->f_FemaleRechargeRewards)};
}

bool Config_t_monthcard::HasReward() const {
    for (const auto& [id, card] : MonthCardInfoDic()) {
        if (card.HasReward()) return true;
    }
    return false;
}

}  // namespace Common
