/// What the tables of daily and of monthly ranking rewards have in common.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"
#include "types/RankingType.h"

namespace Common {

/// The reward of a run of ranks on one board.
struct RankingBand {
    uint32_t f_ID = 0;
    ERankingType f_RanType{};
    uint32_t f_Ranking = 0;
    std::string f_Reward;
    std::string f_Text;
    FIELDS(f_ID, f_RanType, f_Ranking, f_Reward, f_Text)

    std::vector<ItemInfo> RewardList() const { return Utility::ConvertExcel::ParseRewards(f_Reward); }
};

template <class Self>
class RankingBandTable : public KeyedTable<Self, &RankingBand::f_ID> {
public:
    RowList<RankingBand> GetConfigByRankType(ERankingType type) const {
        return this->ConfigDic().Where([type](const RankingBand& band) { return band.f_RanType == type; });
    }
};

}  // namespace Common
