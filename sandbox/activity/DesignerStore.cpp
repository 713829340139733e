// The designer store's draws and gift packages. A draw's price is taken first, then what it gives arrives in the bag,
// then the reply; a pool's count falls by one with each reward, and when it reaches 0 the next special reward not yet
// won comes with the draw and the count starts again.
#include "sandbox/activity/DesignerStore.h"

#include <algorithm>

#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity_designerstore.h"
#include "data/tables/Config_t_activity_designerstore_gift.h"
#include "data/tables/Config_t_drop.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/designerstore/DesignerStoreMessages.h"
#include "sandbox/activity/Activities.h"
#include "sandbox/activity/records/DesignerStore.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/Rewards.h"

namespace Sandbox {
namespace {

using namespace Common;
using Modules::Network::ActivityDesignerStore;
using Modules::Network::ActivityDesignerStorePoolData;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

enum Refusal : uint32_t {
    kNotRunning = 671501,
    kNoSuchPool,
    kBadDrawCount,
    kCannotPay,
};

/// A ten-draw gives this many rewards; the last of them comes from the pool's better drop.
constexpr uint32_t kTenDrawRewards = 10;

/// The role's record of the running store.
ActivityDesignerStore& RecordOf(Role& role, uint32_t activityId) {
    return DesignerStoreOf(role, activityId);
}

const Item_t_activity_designerstore* PoolRow(uint32_t activityId, uint8_t poolId) {
    for (const auto& row : Config_t_activity_designerstore::Instance()->Array()) {
        if (row.f_ActivityID == activityId && row.f_PoolID == poolId) return &row;
    }
    return nullptr;
}

const Item_t_activity_designerstore_gift* GiftRow(uint32_t activityId, uint32_t productId) {
    const Item_t_activity_designerstore_gift* found = nullptr;
    for (const auto& row : Config_t_activity_designerstore_gift::Instance()->Array()) {
        // Of two rows of one product, the later one holds, as it does in the client.
        if (row.f_ActivityID == activityId && row.f_RechargeID == productId) found = &row;
    }
    return found;
}

std::vector<uint32_t> DropIds(const std::string& text) {
    std::vector<uint32_t> ids;
    for (const std::string_view id : SplitNonEmpty(text, ',')) ids.push_back(ParseOrZero<uint32_t>(id));
    std::erase_if(ids, [](uint32_t id) { return !Config_t_drop::Instance()->GetConfig(id); });
    return ids;
}

bool IsBoy(Role& role) {
    return role.Section<Profile>().sex == SexType::Boy;
}

/// The rewards of one draw by the pool's drops: one for a single draw, ten for a ten-draw.
std::vector<ItemInfo> Roll(Game& game, Role& role, const Item_t_activity_designerstore& row, bool isTen) {
    const bool boy = IsBoy(role);
    std::vector<ItemInfo> rewards;
    const std::vector<uint32_t> drops = DropIds(isTen ? (boy ? row.f_TenMaleNormalDropID : row.f_TenFemaleNormalDropID)
                                                      : (boy ? row.f_MaleOneDropID : row.f_FemaleOneDropID));
    if (drops.empty()) return rewards;
    const uint32_t normal = isTen ? kTenDrawRewards - 1 : 1;
    for (uint32_t i = 0; i < normal; ++i)
        rewards.push_back(RollDrop(game, drops[static_cast<size_t>(game.GetRandom().Range(0, int(drops.size())))]));
    const uint32_t special = boy ? row.f_TenMaleSpecialDropID : row.f_TenFemaleSpecialDropID;
    if (isTen) rewards.push_back(Config_t_drop::Instance()->GetConfig(special) ? RollDrop(game, special) : rewards[0]);
    return rewards;
}

/// Counts the draw's rewards down towards the guarantee, and adds each special reward that falls due.
void Guarantee(const Item_t_activity_designerstore& row, bool boy, ActivityDesignerStorePoolData& pool,
               std::vector<ItemInfo>& rewards) {
    const std::vector<ItemInfo> specials = ParseRewards(boy ? row.f_MaleUltimateRewards : row.f_FemaleUltimateRewards);
    const size_t drawn = rewards.size();
    for (size_t i = 0; i < drawn; ++i) {
        if (pool.m_ListGotRewardIndex.size() >= specials.size()) return;
        if (pool.m_nCount > 1) {
            --pool.m_nCount;
            continue;
        }
        for (size_t index = 0; index < specials.size() && index <= UINT8_MAX; ++index) {
            if (std::ranges::count(pool.m_ListGotRewardIndex, index) != 0) continue;
            rewards.push_back(specials[index]);
            pool.m_ListGotRewardIndex.push_back(static_cast<uint8_t>(index));
            break;
        }
        pool.m_nCount = std::max(row.f_UltimateTimes, 1u);
    }
}

void OnDraw(Session& session, const GameMsg_C2S_ActivityDesignerStoreCall& request) {
    using Reply = GameMsg_S2C_ActivityDesignerStoreCallRes;
    Game& game = session.GetGame();
    Role& role = session.GetRole();
    const auto refuse = [&](Refusal code) {
        session.Send<Reply>(uint32_t(code), request.m_nPoolID, 0u, std::vector<ItemInfo>(), std::vector<uint8_t>());
    };
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eDesignerstore);
    if (activityId == 0) return refuse(kNotRunning);
    const Item_t_activity_designerstore* row = PoolRow(activityId, request.m_nPoolID);
    if (!row) return refuse(kNoSuchPool);

    // The client sends the count of the price that it pays: that tells the single draw from the ten-draw.
    const std::optional<ItemInfo> one = ParseReward(row->f_OnePrice);
    const std::optional<ItemInfo> ten = ParseReward(row->f_TenPrice);
    const bool isTen = ten && request.m_nCallTimes == ten->m_nCount && !(one && one->m_nCount == ten->m_nCount);
    const std::optional<ItemInfo> price = isTen ? ten : one;
    if (!price || request.m_nCallTimes != price->m_nCount || price->m_nCount == 0) return refuse(kBadDrawCount);
    if (!Take(game, role, {*price})) return refuse(kCannotPay);

    ActivityDesignerStorePoolData& pool = RecordOf(role, activityId).m_dicData[request.m_nPoolID];
    std::vector<ItemInfo> rewards = Roll(game, role, *row, isTen);
    Guarantee(*row, IsBoy(role), pool, rewards);
    Grant(game, role, rewards);
    session.Send<Reply>(0u, request.m_nPoolID, pool.m_nCount, rewards, pool.m_ListGotRewardIndex);
}

const Feature kDesignerStore("designerstore", [](Handlers& on) { on.Request(OnDraw); });

}  // namespace

bool IsDesignerGiftSoldOut(Game& game, Role& role, uint32_t productId, uint32_t unpaid) {
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eDesignerstore);
    const Item_t_activity_designerstore_gift* row = GiftRow(activityId, productId);
    if (!row) return false;
    const auto& bought = RecordOf(role, activityId).m_dicRechargeCount;
    const uint64_t counted = uint64_t{bought.contains(productId) ? bought.at(productId) : 0} + unpaid;
    return counted != 0 && counted >= row->f_PurchaseTimes;
}

void DeliverDesignerGift(Game& game, Role& role, uint32_t productId) {
    const uint32_t activityId = RunningActivityId(game, role, EActivityType::eDesignerstore);
    const Item_t_activity_designerstore_gift* row = GiftRow(activityId, productId);
    if (!row) return;
    GrantBySex(game, role, row->f_RewardM, row->f_RewardF);
    ++RecordOf(role, activityId).m_dicRechargeCount[productId];
}

}  // namespace Sandbox
