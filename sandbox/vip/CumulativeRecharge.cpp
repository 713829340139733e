// The cumulative recharge: gems bought while it runs add up, and each reward row's total unlocks it once.
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_rechargecumulative.h"
#include "features/activity/ActivityInfo.h"
#include "features/vip/RechargeCumulative.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Rewards.h"
#include "sandbox/vip/Vip.h"

namespace Sandbox {
namespace {

using namespace Common;
using Modules::Network::ActivityRechargeCumulative;

// Counting starts at the first value, so kTaken is 667104. Answers use 0 for success, which no
// refusal may take.
enum Refusal : uint32_t { kNotRunning = 667101, kNoSuchReward, kNotEnough, kTaken };

struct CumulativeRecharges {
    static constexpr const char* kSection = "cumulative recharge";
    /// By activity id, so that a new round starts from nothing.
    OrderedMap<uint32_t, ActivityRechargeCumulative> byActivity;
    FIELDS(byActivity)
};

// Looking up a missing activity id adds an empty record, so even a refused claim can leave one
// stored. The cast to a byte keeps the id whole because RunningCumulativeRecharge passes over ids
// above 255.
ActivityRechargeCumulative& RecordOf(Role& role, uint32_t activityId) {
    ActivityRechargeCumulative& record = role.Section<CumulativeRecharges>().byActivity[activityId];
    record.m_nActivityID = static_cast<uint8_t>(activityId);
    return record;
}

// A row must match both the activity and the reward id. A miss gives null, which OnClaim answers
// with kNoSuchReward.
const Item_t_activity_rechargecumulative* RewardRow(uint32_t activityId, uint32_t rewardId) {
    for (const auto& row : Config_t_activity_rechargecumulative::Instance()->Array()) {
        if (row.f_ActivityID == activityId && row.f_ID == rewardId) return &row;
    }
    return nullptr;
}

// The refusals come first, so a refused claim grants nothing and marks nothing as taken. The gem
// total is compared but not spent: with rows at 100 and 300 gems, a total of 300 lets the player
// claim both, in either order.
void OnClaim(Session& session, const GameMsg_C2S_GetRechargeCumulativeReward& request) {
    const uint8_t id = request.m_nRewardID;
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_GetRechargeCumulativeRewardRes>(code, id); };
    Role& role = session.GetRole();
    const uint32_t activity = RunningCumulativeRecharge(session.GetGame(), role);
    if (activity == 0) return answer(kNotRunning);
    const Item_t_activity_rechargecumulative* row = RewardRow(activity, id);
    if (!row) return answer(kNoSuchReward);
    ActivityRechargeCumulative& record = RecordOf(role, activity);
    if (std::ranges::count(record.m_setRecord, id) != 0) return answer(kTaken);
    if (record.m_nGemNum < row->f_GemNum) return answer(kNotEnough);
    GrantBySex(session.GetGame(), role, row->f_MaleRewards, row->f_FemaleRewards);
    // Without this entry the taken check above would let the same reward be claimed again.
    record.m_setRecord.push_back(id);
    answer(0);
}

const Feature kCumulativeRecharge("cumulative recharge", [](Handlers& on) { on.Request(OnClaim); });

}  // namespace

// The first row in table order that has time left wins. The role's creation time goes into that
// time, so two roles may get different answers at the same moment.
uint32_t RunningCumulativeRecharge(Game& game, Role& role) {
    const uint32_t created = role.Section<Profile>().createTime;
    for (const auto& row : Config_t_activity::Instance()->Array()) {
        // The record keeps the activity id in one byte, so a row above 255 is passed over instead
        // of being cut to another activity's id.
        if (row.f_Type != EActivityType::eRechargeCumulative || row.f_ID > UINT8_MAX) continue;
        if (Modules::Client::LeftTimeOf(row, created, static_cast<int32_t>(game.NowSeconds())) > 0) return row.f_ID;
    }
    return 0;
}

// The caller gets a copy, so changing it leaves the stored record as it was. With no activity
// running the copy is an empty record and nothing is stored.
ActivityRechargeCumulative CumulativeRechargeOf(Game& game, Role& role) {
    const uint32_t activity = RunningCumulativeRecharge(game, role);
    return activity == 0 ? ActivityRechargeCumulative{} : RecordOf(role, activity);
}

// Gems bought while no activity runs are not kept for a later one.
void CountBoughtGems(Game& game, Role& role, uint32_t gems) {
    if (const uint32_t activity = RunningCumulativeRecharge(game, role)) RecordOf(role, activity).m_nGemNum += gems;
}

}  // namespace Sandbox
