/// The reward bands of the daily rankings.
#pragma once

#include "data/tables/RankingBand.h"

namespace Common {

using Item_t_ranking_day_reward = RankingBand;

class Config_t_ranking_day_reward : public RankingBandTable<Config_t_ranking_day_reward> {};

}  // namespace Common
