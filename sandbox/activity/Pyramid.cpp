// The pyramid's draws, its reset and its gifts. A draw takes its price, which rises draw by draw, wins one of the slots
// left at random and gives its reward, and then answers; once all ten are won the pyramid may be reset, when its row
// allows it. A gift with a purchase limit is sold out once bought that often.
#include "sandbox/activity/Pyramid.h"

#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_pyramid.h"
#include "data/tables/Config_t_activity_pyramid_gift.h"
#include "data/tables/Config_t_activity_pyramid_reward.h"
#include "features/activity/pyramid/PyramidMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/records/Pyramid.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;
using Modules::Network::ActivityPyramid;

enum Refusal : uint32_t {
    kNotRunning = 669901,
    kAllWon,
    kCannotPay,
    kNoPrice,
    kNotFinished = 670101,
    kNoReset,
};

const Item_t_activity_pyramid* PyramidRow(uint32_t activityId) {
    const Item_t_activity_pyramid* found = nullptr;
    for (const auto& row : Config_t_activity_pyramid::Instance()->Array()) {
        if (row.f_ActivityID == activityId) found = &row;
    }
    return found;
}

const Item_t_activity_pyramid_gift* GiftRow(uint32_t activityId, uint32_t productId) {
    for (const auto& row : Config_t_activity_pyramid_gift::Instance()->Array()) {
        if (row.f_ActivityID == activityId && row.f_RechargeID == productId) return &row;
    }
    return nullptr;
}

/// The price of the draw after `draws`: the item of the activity's row, the count of its row's list.
std::optional<ItemInfo> PriceOf(uint32_t activityId, const Item_t_activity_pyramid& row, uint8_t draws) {
    const auto master = Config_t_activity::Instance()->GetConfig(activityId);
    const std::vector<std::string_view> items =
        master ? SplitNonEmpty(master->f_itemid_list, '|') : std::vector<std::string_view>();
    const std::vector<std::string_view> counts = Split(row.f_DrawCount, '|');
    if (items.empty() || draws >= counts.size()) return std::nullopt;
    return ItemInfo{ParseOrZero<uint32_t>(items.front()), ParseOrZero<uint32_t>(counts[draws]), 0};
}

/// The reward of a slot, for the role's sex; none for a slot without a row.
std::vector<ItemInfo> SlotReward(Role& role, uint32_t activityId, uint32_t slot) {
    std::vector<ItemInfo> reward;
    for (const auto& row : Config_t_activity_pyramid_reward::Instance()->Array()) {
        if (row.f_ActivityID != activityId || row.f_Id != slot) continue;
        const std::string& cell = BySex(role.Section<Profile>().sex, row.f_RewardM, row.f_RewardF);
        const auto item = Utility::ConvertExcel::ParseReward(cell);
        reward = item ? std::vector<ItemInfo>{*item} : std::vector<ItemInfo>();
    }
    return reward;
}

void OnDraw(Session& session, const GameMsg_C2S_ActivityPyramid_Draw&) {
    using Reply = GameMsg_S2C_ActivityPyramid_DrawRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) { session.Send<Reply>(uint32_t(code), uint8_t(0)); };
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::ePyramid);
    const Item_t_activity_pyramid* row = PyramidRow(activityId);
    if (activityId == 0 || !row) return refuse(kNotRunning);
    PyramidState& state = PyramidOf(role, activityId);
    std::vector<uint8_t> left;
    for (uint8_t slot = 0; slot < ActivityPyramid::kSlots; ++slot) {
        if (!(state.won & (1u << slot))) left.push_back(slot);
    }
    if (state.draws >= ActivityPyramid::kSlots || left.empty()) return refuse(kAllWon);
    const std::optional<ItemInfo> price = PriceOf(activityId, *row, state.draws);
    if (!price || price->m_nItemID == 0) return refuse(kNoPrice);
    if (!Take(game, role, {*price})) return refuse(kCannotPay);

    const uint8_t slot = left[static_cast<size_t>(game.GetRandom().Range(0, static_cast<int>(left.size())))];
    state.won = static_cast<uint16_t>(state.won | (1u << slot));
    ++state.draws;
    Grant(game, role, SlotReward(role, activityId, slot));
    session.Send<Reply>(0u, slot);
}

void OnReset(Session& session, const GameMsg_C2S_ActivityPyramid_Reset&) {
    using Reply = GameMsg_S2C_ActivityPyramid_ResetRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::ePyramid);
    const Item_t_activity_pyramid* row = PyramidRow(activityId);
    if (activityId == 0 || !row) return session.Send<Reply>(uint32_t(kNotRunning));
    PyramidState& state = PyramidOf(role, activityId);
    if (state.draws < ActivityPyramid::kSlots) return session.Send<Reply>(uint32_t(kNotFinished));
    if (row->f_IsReset != "1") return session.Send<Reply>(uint32_t(kNoReset));
    // A new pyramid: every slot again, the first price again; the gifts bought stay counted.
    state.draws = 0;
    state.won = 0;
    session.Send<Reply>(0u);
}

const Feature kPyramid("pyramid", [](Handlers& on) {
    on.Request(OnDraw);
    on.Request(OnReset);
});

}  // namespace

bool IsPyramidGiftSoldOut(Game& game, Role& role, uint32_t productId, uint32_t unpaid) {
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::ePyramid);
    const Item_t_activity_pyramid_gift* row = GiftRow(activityId, productId);
    if (!row || row->f_PurchaseTimes == 0) return false;
    const auto& bought = PyramidOf(role, activityId).bought;
    return uint64_t{bought.contains(productId) ? bought.at(productId) : 0} + unpaid >= row->f_PurchaseTimes;
}

void DeliverPyramidGift(Game& game, Role& role, uint32_t productId) {
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::ePyramid);
    const Item_t_activity_pyramid_gift* row = GiftRow(activityId, productId);
    if (!row) return;
    GrantBySex(game, role, row->f_RewardM, row->f_RewardF);
    ++PyramidOf(role, activityId).bought[productId];
}

}  // namespace Sandbox
