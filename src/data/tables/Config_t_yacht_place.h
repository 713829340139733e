/// The yacht's destinations, each a list of stages.
#pragma once

#include "data/Table.h"
#include "types/ItemInfo.h"

namespace Common {

struct Item_t_yacht_place {
    uint8_t f_ID = 0;
    std::string f_Name_old;
    std::string f_TravelStageID;
    std::string f_FinishReward;
    std::string f_Icon;
    FIELDS(f_ID, f_Name_old, f_TravelStageID, f_FinishReward, f_Icon)

    std::string f_Name() const { return Localized(f_Name_old); }
    std::vector<int32_t> StageArray() const;
    std::vector<ItemInfo> RewardList() const;
    uint32_t StageTotalScores() const;
};

class Config_t_yacht_place : public KeyedTable<Config_t_yacht_place, &Item_t_yacht_place::f_ID> {
public:
    RowList<Row> AllCity() const { return ConfigDic().Rows(); }
    /// The target scores of the stages before `stageId`; of all stages when it is not among them.
    uint32_t GetStageCurrScoresById(uint8_t placeId, uint32_t stageId) const;
};

}  // namespace Common
