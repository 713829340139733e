/*
 * Joins the month-card table to the cards the player holds and decides whether each is running and
 * has a daily reward waiting. Both answers compare calendar dates in server time, not elapsed
 * hours.
 */
#include "features/vip/MonthCardInfo.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_monthcard.h"
#include "features/vip/ClientVip.h"

namespace Common {
int MonthCardInfo::DaysFromToday(uint32_t serverSeconds) {
    using namespace Utility::ConvertTime;
    return DiffDays(Modules::Clients().CPlayer().Clock().CurDtServerTime().Date(),
                    ConvertIntDateTime(serverSeconds).Date());
}

Engine::OrderedMap<uint32_t, MonthCardInfo> MonthCardInfo::OfEveryCard() {
    Engine::OrderedMap<uint32_t, MonthCardInfo> cards;
    for (const Item_t_monthcard* card : Config_t_monthcard::Instance()->ConfigDic()) cards[card->f_CardID] = {card};
    return cards;
}

bool MonthCardInfo::AnyHasReward() {
    const auto table = Config_t_monthcard::Instance();
    if (!table) return false;
    return std::ranges::any_of(table->ConfigDic().Rows(),
                               [](const Item_t_monthcard* card) { return MonthCardInfo{card}.HasReward(); });
}

Found<const MonthCard> MonthCardInfo::MonthCardData() const {
    const auto& held = Modules::Clients().CVip().MonthCardInfoDic;
    // Held cards are keyed by an eight-bit id, hence the cast.
    const auto card = held.find(static_cast<uint8_t>(MonthCardConfig->f_CardID));
    return card == held.end() ? nullptr : &card->second;
}

MonthCardState MonthCardInfo::State() const {
    const auto card = MonthCardData();
    if (!card) return MonthCardState::None;
    // An expiry dated tomorrow gives 1 and counts as running, even minutes before midnight; one
    // later today gives 0 and is expired.
    return DaysFromToday(card->m_nExpireTime) >= 1 ? MonthCardState::OnTime : MonthCardState::OutTime;
}

bool MonthCardInfo::HasReward() const {
    // The state is tested first because it proves the card is held, so the record can be
    // dereferenced. A reward taken yesterday gives -1 and waits again; one taken today gives 0.
    return State() == MonthCardState::OnTime && DaysFromToday(MonthCardData()->m_nGotDailyRewardTime) < 0;
}

}  // namespace Common
