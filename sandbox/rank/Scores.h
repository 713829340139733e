/// What each role has done that the rankings count: gems spent, the worth of gifts received and given, by day and
/// by month. VIP growth and a club's fame are read where they are kept.
#pragma once

#include "sandbox/server/Game.h"
#include "types/RankingType.h"

namespace Sandbox {

struct Club;

/// Counts towards today's and this month's board of that ranking.
void AddRankScore(Game& game, Role& role, Common::ERankingType type, uint32_t amount);
/// The role's value on that board now; a club's fame for the club ranking.
uint32_t RankScoreOf(Game& game, Role& role, Common::ERankingType type, Common::ERankingDetailType period);

/// Every club in the order of the club board, which shows as many of the first as it holds: the most famous first,
/// and of equal fame the one founded first. A club that has gained no fame yet is placed too, after the others.
std::vector<Club*> ClubsByFame(Game& game);
/// The club's place on the club board, 1 for the first, which the club's own records show; 0 past the board's end.
uint32_t ClubPlaceOf(Game& game, uint32_t clubId);

}  // namespace Sandbox
