/*
 * Turns the open store's table rows into pools, lays the server's record over them, sends draws
 * and takes their replies. InitStaticData builds m_listSort and m_dicPoolData together through
 * MakePool; InitData runs it first and then writes the draw counts and won places, which the
 * tables cannot give. A draw goes out through SendBuy and comes back in OnMsg_BuyCallBack, which
 * updates the pool before it fires the event with the rewards. Between records, a charge event
 * raises a package's count, and a change of an item that pays for a pool is passed on as a refresh
 * event.
 */
#include "features/activity/designerstore/ClientActivityDesignerStore.h"

#include <algorithm>

#include "commons/items/CurrencyEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_designerstore.h"
#include "data/tables/Config_t_drop.h"
#include "engine/base/Log.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/Running.h"
#include "features/activity/designerstore/DesignerStoreMessages.h"
#include "features/activity/designerstore/DesignerStoreView.h"
#include "features/vip/VipEvents.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;
using Common::Utility::ConvertExcel::ParseReward;
using Common::Utility::ConvertExcel::ParseRewards;

CLIENT_SYSTEM(ClientActivityDesignerStore, CDesignerStore, 26);

namespace {

// A piece that does not parse yields 0 instead of ending the list; MakePool then skips it if no
// drop has that id.
std::vector<uint32_t> DropIds(const std::string& text) {
    std::vector<uint32_t> ids;
    for (const std::string_view id : Common::SplitNonEmpty(text, ',')) ids.push_back(Common::ParseOrZero<uint32_t>(id));
    return ids;
}

/// How long an entry lasts, for comparing: -1 lasts for ever, longer than any time limit.
int64_t Lasting(int32_t expiry) {
    // Widened to 64 bits so that -1 outranks even the largest limit an int32_t can hold; compared
    // as it stands, -1 would rank below 0.
    return expiry == -1 ? INT64_MAX : int64_t{expiry};
}

/// An item is listed once, and again for each later entry that lasts longer; never after one that lasts for ever.
void Merge(const ItemInfo& item, std::vector<ItemInfo>& listed, Engine::OrderedMap<uint32_t, int32_t>& expiries) {
    const auto found = expiries.find(item.m_nItemID);
    // Expiries 7, 3, 30, -1, 60 for one item list it three times, as 7, 30 and -1. An equal expiry
    // is dropped as well.
    if (found != expiries.end() && Lasting(item.m_nMatune) <= Lasting(found->second)) return;
    listed.push_back(item);
    expiries[item.m_nItemID] = item.m_nMatune;
}

}  // namespace

void ClientActivityDesignerStore::RegisterMessage() {
    PATCHABLE(ClientActivityDesignerStore::RegisterMessage);
    Events().Subscribe(Bind(this, &ClientActivityDesignerStore::OnEventRefreshCell));
    Events().Subscribe(Bind(this, &ClientActivityDesignerStore::OnItemAmount));
}

// Must name the same handlers as RegisterMessage, or one would stay subscribed.
void ClientActivityDesignerStore::RemoveMessage() {
    PATCHABLE(ClientActivityDesignerStore::RemoveMessage);
    Events().Unsubscribe(Bind(this, &ClientActivityDesignerStore::OnEventRefreshCell));
    Events().Unsubscribe(Bind(this, &ClientActivityDesignerStore::OnItemAmount));
}

