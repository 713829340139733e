/// The designer store's pools.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_designerstore {
    uint32_t f_ActivityID = 0;
    uint32_t f_PoolID = 0;
    // Stored as text, with any "{today...}" already turned into a date at loading. It does not
    // move on while the set stays in memory.
    std::string f_PoolStartTime;
    std::string f_PoolEndTime;
    std::string f_OnePrice;
    std::string f_MaleOneDropID;
    std::string f_FemaleOneDropID;
    std::string f_TenPrice;
    std::string f_TenMaleNormalDropID;
    std::string f_TenFemaleNormalDropID;
    // A number, unlike the normal drop ids above, which are texts. This column and the next can
    // hold just one id each, and 0 when the cell is empty.
    uint32_t f_TenMaleSpecialDropID = 0;
    uint32_t f_TenFemaleSpecialDropID = 0;
    uint32_t f_UltimateTimes = 0;
    std::string f_MaleUltimateRewards;
    std::string f_MaleUltimateRewardsWeight;
    std::string f_FemaleUltimateRewards;
    std::string f_FemaleUltimateRewardsWeight;
    std::string f_BGtextureUI;
    std::string f_BGtextureRole;
    std::string f_BroadcastMaleID;
    std::string f_BroadcastFemaleID;
    // Has no accessor that calls `Localized`, unlike texts whose names end in "_old" in other
    // tables.
    std::string f_TabName;
    FIELDS(f_ActivityID, f_PoolID, f_PoolStartTime, f_PoolEndTime, f_OnePrice, f_MaleOneDropID, f_FemaleOneDropID,
           f_TenPrice, f_TenMaleNormalDropID, f_TenFemaleNormalDropID, f_TenMaleSpecialDropID, f_TenFemaleSpecialDropID,
           f_UltimateTimes, f_MaleUltimateRewards, f_MaleUltimateRewardsWeight, f_FemaleUltimateRewards,
           f_FemaleUltimateRewardsWeight, f_BGtextureUI, f_BGtextureRole, f_BroadcastMaleID, f_BroadcastFemaleID,
           f_TabName)
};

// One row for each pool of an activity, so the prices, drops and times above may differ between
// pools of the same activity.
class Config_t_activity_designerstore
    : public Table<Config_t_activity_designerstore, Item_t_activity_designerstore,
                   &Item_t_activity_designerstore::f_ActivityID, &Item_t_activity_designerstore::f_PoolID> {};

}  // namespace Common
