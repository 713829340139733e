/// What each role has done that the rankings count: gems spent, the worth of gifts received and given, by day and
/// by month. VIP growth and a club's fame are read where they are kept.
#pragma once

#include "sandbox/server/Game.h"
#include "types/RankingType.h"

namespace Sandbox {

/// Counts towards today's and this month's board of that ranking.
void AddRankScore(Game& game, Role& role, Common::ERankingType type, uint32_t amount);
/// The role's value on that board now; a club's fame for the club ranking.
uint32_t RankScoreOf(Game& game, Role& role, Common::ERankingType type, Common::ERankingDetailType period);

}  // namespace Sandbox