// Expects a row with two readable prices: an unreadable one becomes an empty ItemInfo here, and
// InitStaticData tests both before it calls. The draw count and won places stay 0 and empty until
// InitData or a draw fills them.
ClientActivityDesignerStore::PoolData ClientActivityDesignerStore::MakePool(
    const Common::Item_t_activity_designerstore& row) {
    PATCHABLE_STATIC(ClientActivityDesignerStore::MakePool, row);
    // The cast loses nothing for rows from DesignerStoreView, which leaves out pool ids above 255.
    PoolData pool{.m_nPoolID = static_cast<uint8_t>(row.f_PoolID),
                  .ItemOnePrice = ParseReward(row.f_OnePrice).value_or(ItemInfo{}),
                  .ItemTenPrice = ParseReward(row.f_TenPrice).value_or(ItemInfo{}),
                  .nMaxProtectTimes = row.f_UltimateTimes,
                  .StrBGUI = row.f_BGtextureUI,
                  .StrBGRole = row.f_BGtextureRole,
                  .StrTitle = row.f_TabName};
    // The preview keeps the order gathered here: single-draw drops, ten-draw drops, the ten-draw
    // special drop, then the special rewards.
    std::vector<uint32_t> drops = DropIds(Common::ForLocalSex(row.f_MaleOneDropID, row.f_FemaleOneDropID));
    std::ranges::copy(DropIds(Common::ForLocalSex(row.f_TenMaleNormalDropID, row.f_TenFemaleNormalDropID)),
                      std::back_inserter(drops));
    drops.push_back(Common::ForLocalSex(row.f_TenMaleSpecialDropID, row.f_TenFemaleSpecialDropID));

    // One map serves both loops, so a special reward already listed from a drop is listed again
    // only if it lasts longer.
    Engine::OrderedMap<uint32_t, int32_t> expiries;
    for (const uint32_t id : drops) {
        const auto drop = Common::Config_t_drop::Instance()->GetConfig(id);
        if (!drop) continue;
        for (const ItemInfo& item : drop->m_DropData) Merge(item, pool.ListRewardItems, expiries);
    }
    // Kept whole and unmerged, since the won places index this list; leaving out a duplicate would
    // shift the places after it.
    pool.ListUltimateRewards =
        ParseRewards(Common::ForLocalSex(row.f_MaleUltimateRewards, row.f_FemaleUltimateRewards));
    for (const ItemInfo& item : pool.ListUltimateRewards) Merge(item, pool.ListRewardItems, expiries);
    return pool;
}

void ClientActivityDesignerStore::InitStaticData() {
    PATCHABLE(ClientActivityDesignerStore::InitStaticData);
    const auto* pools = Common::DesignerStoreView::Config();
    // Returning before the clears keeps the pools already built.
    if (!pools) return;
    // The two are emptied and filled as a pair, so each id in the sort list has its pool. The
    // server's counts go with the old pools, until InitData writes them again.
    m_listSort.clear();
    m_dicPoolData.clear();
    for (const auto& [id, row] : *pools) {
        // A pool is sold for its two prices; without either there is nothing to draw it with, and no tab for it.
        if (!ParseReward(row->f_OnePrice) || !ParseReward(row->f_TenPrice)) {
            Log::Error("ClientActivityDesignerStore InitStaticData, pool {} has no price", id);
            continue;
        }
        PoolData pool = MakePool(*row);
        m_listSort.push_back(pool.m_nPoolID);
        m_dicPoolData.insert_or_assign(pool.m_nPoolID, std::move(pool));
    }
}

void ClientActivityDesignerStore::InitData(const ActivityDesignerStore& record) {
    PATCHABLE(ClientActivityDesignerStore::InitData, record);
    // Has to come first: it clears the pools, and with them anything written before.
    InitStaticData();
    for (const auto& [id, data] : record.m_dicData) {
        auto pool = m_dicPoolData.find(id);
        // A pool that the record has but the tables lack is logged and passed over; the rest of
        // the record still applies.
        if (pool == m_dicPoolData.end()) {
            Log::Error("ClientActivityDesignerStore InitData, m_dicPoolData not contain key : {}", id);
            continue;
        }
        pool.value().nCurProtectTimes = data.m_nCount;
        pool.value().ListGotRewardIndex = data.m_ListGotRewardIndex;
    }
    // Replaces the counts as a whole, so purchases tallied by OnEventRefreshCell are not added on
    // top of the server's.
    DicGiftPackageBuyTimes = record.m_dicRechargeCount;
}

// Changes nothing locally; the pool moves on when the reply arrives.
void ClientActivityDesignerStore::SendBuy(uint32_t poolId, uint32_t count) {
    PATCHABLE(ClientActivityDesignerStore::SendBuy, poolId, count);
    Net().SendDesignerStoreBuy(Masked, static_cast<uint8_t>(poolId), count,
                               Bind(this, &ClientActivityDesignerStore::OnMsg_BuyCallBack));
}

