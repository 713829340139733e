/*
 * Joins each special gift's table row to its product and to the player's purchase record, and
 * works out from them whether the gift is on sale and how often it can still be bought.
 * OfEveryGift builds the views with both rows set, and the other methods read GiftConfig without a
 * check. The purchase record is looked up again at each call, so an answer follows the VIP
 * system's current data.
 */
#include "features/vip/SpecialGiftChargeInfo.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertTime.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_recharge.h"
#include "data/tables/Config_t_specialgift.h"
#include "engine/base/Log.h"
#include "features/vip/ClientVip.h"

namespace Common {
namespace {

using Utility::ConvertTime::ConvertIntDateTime;
using Utility::ConvertTime::Stamp;

constexpr int64_t kSecondsPerDay = 86400;

int64_t Now() {
    return Modules::Clients().CPlayer().Clock().SavedServerTime();
}

}  // namespace

Engine::OrderedMap<uint32_t, SpecialGiftChargeInfo> SpecialGiftChargeInfo::OfEveryGift() {
    Engine::OrderedMap<uint32_t, SpecialGiftChargeInfo> gifts;
    for (const Item_t_specialgift& gift : Config_t_specialgift::Instance()->Array()) {
        if (const auto product = Config_t_recharge::Instance()->GetConfig(gift.f_RechargeID)) {
            gifts[gift.f_ID] = {&gift, product};
        } else {
            Engine::Log::Error("SpecialGiftChargeInfo OfEveryGift, gift {} has no product {}", gift.f_ID,
                               gift.f_RechargeID);
        }
    }
    return gifts;
}

Found<const SpecialGift> SpecialGiftChargeInfo::SpecialGiftData() const {
    const auto& bought = Modules::Clients().CVip().SpecialGiftInfoDic;
    // Gift ids are a byte in the server's record, so the table's wider id is narrowed for the
    // lookup.
    const auto gift = bought.find(static_cast<uint8_t>(GiftConfig->f_ID));
    return gift == bought.end() ? nullptr : &gift->second;
}

bool SpecialGiftChargeInfo::IsOnGiftTime() const {
    // The starting second is on sale and the ending second is not.
    return Stamp(DateTime::Parse(GiftConfig->f_StartTime)) <= Now() && HoldTime() > 0;
}

// Negative once the sale has ended.
int64_t SpecialGiftChargeInfo::HoldTime() const {
    return Stamp(DateTime::Parse(GiftConfig->f_EndTime)) - Now();
}

uint32_t SpecialGiftChargeInfo::LeftCount() const {
    const uint32_t limit = GiftConfig->f_LimitValue;
    const auto record = SpecialGiftData();
    if (!record || !IsInCurrentPeriod(*record)) return limit;
    // The min keeps the unsigned subtraction from wrapping: a limit of 3 with 5 bought gives 3 - 3
    // = 0.
    return limit - std::min(limit, record->m_nBuyCount);
}

bool SpecialGiftChargeInfo::CanBuy() const {
    return !SpecialGiftData() || LeftCount() != 0;
}

const std::string& SpecialGiftChargeInfo::SpecialRewardList() const {
    return ForLocalSex(GiftConfig->f_MaleRewards, GiftConfig->f_FemaleRewards);
}

bool SpecialGiftChargeInfo::IsInCurrentPeriod(const SpecialGift& record) const {
    if (GiftConfig->f_LimitType == SpecialGiftLimitType::DailyLimit) {
        // The day is counted from the record's opening, not from midnight: opened at 1000, it
        // lasts up to and including 87400.
        return record.m_nOpenTime != 0 && Now() <= record.m_nOpenTime + kSecondsPerDay;
    }
    // For other limits, a record counts only if it was opened on the date the sale starts, so
    // purchases from an earlier sale don't use up this one.
    return ConvertIntDateTime(record.m_nOpenTime).Date() == DateTime::Parse(GiftConfig->f_StartTime).Date();
}

}  // namespace Common
