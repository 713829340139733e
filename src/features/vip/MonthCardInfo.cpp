#include "features/vip/MonthCardInfo.h"

#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_monthcard.h"
#include "features/player/ClientPlayer.h"
#include "features/vip/ClientVip.h"

namespace Common {

using Utility::ConvertTime::ConvertIntDateTime;
using Utility::ConvertTime::DiffDays;

Found<const MonthCard> MonthCardInfo::MonthCardData() const {
    const auto& held = Modules::Clients().CVip().MonthCardInfoDic;
    const auto card = held.find(static_cast<uint8_t>(MonthCardConfig->f_CardID));
    return card == held.end() ? nullptr : &card->second;
}

bool MonthCardInfo::HasReward() const {
    const auto card = MonthCardData();
    if (!card) return false;
    const DateTime today = Modules::Clients().CPlayer().CurDtServerTime().Date();
    return DiffDays(today, ConvertIntDateTime(card->m_nExpireTime).Date()) >= 1 &&
           DiffDays(ConvertIntDateTime(card->m_nGotDailyRewardTime).Date(), today) >= 1;
}

}  // namespace Common
