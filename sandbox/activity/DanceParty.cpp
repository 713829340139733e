// The dancers' party: draws from the pool's stock by the rows' weights, the wish well's coins and progress, and the
// wish steps taken together. What is paid goes first, then what is won arrives in the bag, then the reply.
#include "sandbox/activity/DanceParty.h"

#include <algorithm>
#include <numeric>

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_activity_danceparty.h"
#include "data/tables/Config_t_activity_danceparty_draw.h"
#include "data/tables/Config_t_activity_danceparty_wish.h"
#include "features/activity/ActivityListMessages.h"
#include "features/activity/danceparty/DancePartyMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/records/DanceParty.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;
using namespace Modules::Network;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

// One run of codes, 671701 to 671706, serves all four requests; 0 is success.
enum Refusal : uint32_t {
    kNotRunning = 671701,
    kBadDrawCount,
    kSoldOut,
    kCannotPay,
    kBadThrowCount,
    kNothingToTake,
};

/// The most draws one request may ask for.
constexpr uint8_t kMostDraws = 10;

// The later row wins, null if there is none. Handlers call this before they test the activity id
// for 0, so they check both results.
const Item_t_activity_danceparty* PartyRow(uint32_t activityId) {
    const Item_t_activity_danceparty* found = nullptr;
    for (const auto& row : Config_t_activity_danceparty::Instance()->Array()) {
        if (row.f_ActivityID == activityId) found = &row;
    }
    return found;
}

// The first match wins here, unlike PartyRow. The id is the position in the pool's stock, counted
// from 0.
const Item_t_activity_danceparty_draw* DrawRow(uint32_t activityId, uint32_t id) {
    for (const auto& row : Config_t_activity_danceparty_draw::Instance()->Array()) {
        if (row.f_ActivityID == activityId && row.f_Id == id) return &row;
    }
    return nullptr;
}

/// The cost of `times` of a price, or nothing when the price is not a price or the cost does not fit.
std::optional<ItemInfo> Times(const std::string& price, uint32_t times) {
    std::optional<ItemInfo> cost = ParseReward(price);
    // A zero count is refused first, as it would make the price free and the division invalid. For
    // a price of 100, more than 42949672 times is refused, because the product would no longer fit
    // in 32 bits.
    if (!cost || cost->m_nCount == 0 || times > UINT32_MAX / cost->m_nCount) return std::nullopt;
    cost->m_nCount *= times;
    return cost;
}

/// One position of the pool by the weights of those with stock left; the stock falls by one.
uint8_t DrawOne(Game& game, uint32_t activityId, std::vector<uint8_t>& stock) {
    // Positions out of stock keep weight 0 and so cannot be drawn. The caller must make sure that
    // some stock is left.
    std::vector<uint32_t> weights(stock.size(), 0);
    for (size_t pos = 0; pos < stock.size(); ++pos) {
        const auto* row = DrawRow(activityId, static_cast<uint32_t>(pos));
        // A row without weight still comes, rarely, while it has stock.
        if (stock[pos] > 0) weights[pos] = row ? std::max(row->f_Weight, 1u) : 1u;
    }
    // The total is passed on as an int, so the weights of one pool must add up to no more than an
    // int holds.
    const uint32_t total = std::accumulate(weights.begin(), weights.end(), 0u);
    uint32_t roll = static_cast<uint32_t>(game.GetRandom().Range(0, static_cast<int>(total)));
    size_t pos = 0;
    // Walks the weights, taking each off the roll until the rest falls inside one. With weights 5,
    // 0, 3 a roll of 4 stays at position 0; a roll of 6 becomes 1, passes the empty position and
    // ends at 2. Comparing with >= is what skips a weight of 0.
    for (; pos + 1 < weights.size() && roll >= weights[pos]; ++pos) roll -= weights[pos];
    --stock[pos];
    return static_cast<uint8_t>(pos);
}

// Take is the last check: once the price is gone, nothing below refuses.
void OnLuckDraw(Session& session, const GameMsg_C2S_ActivityDanceParty_LuckDraw& request) {
    using Reply = GameMsg_S2C_ActivityDanceParty_LuckDrawRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), DanceDrawMap()); };
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eDancerParty);
    const Item_t_activity_danceparty* row = PartyRow(activityId);
    if (activityId == 0 || !row) return refuse(kNotRunning);
    if (request.m_nDrawCount == 0 || request.m_nDrawCount > kMostDraws) return refuse(kBadDrawCount);
    DancePartyState& state = DancePartyOf(game, role, activityId);
    // A request is filled whole or not at all: ten draws with nine left are refused, not cut to
    // nine.
    if (state.record.MaxCanDraw() < request.m_nDrawCount) return refuse(kSoldOut);
    const std::optional<ItemInfo> cost = Times(row->f_ConsumeCount, request.m_nDrawCount);
    if (!cost || !Take(game, role, {*cost})) return refuse(kCannotPay);

    DanceDrawMap drawn;
    std::vector<ItemInfo> rewards;
    for (uint8_t i = 0; i < request.m_nDrawCount; ++i) {
        // The record's own stock is passed by reference, so each draw of the request sees what the
        // earlier ones used up.
        const uint8_t pos = DrawOne(game, activityId, state.record.m_vecStockCount);
        // Maps a position to how often it came up; a position drawn twice counts 2 and gives its
        // reward twice.
        ++drawn[pos];
        const auto* drawRow = DrawRow(activityId, pos);
        // A position without a row still uses stock and shows in the reply, but has no item to
        // give.
        if (!drawRow) continue;
        const std::string& reward = BySex(role.Section<Profile>().sex, drawRow->f_RewardM, drawRow->f_RewardF);
        if (const auto item = ParseReward(reward)) rewards.push_back(*item);
    }
    Grant(game, role, rewards);
    session.Send<Reply>(0u, drawn);
}