void ClientActivityDesignerStore::OnMsg_BuyCallBack(const GameMsg_S2C_ActivityDesignerStoreCallRes& msg) {
    PATCHABLE(ClientActivityDesignerStore::OnMsg_BuyCallBack, msg);
    // A refused draw ends here: the pool keeps its state and no result event is fired.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    auto pool = m_dicPoolData.find(msg.m_nPoolID);
    if (pool == m_dicPoolData.end()) {
        Log::Error("ClientActivityDesignerStore OnMsg_BuyCallBack, not contains key : {}", msg.m_nPoolID);
        return;
    }
    // The special rewards that this draw won: never below 0, when the server reports fewer than before.
    const size_t wonBefore = pool->second.ListGotRewardIndex.size();
    // Worked out before the pool is overwritten below: 2 places before and 3 after make 1 newly
    // won, 3 before and 2 after make 0.
    const size_t wonAfter = msg.m_ListGotRewardIndex.size();
    const size_t newlyWon = wonAfter > wonBefore ? wonAfter - wonBefore : 0;
    AnalyticsManager::Instance().Send_Designer(static_cast<uint8_t>(msg.m_listRewards.size()),
                                               AnalyticsManager::TransStructs(msg.m_listRewards),
                                               static_cast<uint8_t>(std::min<size_t>(newlyWon, UINT8_MAX)));
    // Written before the event goes out, because the window reads the ticks and the draws left
    // from the pool, not from the event.
    pool.value().nCurProtectTimes = msg.m_nCount;
    pool.value().ListGotRewardIndex = msg.m_ListGotRewardIndex;
    Events().FireNow(this, ActivityDesignerStoreCallResEventArgs::Create(msg.m_listRewards));
    Clients().CActivity().RefDesignerRP();
}

// The pointer leads into m_dicPoolData and is good only until InitStaticData clears it, so keep
// the id rather than the pointer.
const ClientActivityDesignerStore::PoolData* ClientActivityDesignerStore::GetPoolData(uint32_t poolId) const {
    PATCHABLE(ClientActivityDesignerStore::GetPoolData, poolId);
    const auto pool = m_dicPoolData.find(static_cast<uint8_t>(poolId));
    return pool == m_dicPoolData.end() ? nullptr : &pool->second;
}

uint32_t ClientActivityDesignerStore::GetPackageCurTimes(uint32_t rechargeId) const {
    PATCHABLE(ClientActivityDesignerStore::GetPackageCurTimes, rechargeId);
    // Looked up with find, since operator[] would add an entry; a package without one counts as
    // bought 0 times.
    const auto found = DicGiftPackageBuyTimes.find(rechargeId);
    return found == DicGiftPackageBuyTimes.end() ? 0 : found->second;
}

// Both prices are tested, as the single and the ten draw may be paid in different items.
bool ClientActivityDesignerStore::HasCurrencyChange(uint32_t itemId) const {
    PATCHABLE(ClientActivityDesignerStore::HasCurrencyChange, itemId);
    return std::ranges::any_of(m_dicPoolData, [&](const auto& entry) {
        return entry.second.ItemOnePrice.m_nItemID == itemId || entry.second.ItemTenPrice.m_nItemID == itemId;
    });
}

// Ten-draw prices are left out. With a single price of 1, owning exactly 1 is enough; with no
// pools the answer is false.
bool ClientActivityDesignerStore::HasEnoughMoney() const {
    PATCHABLE(ClientActivityDesignerStore::HasEnoughMoney);
    return std::ranges::any_of(m_dicPoolData, [](const auto& entry) {
        const ItemInfo& price = entry.second.ItemOnePrice;
        return Common::OwnedCount(price.m_nItemID) >= price.m_nCount;
    });
}

const std::vector<uint8_t>& ClientActivityDesignerStore::ListSort() const {
    SCRIPT_CALLABLE(ClientActivityDesignerStore::ListSort);
    return m_listSort;
}

void ClientActivityDesignerStore::OnEventRefreshCell(const ChargeCallBackDesignerstoreArgs& event) {
    PATCHABLE(ClientActivityDesignerStore::OnEventRefreshCell, event);
    // The first purchase starts from the 0 that operator[] inserts, giving 1.
    ++DicGiftPackageBuyTimes[event.m_nRechargeID];
}

void ClientActivityDesignerStore::OnItemAmount(const RefreshItemAmountEventArgs& event) {
    PATCHABLE(ClientActivityDesignerStore::OnItemAmount, event);
    // Changes of items that pay for no pool stop here, so the window does not refresh for them.
    if (HasCurrencyChange(event.ItemID)) Events().FireNow(this, RefreshDesignerStoreResEventArgs::Create());
}

}  // namespace Modules::Client
