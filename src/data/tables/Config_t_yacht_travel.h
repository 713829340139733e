/// The stages of a yacht's journey.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"
#include "types/DanceTypes.h"

namespace Common {

struct Item_t_yacht_travel {
    uint32_t f_StageID = 0;
    DanceModeType f_Pattern{};
    DanceDifficultyLevel f_Difficulty{};
    std::string f_RandMusic;
    // One factor of the clearing score, not a sum so far: 3 here and 200 in `f_TargetScore` make
    // 600. The product is taken in 32 bits, so it must stay below 4294967296.
    uint32_t f_StageScores = 0;
    uint32_t f_TargetScore = 0;
    std::string f_StageFinishRewards;
    /// Rewards for each dance, by its grade.
    std::string f_EveryReward_C;
    std::string f_EveryReward_B;
    std::string f_EveryReward_A;
    std::string f_EveryReward_S;
    FIELDS(f_StageID, f_Pattern, f_Difficulty, f_RandMusic, f_StageScores, f_TargetScore, f_StageFinishRewards,
           f_EveryReward_C, f_EveryReward_B, f_EveryReward_A, f_EveryReward_S)

    /// The score that clears the stage.
    uint32_t TotalScores() const { return f_StageScores * f_TargetScore; }
    // The cells stay text in the row. This getter and the four below parse theirs anew on each
    // call, so a loop should keep the list.
    std::vector<ItemInfo> RewardCompleteList() const {
        return Utility::ConvertExcel::ParseRewards(f_StageFinishRewards);
    }
    std::vector<ItemInfo> RewardCList() const { return Utility::ConvertExcel::ParseRewards(f_EveryReward_C); }
    std::vector<ItemInfo> RewardBList() const { return Utility::ConvertExcel::ParseRewards(f_EveryReward_B); }
    std::vector<ItemInfo> RewardAList() const { return Utility::ConvertExcel::ParseRewards(f_EveryReward_A); }
    std::vector<ItemInfo> RewardSList() const { return Utility::ConvertExcel::ParseRewards(f_EveryReward_S); }
};

// `Config_t_yacht_place` finds the stages of its lists here by their id.
class Config_t_yacht_travel : public KeyedTable<Config_t_yacht_travel, &Item_t_yacht_travel::f_StageID> {};

}  // namespace Common
