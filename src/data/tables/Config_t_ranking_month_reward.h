/// The reward bands of the monthly rankings.
#pragma once

#include "data/tables/RankingBand.h"

namespace Common {

using Item_t_ranking_month_reward = RankingBand;

class Config_t_ranking_month_reward : public RankingBandTable<Config_t_ranking_month_reward> {};

}  // namespace Common
