/*
 * Answers what is reached, claimable or next from the stored counts, points and marks, and applies
 * new counts and claims to them. A group turns a count into completions and hands back the points
 * earned, which its caller must add to the category's record. Nothing is cached, so the answers
 * follow the state at once.
 */
#include "features/attainment/ClientAttainmentData.h"

#include <algorithm>

#include "core/script/Patchable.h"

namespace Modules::Client {

bool ClientAttainmentData::IsCompleted() const {
    PATCHABLE(ClientAttainmentData::IsCompleted);
    return CompleteTime != 0;
}

bool ClientAttainmentData::AnyUnclaimed() const {
    PATCHABLE(ClientAttainmentData::AnyUnclaimed);
    return IsCompleted() && !IsGotReward;
}

uint32_t ClientAttainmentGroup::GetStatisticsCount() const {
    SCRIPT_CALLABLE(ClientAttainmentGroup::GetStatisticsCount);
    return statisticsCount;
}

std::string ClientAttainmentGroup::GetTypeName() const {
    PATCHABLE(ClientAttainmentGroup::GetTypeName);
    if (DataList.empty()) return {};
    return DataList.front()->Config->f_TypeExplain();
}

AttainmentDataPtr ClientAttainmentGroup::GetNextData() const {
    PATCHABLE(ClientAttainmentGroup::GetNextData);
    if (DataList.empty()) return nullptr;
    for (const AttainmentDataPtr& data : DataList) {
        // A target equal to the count is already reached: with targets 10, 50, 100 and a count of
        // 50 this gives the 100. It relies on the table listing an event's targets in ascending
        // order.
        if (data->Config->f_Value > statisticsCount) return data;
    }
    return DataList.back();
}

// `now` must not be 0, since a CompleteTime of 0 means not reached.
uint32_t ClientAttainmentGroup::UpdateStatisticsCount(uint32_t value, uint32_t now) {
    PATCHABLE(ClientAttainmentGroup::UpdateStatisticsCount, value, now);
    uint32_t earned = 0;
    for (const AttainmentDataPtr& data : DataList) {
        // The loop goes on past a miss, so the order of the targets does not matter here, and
        // completed ones never earn again.
        if (data->IsCompleted() || data->Config->f_Value > value) continue;
        data->CompleteTime = now;
        earned += data->Config->f_PointReward;
    }
    statisticsCount = value;
    return earned;
}

uint32_t ClientAttainmentGroup::UnclaimedCount() const {
    PATCHABLE(ClientAttainmentGroup::UnclaimedCount);
    return static_cast<uint32_t>(
        std::ranges::count_if(DataList, [](const auto& data) { return data->AnyUnclaimed(); }));
}

uint32_t ClientAttainmentPointReward::NeedPoint() const {
    PATCHABLE(ClientAttainmentPointReward::NeedPoint);
    return Config->f_Points;
}

AttainmentPointRewardPtr ClientAttainmentPoint::GetNextTarget() const {
    PATCHABLE(ClientAttainmentPoint::GetNextTarget);
    for (const AttainmentPointRewardPtr& reward : PointList) {
        if (reward->NeedPoint() > TotalPoint) return reward;
    }
    return nullptr;
}

void ClientAttainmentPoint::UpdateGotState(uint32_t gotPoint) {
    PATCHABLE(ClientAttainmentPoint::UpdateGotState, gotPoint);
    for (const AttainmentPointRewardPtr& reward : PointList) {
        if (reward->NeedPoint() <= gotPoint) reward->IsGotReward = true;
    }
}

uint32_t ClientAttainmentPoint::ClaimableCount() const {
    PATCHABLE(ClientAttainmentPoint::ClaimableCount);
    // Exactly enough points is enough: with 200 points and nothing taken, rewards at 100 and 200
    // count and one at 300 does not.
    return static_cast<uint32_t>(std::ranges::count_if(
        PointList, [this](const auto& reward) { return !reward->IsGotReward && reward->NeedPoint() <= TotalPoint; }));
}

}  // namespace Modules::Client
