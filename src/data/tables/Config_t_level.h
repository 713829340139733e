/// The role levels, with the rewards of the level road's free and paid tracks.
#pragma once

#include <optional>

#include "data/LocalSex.h"
#include "data/Table.h"
#include "types/ItemInfo.h"

namespace Common {

struct Item_t_level {
    uint16_t f_RoleLevel = 0;
    /// The total experience at which the level is reached.
    uint32_t f_RoleExp = 0;
    std::string f_BasicM;
    std::string f_BasicF;
    std::string f_AdvancedM;
    std::string f_AdvancedF;
    FIELDS(f_RoleLevel, f_RoleExp, f_BasicM, f_BasicF, f_AdvancedM, f_AdvancedF)

    /// These answer for the local player's sex, and give nothing where the column is empty.
    bool IsHasReward() const;
    std::optional<std::vector<ItemInfo>> BasicReward() const;
    std::optional<ItemInfo> AdvancedReward() const;
};

class Config_t_level : public KeyedTable<Config_t_level, &Item_t_level::f_RoleLevel> {
public:
    /// The levels that have a reward for the local player's sex.
    const RowList<Row>& AllLevelReward() const;
    /// What falls due when the taken levels move from old to new: the basic rewards, then the advanced ones.
    std::vector<ItemInfo> GetLevelRewardByLevelDiff(uint16_t oldBasic, uint16_t newBasic, uint16_t oldAdvanced,
                                                    uint16_t newAdvanced) const;

private:
    CachedPerSex<RowList<Row>> m_allLevelReward;
};

}  // namespace Common
