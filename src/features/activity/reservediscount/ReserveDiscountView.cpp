/*
 * Turns the row of the open reserve discount into a price, a stamp list and a single state for
 * callers. InitDiscountConfig must run first: it builds the one shared DisCountInfo, which callers
 * reach through Info until ClearDiscountConfig drops it. Only the row pointer and the stamps'
 * targets and texts are stored. Progress, purchase data and time are fetched on each call, so a
 * push or a passing deadline takes effect without a rebuild. CostItem combines progress with the
 * price list, and CurState combines the periods with what was reserved and bought.
 */
#include "features/activity/reservediscount/ReserveDiscountView.h"

#include <limits>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Strings.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_activity_reservediscount.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "features/activity/ActivityInfo.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/Running.h"
#include "features/activity/reservediscount/ReserveDiscountMessages.h"

namespace Common {
namespace {

using Modules::Clients;
using Utility::ConvertExcel::ParseReward;
using Utility::ConvertExcel::ParseRewards;

// Empty while no reserve discount is open or its row was not found.
struct View {
    std::optional<DisCountInfo> mInfo;
};

View& TheView() {
    return Engine::Service<View>();
}

int64_t Now() {
    return Clients().CPlayer().Clock().SavedServerTime();
}

// The 0 for an unreadable date has a different effect at each end: an end time of 0 lies long past
// and closes its period, while a start time of 0 counts as already begun.
int64_t SecondsOf(const std::string& text) {
    const auto time = DateTime::TryParse(text);
    if (!time) {
        Engine::Log::Warning("reserve discount: \"{}\" is not a date", text);
        return 0;
    }
    return Utility::ConvertTime::Stamp(*time);
}

}  // namespace

// ---- Stamps

uint32_t StampInfo::NowProgressNum() {
    return Clients().CActivity().DiscountProcessNum;
}

// A stamp is current from its own target up to, but not including, the next one. With targets 100
// and 300, the first is eNotGet at 99, eCurrent from 100 to 299 and eHasGot at 300, where the
// second becomes current. One current stamp at a time relies on the row listing its targets in
// rising order.
EStampType StampInfo::Type() const {
    const uint32_t progress = NowProgressNum();
    if (progress < TargetProgressNum) return EStampType::eNotGet;
    return progress < NextTargetProgressNum ? EStampType::eCurrent : EStampType::eHasGot;
}

// ---- The open reserve discount

DisCountInfo::DisCountInfo(const Item_t_activity_reservediscount& row) : CurConfig(&row) {
    const std::vector<uint32_t> targets = ProgressNumList();
    const std::vector<std::string> texts = ShowDiscountList();
    for (size_t i = 0; i < targets.size(); ++i) {
        m_stamps.push_back(
            {.TargetProgressNum = targets[i],
             .NextTargetProgressNum = i + 1 < targets.size() ? targets[i + 1] : std::numeric_limits<uint32_t>::max(),
             .ShowDisCount = i < texts.size() ? texts[i] : std::string()});
    }
}

const Modules::Client::ActivityInfo* DisCountInfo::CurActivityInfo() {
    return RunningActivity(EActivityType::eReservationDiscount);
}

// Empty pieces are skipped and a piece that is no number becomes 0, so "10||x" gives 10 and 0. A
// skipped piece moves the later numbers forward.
std::vector<uint32_t> DisCountInfo::Show(const std::string& text) {
    std::vector<uint32_t> numbers;
    for (const std::string_view piece : SplitNonEmpty(text, '|')) numbers.push_back(ParseOrZero<uint32_t>(piece));
    return numbers;
}

std::vector<uint32_t> DisCountInfo::ProgressNumList() const {
    return Show(CurConfig->f_PrcessNum);
}

// Text i belongs to target i, so both fields of the row must list the steps in the same order. The
// constructor ignores surplus texts and leaves missing ones empty.
std::vector<std::string> DisCountInfo::ShowDiscountList() const {
    std::vector<std::string> texts;
    for (const std::string_view piece : Split(CurConfig->f_ShowDiscount, '|')) texts.emplace_back(piece);
    return texts;
}

// Matched to the stamps by position as well: price i is what stamp i costs.
std::vector<ItemInfo> DisCountInfo::PriceList() const {
    return ParseRewards(CurConfig->f_ProcessPrice);
}

const std::string& DisCountInfo::RewardConfig() const {
    return ForLocalSex(CurConfig->f_MaleItems, CurConfig->f_FemaleItems);
}

std::vector<ItemInfo> DisCountInfo::RewardList() const {
    return ParseRewards(RewardConfig());
}

const std::string& DisCountInfo::ShowModuleConfig() const {
    return ForLocalSex(CurConfig->f_ShowBoy, CurConfig->f_ShowGril);
}

std::vector<uint32_t> DisCountInfo::GrilShow() const {
    return Show(CurConfig->f_ShowGril);
}

std::vector<uint32_t> DisCountInfo::BoyShow() const {
    return Show(CurConfig->f_ShowBoy);
}

std::vector<uint32_t> DisCountInfo::CurShow() const {
    return Show(ShowModuleConfig());
}

// A price that cannot be parsed becomes a default ItemInfo instead of an error.
ItemInfo DisCountInfo::OriginalPrice() const {
    return ParseReward(CurConfig->f_OriginalPrice).value_or(ItemInfo{});
}

ItemInfo DisCountInfo::LessPrice() const {
    return ParseReward(CurConfig->f_LowestPrice).value_or(ItemInfo{});
}

std::string DisCountInfo::DisCountPercent() const {
    return CurConfig->f_DiscountDiscription();
}

// Looks for the current stamp and takes the price at the same position. With targets 100 and 300,
// progress 150 gives the first price and 50 gives the original price, as no stamp is current yet.
// A current stamp without a price is logged and also falls back to the original price.
ItemInfo DisCountInfo::CostItem() const {
    const std::vector<ItemInfo> prices = PriceList();
    for (size_t i = 0; i < m_stamps.size(); ++i) {
        if (m_stamps[i].Type() != EStampType::eCurrent) continue;
        if (i < prices.size()) return prices[i];
        Engine::Log::Warning("reserve discount {}: no price for stamp {}", CurConfig->f_ActivityID, i);
        break;
    }
    return OriginalPrice();
}

// Counts the item the current price is asked in, so if the stamps' prices use different items, the
// count changes with the stamp.
uint32_t DisCountInfo::Money() const {
    return OwnedCount(CostItem().m_nItemID);
}

bool DisCountInfo::HaveEnoughMoney() const {
    return Money() >= CostItem().m_nCount;
}

const Item_t_recharge* DisCountInfo::CurRechargeConfig() const {
    const auto row = Config_t_recharge::Instance()->GetConfig(CurConfig->f_RechargeID);
    return row ? &*row : nullptr;
}

std::string DisCountInfo::CostMoney() const {
    const Item_t_recharge* product = CurRechargeConfig();
    return product ? product->f_ShowPrice : std::string();
}

const Modules::Network::ActivityReserveDiscount& DisCountInfo::Data() {
    return Clients().CActivity().ActivityReserveDiscountData;
}

int64_t DisCountInfo::ReserveStartTime() const {
    return SecondsOf(CurConfig->f_ReserveStartTime);
}

int64_t DisCountInfo::ReserveEndTime() const {
    return SecondsOf(CurConfig->f_ReserveEndTime);
}

int64_t DisCountInfo::BuyStartTime() const {
    return SecondsOf(CurConfig->f_BuyStartTime);
}

int64_t DisCountInfo::BuyEndTime() const {
    return SecondsOf(CurConfig->f_BuyEndTime);
}

// Falls below zero once the period is over; the same holds for BuyLeftTime.
int64_t DisCountInfo::OrderLeftTime() const {
    return ReserveEndTime() - Now();
}

// The end second itself is outside: with an end of 1000, 999 still counts and 1000 does not.
bool DisCountInfo::OnOrderTime() const {
    return OrderLeftTime() >= 1;
}

int64_t DisCountInfo::BuyLeftTime() const {
    return BuyEndTime() - Now();
}

// Both bounds are exclusive. For a purchase from 2000 to 3000, the first second that counts is
// 2001 and the last is 2999.
bool DisCountInfo::OnBuyTime() const {
    return BuyLeftTime() >= 1 && Now() > BuyStartTime();
}

// The order of the checks decides. A closed activity outranks everything, then the reservation
// period outranks the purchase, so the two never compete if they overlap. A gap between them gives
// eOutTime, even to a player who has reserved. Within the purchase period, having bought is tested
// before having reserved, because a buyer's reservation is still set and would otherwise read as
// eCanBuy.
CurDiscountState DisCountInfo::CurState() const {
    const Modules::Client::ActivityInfo* info = CurActivityInfo();
    if (!info || info->LeftTime() < 1) return CurDiscountState::eOutTime;
    const auto& data = Data();
    if (OnOrderTime()) return data.RechargeID != 0 ? CurDiscountState::eHasOrder : CurDiscountState::eCanOrder;
    if (!OnBuyTime()) return CurDiscountState::eOutTime;
    if (data.BuyTime != 0) return CurDiscountState::eHasBuy;
    return data.RechargeID != 0 ? CurDiscountState::eCanBuy : CurDiscountState::eNoOrder;
}

// Replaces the shared DisCountInfo, so a pointer taken from Info before this call must not be used
// after it. The same goes for ClearDiscountConfig.
void ReserveDiscountView::InitDiscountConfig(uint32_t activityId) {
    View& view = TheView();
    // An activity without its row offers nothing, rather than the last activity's goods and recharge.
    view.mInfo.reset();
    for (const auto& row : Config_t_activity_reservediscount::Instance()->Array()) {
        // The search does not stop at a match: if several rows carry the id, the last one stays.
        if (row.f_ActivityID == activityId) view.mInfo.emplace(row);
    }
    if (!view.mInfo) Engine::Log::Warning("reserve discount {}: no row of its own", activityId);
}

void ReserveDiscountView::ClearDiscountConfig() {
    TheView().mInfo.reset();
}

// The result points into the shared View, so ask for it again instead of keeping it, and test it
// for null before use.
const DisCountInfo* ReserveDiscountView::Info() {
    const View& view = TheView();
    if (!view.mInfo) Engine::Log::Info("折扣未开放");
    return view.mInfo ? &*view.mInfo : nullptr;
}

}  // namespace Common
