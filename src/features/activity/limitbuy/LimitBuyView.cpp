/*
 * Works out what an offer costs, how many units are left and whether it can be bought, for three
 * kinds of shop that share one table. An Init call picks the activity's rows into that kind's
 * dictionary, and the getters read from it until it is rebuilt or cleared. An offer holds just a
 * pointer to its row: counts come from ClientActivity, balances from OwnedCount and the time from
 * the server clock at the moment of asking. Rebuilding or clearing a dictionary destroys its
 * offers, so keep an exchange id across such a call, not a pointer.
 */
#include "features/activity/limitbuy/LimitBuyView.h"

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_limitbuy.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/Running.h"
#include "features/activity/limitbuy/LimitBuyMessages.h"

namespace Common {
namespace {

using Modules::Clients;
using Modules::Client::ActivityInfo;
using Modules::Network::ExchangeData;
using Modules::Network::ExchangeDataMap;

// The two values of f_LimitType under which a stored count is weighed against the limit; LeftCount
// and CurType each treat other values apart.
constexpr uint32_t kPerDay = 1;
constexpr uint32_t kPerPeriod = 2;

struct View {
    uint32_t mCurLimitBuyActivityID = 0;
    uint32_t mCurCelebrationExchangeActivityID = 0;
    uint32_t mCurCelebrationMallExchangeActivityID = 0;
    // An unset dictionary means that no Init call has filled it since the start or the last
    // clearing. That differs from an empty one, which was built for an activity without rows.
    std::optional<Engine::OrderedMap<uint32_t, LimitBuyInfo>> mLimitBuyInfoDic;
    std::optional<Engine::OrderedMap<uint32_t, CelebrationExchangeBuyInfo>> mCelebrationExchangeInfoDic;
    std::optional<Engine::OrderedMap<uint32_t, CelebrationExchangeMallInfo>> mCelebrationExchangeMallInfoDic;
    // 0 in either currency id means not looked up yet.
    uint32_t mCelebrationExchangeCostID = 0;
    uint32_t mCelebrationMallExchangeCostID = 0;
};

View& TheView() {
    return Engine::Service<View>();
}

// Null means that the server has sent no count for the offer, which LeftCount reads as the whole
// limit being free.
const ExchangeData* Find(const ExchangeDataMap& counts, uint32_t exchangeId) {
    const auto found = counts.find(static_cast<uint8_t>(exchangeId));
    return found == counts.end() ? nullptr : &found->second;
}

DateTime Now() {
    return Clients().CPlayer().Clock().CurDtServerTime();
}

// Both times are cut to their dates first, so 23:59 and 00:01 two minutes later count as different
// days.
bool SameDay(DateTime a, DateTime b) {
    return Utility::ConvertTime::DiffDays(a.Date(), b.Date()) == 0;
}

DateTime FromServerSeconds(uint32_t seconds) {
    return Utility::ConvertTime::ConvertIntDateTime(seconds);
}

/// More counted than allowed leaves nothing, rather than wrapping round to a huge count.
uint32_t Less(uint32_t limit, uint32_t count) {
    // A limit of 5 with 3 counted leaves 2, and with 7 counted leaves 0; the bare unsigned
    // subtraction 5 - 7 would give 4294967294.
    return count >= limit ? 0 : limit - count;
}

template <class Info>
void Build(std::optional<Engine::OrderedMap<uint32_t, Info>>& dic, uint32_t activityId) {
    // Emplacing drops the previous round's offers before any row is read, so the dictionary counts
    // as built even if no row matches.
    dic.emplace();
    for (const auto& row : Config_t_activity_limitbuy::Instance()->Array()) {
        if (row.f_ActivityID != activityId) continue;
        // The offer keeps the row's address, which is why the loop takes rows by reference: a
        // pointer to a loop copy would dangle. If an exchange id repeats within the activity, the
        // later row wins.
        dic->insert_or_assign(row.f_ExchangeID, Info(row));
    }
}

// Turns an unbuilt dictionary into null plus a log line; `error` picks the level.
template <class Info>
const Engine::OrderedMap<uint32_t, Info>* Dic(const std::optional<Engine::OrderedMap<uint32_t, Info>>& dic, bool error,
                                              const char* line) {
    if (!dic) error ? Engine::Log::Error("{}", line) : Engine::Log::Info("{}", line);
    return dic ? &*dic : nullptr;
}

// Null covers both an unbuilt dictionary and an unknown exchange id, so callers need one check.
template <class Info>
const Info* Lookup(const Engine::OrderedMap<uint32_t, Info>* dic, uint32_t exchangeId) {
    if (!dic) return nullptr;
    const auto found = dic->find(exchangeId);
    return found == dic->end() ? nullptr : &found->second;
}

}  // namespace

// ---- One offer

uint32_t LimitInfoBase::LeftCount() const {
    const uint32_t limit = Config->f_LimitValue;
    const ExchangeData* data = Data();
    if (!data) return limit;
    const DateTime opened = FromServerSeconds(data->m_nOpenTime);
    // A daily count holds only on the server day it was opened. With a limit of 5 and 3 counted, 2
    // are left if it was opened today, and 5 if it was opened yesterday, without waiting for the
    // server to reset it.
    if (Config->f_LimitType == kPerDay) return SameDay(opened, Now()) ? Less(limit, data->m_nExchageCount) : limit;
    if (Config->f_LimitType != kPerPeriod) return limit;
    // A period count needs the activity's begin date to tell whether it belongs to this run.
    // Without a running activity or a readable date the whole limit is reported.
    const ActivityInfo* info = Info();
    if (!info) return limit;
    const auto begin = DateTime::TryParse(info->config->f_BeginDate);
    if (!begin) {
        Engine::Log::Warning("activity {}: its begin \"{}\" is not a date", info->config->f_ID,
                             info->config->f_BeginDate);
        return limit;
    }
    // The count applies if it was opened on the day the activity began. For a run that begins on 1
    // March with a limit of 5, 3 counted since 1 March leave 2, while a count opened on 1 February
    // leaves all 5.
    return SameDay(opened, *begin) ? Less(limit, data->m_nExchageCount) : limit;
}

ItemInfo LimitInfoBase::Item() const {
    // Text that yields no reward gives a default ItemInfo, so callers test the item id instead of
    // handling a failure.
    return Utility::ConvertExcel::ParseReward(Config->f_ItemID).value_or(ItemInfo{});
}

ItemInfo LimitInfoBase::CostItem() const {
    return Utility::ConvertExcel::ParseReward(Config->f_MaterialItem).value_or(ItemInfo{});
}

std::optional<ItemInfo> LimitInfoBase::GiftItem() const {
    if (Config->f_gift.empty()) return std::nullopt;
    return Utility::ConvertExcel::ParseReward(Config->f_gift);
}

uint32_t LimitInfoBase::OldPrice() const {
    return Config->f_Old_price;
}

uint32_t LimitInfoBase::Money() const {
    return OwnedCount(CostItem().m_nItemID);
}

uint32_t LimitInfoBase::MaxCountCanBuy() const {
    const uint32_t price = CostItem().m_nCount;
    // A balance of 250 at a price of 100 affords 2, so with 5 units left the answer is 2. The test
    // for 0 also keeps the division from failing.
    const uint32_t affordable = price == 0 ? 0 : Money() / price;
    return std::min(LeftCount(), affordable);
}

ELimitOfferState LimitInfoBase::CurType() const {
    // Judged on the price of a single unit. Being sold out takes precedence over this below.
    const ELimitOfferState byMoney =
        Money() < CostItem().m_nCount ? ELimitOfferState::eNotEnoughMoney : ELimitOfferState::eCanBuy;
    const ExchangeData* data = Data();
    // Without a count nothing has been bought, so the balance alone decides, whatever the limit
    // type.
    if (!data) return byMoney;
    if (Config->f_LimitType == kPerDay) {
        // A count from an earlier day no longer binds, so the balance decides again.
        if (!SameDay(FromServerSeconds(data->m_nOpenTime), Now())) return byMoney;
        return LeftCount() == 0 ? ELimitOfferState::eSoldOut : byMoney;
    }
    if (Config->f_LimitType == kPerPeriod) return LeftCount() == 0 ? ELimitOfferState::eSoldOut : byMoney;
    // An offer of another limit type is sold once, whatever its count says.
    return ELimitOfferState::eSoldOut;
}

// Each kind reads its own map of counts, so equal exchange ids in two shops do not share a count.
const ExchangeData* LimitBuyInfo::Data() const {
    return Find(Clients().CActivity().LimitBuyData.m_mapExchangeData, Config->f_ExchangeID);
}

const ActivityInfo* LimitBuyInfo::Info() const {
    return LimitBuyView::mCurLimitBuyInfo();
}

const ExchangeData* CelebrationExchangeBuyInfo::Data() const {
    return Find(Clients().CActivity().ActivityCelebrationExchangeData.m_mapExchangeData, Config->f_ExchangeID);
}

const ActivityInfo* CelebrationExchangeBuyInfo::Info() const {
    return LimitBuyView::mCurCelebrationExchangeInfo();
}

const ExchangeData* CelebrationExchangeMallInfo::Data() const {
    return Find(Clients().CActivity().ActivityIntegralMallData.m_mapExchangeData, Config->f_ExchangeID);
}

const ActivityInfo* CelebrationExchangeMallInfo::Info() const {
    return LimitBuyView::mCurCelebrationMallInfo();
}

// ---- The three dictionaries

void LimitBuyView::InitLimitBuyConst(uint32_t activityId) {
    TheView().mCurLimitBuyActivityID = activityId;
    Build(TheView().mLimitBuyInfoDic, activityId);
}

void LimitBuyView::InitCelebrationExchange(uint32_t activityId) {
    TheView().mCurCelebrationExchangeActivityID = activityId;
    // Each round of the shop names its currency anew.
    TheView().mCelebrationExchangeCostID = 0;
    Build(TheView().mCelebrationExchangeInfoDic, activityId);
}

void LimitBuyView::InitmCurCelebrationMallExchangeConst(uint32_t activityId) {
    TheView().mCurCelebrationMallExchangeActivityID = activityId;
    // Back to 0, so that CelebrationMallExchangeCostID reads the new activity's row instead of
    // answering with the last round's currency.
    TheView().mCelebrationMallExchangeCostID = 0;
    Build(TheView().mCelebrationExchangeMallInfoDic, activityId);
}

// After this the getters return null until the matching Init call runs again.
void LimitBuyView::ClearLimitBuyConfig() {
    View& view = TheView();
    view.mLimitBuyInfoDic.reset();
    view.mCelebrationExchangeInfoDic.reset();
    view.mCelebrationExchangeMallInfoDic.reset();
}

const Engine::OrderedMap<uint32_t, LimitBuyInfo>* LimitBuyView::LimitBuyInfoDic() {
    return Dic(TheView().mLimitBuyInfoDic, true, "LimitBuy 未初始化");
}

const Engine::OrderedMap<uint32_t, CelebrationExchangeBuyInfo>* LimitBuyView::CelebrationExchangeInfoDic() {
    return Dic(TheView().mCelebrationExchangeInfoDic, false, "庆典购买(加油站)未初始化");
}

const Engine::OrderedMap<uint32_t, CelebrationExchangeMallInfo>* LimitBuyView::CelebrationExchangeMallInfoDic() {
    return Dic(TheView().mCelebrationExchangeMallInfoDic, false, "庆典积分商城未初始化");
}

const LimitBuyInfo* LimitBuyView::GetInfo(uint32_t exchangeId) {
    return Lookup(LimitBuyInfoDic(), exchangeId);
}

const CelebrationExchangeBuyInfo* LimitBuyView::GetCelebrationMall(uint32_t exchangeId) {
    return Lookup(CelebrationExchangeInfoDic(), exchangeId);
}

const CelebrationExchangeMallInfo* LimitBuyView::GetnExchangeMallInfo(uint32_t exchangeId) {
    return Lookup(CelebrationExchangeMallInfoDic(), exchangeId);
}

const ActivityInfo* LimitBuyView::mCurLimitBuyInfo() {
    return RunningActivity(EActivityType::eLimitbuy);
}

const ActivityInfo* LimitBuyView::mCurCelebrationExchangeInfo() {
    return RunningActivity(EActivityType::eCelebrationExchange);
}

const ActivityInfo* LimitBuyView::mCurCelebrationMallInfo() {
    return RunningActivity(EActivityType::eCelebrationMallExchange);
}

uint32_t LimitBuyView::CelebrationExchangeCostID() {
    uint32_t& id = TheView().mCelebrationExchangeCostID;
    // An answer of 0 is not kept as final: the lookup is repeated at the next call, so asking too
    // early does no lasting harm.
    if (id == 0) id = FirstItemOf(mCurCelebrationExchangeInfo());
    return id;
}

uint32_t LimitBuyView::CelebrationMallExchangeCostID() {
    uint32_t& id = TheView().mCelebrationMallExchangeCostID;
    if (id == 0) id = FirstItemOf(mCurCelebrationMallInfo());
    return id;
}

uint32_t LimitBuyView::CelebrationExchangeCostNum() {
    return OwnedCount(CelebrationExchangeCostID());
}

uint32_t LimitBuyView::CelebrationMallExchangeCostNum() {
    return OwnedCount(CelebrationMallExchangeCostID());
}

}  // namespace Common
