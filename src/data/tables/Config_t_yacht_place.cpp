/*
 * Parses the text cells of a destination's row and sums its stages' target scores, each looked up
 * afresh in the travel table, where an id without a row counts 0.
 */
#include "data/tables/Config_t_yacht_place.h"

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_yacht_travel.h"

namespace Common {

namespace {

uint32_t TargetOf(int32_t stageId) {
    const auto stage = Config_t_yacht_travel::Instance()->GetConfig(static_cast<uint32_t>(stageId));
    return stage ? stage->TotalScores() : 0;
}

}  // namespace

std::vector<int32_t> Item_t_yacht_place::StageArray() const {
    return Utility::ConvertExcel::ParseIntArray(f_TravelStageID);
}

std::vector<ItemInfo> Item_t_yacht_place::RewardList() const {
    return Utility::ConvertExcel::ParseRewards(f_FinishReward);
}

uint32_t Item_t_yacht_place::StageTotalScores() const {
    uint32_t total = 0;
    for (const int32_t stage : StageArray()) total += TargetOf(stage);
    return total;
}

uint32_t Config_t_yacht_place::GetStageCurrScoresById(uint8_t placeId, uint32_t stageId) const {
    const auto place = GetConfig(placeId);
    if (!place) return 0;
    uint32_t total = 0;
    for (const int32_t stage : place->StageArray()) {
        // The listed ids are signed and the argument is not; a plain comparison would let -1 match
        // 4294967295. The stage itself is left out of the sum.
        if (std::cmp_equal(stage, stageId)) break;
        total += TargetOf(stage);
    }
    return total;
}

}  // namespace Common