// Reports the count that OnThrowCoin raises and OnGetWishReward compares with the steps.
void OnGetProgress(Session& session, const GameMsg_C2S_ActivityDanceParty_GetProgress&) {
    using Reply = GameMsg_S2C_ActivityDanceParty_GetProgressRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eDancerParty);
    if (activityId == 0) return session.Send<Reply>(uint32_t(kNotRunning), 0u);
    session.Send<Reply>(0u, DancePartyOf(game, role, activityId).wishProgress);
}

/// Each coin thrown adds one to the well.
void OnThrowCoin(Session& session, const GameMsg_C2S_ActivityDanceParty_ThrowCoin& request) {
    using Reply = GameMsg_S2C_ActivityDanceParty_ThrowCoinRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eDancerParty);
    const Item_t_activity_danceparty* row = PartyRow(activityId);
    if (activityId == 0 || !row) return session.Send<Reply>(uint32_t(kNotRunning), 0u);
    DancePartyState& state = DancePartyOf(game, role, activityId);
    // Zero throws would cost nothing, and the upper limit keeps the progress from wrapping: at
    // 4294967290 at most 5 more fit. These refusals send the unchanged progress back.
    if (request.m_nThrowTimes == 0 || request.m_nThrowTimes > UINT32_MAX - state.wishProgress)
        return session.Send<Reply>(uint32_t(kBadThrowCount), state.wishProgress);
    const std::optional<ItemInfo> cost = Times(row->f_DrawCoinCount, request.m_nThrowTimes);
    if (!cost || !Take(game, role, {*cost})) return session.Send<Reply>(uint32_t(kCannotPay), state.wishProgress);
    state.wishProgress += request.m_nThrowTimes;
    session.Send<Reply>(0u, state.wishProgress);
}

/// Every step reached and not yet taken, together.
void OnGetWishReward(Session& session, const GameMsg_C2S_ActivityDanceParty_GetWishReward&) {
    using Reply = GameMsg_S2C_ActivityDanceParty_GetWishRewardRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eDancerParty);
    if (activityId == 0) return session.Send<Reply>(uint32_t(kNotRunning));
    DancePartyState& state = DancePartyOf(game, role, activityId);
    std::vector<ItemInfo> rewards;
    // One number stands for all steps taken: the highest id. Step ids must therefore rise with the
    // progress they need, or taking a later step would close an earlier one not yet reached. With
    // 2 stored and steps 3 and 4 reached, both are given and 4 is stored.
    uint32_t taken = state.record.m_nGotWishID;
    for (const auto& step : Config_t_activity_danceparty_wish::Instance()->Array()) {
        // Compares with the stored id, not with the rising local one, so the order of the table's
        // rows does not matter. Ids above 255 are left out because the record keeps the id in one
        // byte.
        if (step.f_ActivityID != activityId || step.f_Id <= state.record.m_nGotWishID || step.f_Id > UINT8_MAX ||
            state.wishProgress < step.f_WishProgress)
            continue;
        const std::string& reward = BySex(role.Section<Profile>().sex, step.f_RewardM, step.f_RewardF);
        if (const auto item = ParseReward(reward)) rewards.push_back(*item);
        taken = std::max(taken, step.f_Id);
    }
    // The id moves even for a step whose reward held no item, so it, and not the reward list,
    // tells whether anything was taken.
    if (taken == state.record.m_nGotWishID) return session.Send<Reply>(uint32_t(kNothingToTake));
    Grant(game, role, rewards);
    state.record.m_nGotWishID = static_cast<uint8_t>(taken);
    session.Send<Reply>(0u);
}

const Feature kDanceParty("danceparty", [](Handlers& on) {
    on.Request(OnLuckDraw);
    on.Request(OnGetProgress);
    on.Request(OnThrowCoin);
    on.Request(OnGetWishReward);
});

}  // namespace

// Not a request, so when no party runs or the count is used up it returns without telling the
// client.
void DropDancePartyItems(Session& session) {
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eDancerParty);
    const Item_t_activity_danceparty* row = PartyRow(activityId);
    if (activityId == 0 || !row) return;
    DancePartyState& state = DancePartyOf(game, role, activityId);
    // With a drop count of 3, the counts 0, 1 and 2 drop and later dances give nothing; a drop
    // count of 0 turns the drop off.
    if (state.record.m_nDanceCount >= row->f_DropCount) return;
    ++state.record.m_nDanceCount;
    // Unlike the draws and the wish steps, this gives every item in the cell, and the same to both
    // sexes.
    const std::vector<ItemInfo> drop = ParseRewards(row->f_NormalMusicDrop);
    Grant(game, role, drop);
    session.Send<GameMsg_S2C_Activity_NotifyDanceReward>(static_cast<uint8_t>(EActivityType::eDancerParty), drop);
}

}  // namespace Sandbox
