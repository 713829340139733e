/// The client's records of achievements: one per achievement, one per counted event with its achievements, and one per
/// category with its points and point rewards. The windows and the red dots read these.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/Config_t_attainment.h"
#include "data/tables/Config_t_attainment_reward.h"

namespace Modules::Client {

struct ClientAttainmentData {
    const Common::Item_t_attainment* Config = nullptr;
    bool IsGotReward = false;
    /// Server seconds; 0 while not reached.
    uint32_t CompleteTime = 0;

    bool IsCompleted() const;
    /// Reached and its reward not taken.
    bool AnyUnclaimed() const;
};
using AttainmentDataPtr = std::shared_ptr<ClientAttainmentData>;

/// The achievements of one counted event, in table order, and the event's count.
struct ClientAttainmentGroup {
    std::vector<AttainmentDataPtr> DataList;
    Common::EAttainmentEvent AttEvent{};
    Common::EAttainmentType AttType{};
    uint32_t statisticsCount = 0;

    uint32_t GetStatisticsCount() const;
    /// The category's name, from the first achievement.
    std::string GetTypeName() const;
    /// The first achievement whose target lies above the count; the last one once all are reached.
    AttainmentDataPtr GetNextData() const;
    /// Completes, at `now`, every achievement not yet reached whose target the value reaches, and takes the value;
    /// gives the points that those completions earn. A lower value undoes nothing.
    uint32_t UpdateStatisticsCount(uint32_t value, uint32_t now);
    uint32_t UnclaimedCount() const;
};
using AttainmentGroupPtr = std::shared_ptr<ClientAttainmentGroup>;

struct ClientAttainmentPointReward {
    const Common::Item_t_attainment_reward* Config = nullptr;
    bool IsGotReward = false;

    uint32_t NeedPoint() const;
};
using AttainmentPointRewardPtr = std::shared_ptr<ClientAttainmentPointReward>;

/// A category's points and its point rewards, by points needed, ascending.
struct ClientAttainmentPoint {
    uint32_t TotalPoint = 0;
    Common::EAttainmentType Type{};
    std::vector<AttainmentPointRewardPtr> PointList;

    /// The first reward that the points do not reach yet; null once all are reached.
    AttainmentPointRewardPtr GetNextTarget() const;
    /// Marks taken every reward up to these points; those above keep their state.
    void UpdateGotState(uint32_t gotPoint);
    /// Rewards reached and not taken.
    uint32_t ClaimableCount() const;
};
using AttainmentPointPtr = std::shared_ptr<ClientAttainmentPoint>;

}  // namespace Modules::Client
