/// The ranking boards.
#pragma once

#include "data/Table.h"
#include "types/RankingType.h"

namespace Common {

// A board's texts and the periods it ranks. The `_old` strings are what `Localized` is given, so
// display code should call `f_RankName()` and `f_PreviewDes()`.
struct Item_t_ranking {
    ERankingType f_RanType{};
    std::string f_RankName_old;
    uint32_t f_Day = 0;
    uint32_t f_Month = 0;
    uint32_t f_RankMax = 0;
    std::string f_PreviewDes_old;
    FIELDS(f_RanType, f_RankName_old, f_Day, f_Month, f_RankMax, f_PreviewDes_old)

    std::string f_RankName() const { return Localized(f_RankName_old); }
    std::string f_PreviewDes() const { return Localized(f_PreviewDes_old); }
    // Day and month are tested separately, so a board can have both rankings, one or neither.
    bool IsHasDayRank() const { return f_Day != 0; }
    bool IsHasMonthRank() const { return f_Month != 0; }
};

class Config_t_ranking : public KeyedTable<Config_t_ranking, &Item_t_ranking::f_RanType> {};

}  // namespace Common
