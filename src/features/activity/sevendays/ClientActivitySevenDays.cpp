// The seven-day event's part of the activity client system: its four claims and their replies, the time online, and
// the event's red dots.
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/sevendays/SevenDays.h"
#include "features/activity/sevendays/SevenDaysMessages.h"
#include "features/function/ClientFunctionTips.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;

namespace {

// Keeps the vector free of duplicates, as a set would be: a second reply for reward 3 leaves a
// single 3 in the list. The claimed lists only grow here.
void AddOnce(std::vector<uint8_t>& ids, uint8_t id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

}  // namespace

// Worked out anew at each call from the saved server time, so the result grows between the
// server's updates without anything being stored.
uint32_t ClientActivity::OnlineTime() const {
    PATCHABLE(ClientActivity::OnlineTime);
    return SevenDayRules::OnlineTime(SevenDaysData, Clients().CPlayer().Clock().SavedServerTime());
}

// Nothing is marked as claimed when the request goes out. The record changes only in the reply's
// handler, so a request that fails leaves the reward claimable.
void ClientActivity::SendGetActivitySevenDaysLoginReward(uint8_t rewardID) {
    PATCHABLE(ClientActivity::SendGetActivitySevenDaysLoginReward, rewardID);
    Net().SendMsgGetActivitySevenDaysLoginReward(Masked, rewardID,
                                                 Bind(this, &ClientActivity::OnGetActivitySevenDaysLoginRewardRes));
}

void ClientActivity::OnGetActivitySevenDaysLoginRewardRes(const GameMsg_S2C_GetActivitySevenDaysLoginRewardRes& msg) {
    PATCHABLE(ClientActivity::OnGetActivitySevenDaysLoginRewardRes, msg);
    // A refused reply ends here, before the record, the event and the dots are touched. The other
    // three handlers follow the same rule.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The id is recorded before the event and the dot: listeners that ask for the day's state, and
    // RefSevenDayRedPoint, read this list and would still count the day as claimable.
    AddOnce(SevenDaysData.m_setGotLoginRewardID, msg.m_nRewardID);
    Events().FireNow(this, GetSevenDaysLoginRewardResEventArgs::Create(msg.m_nRewardID));
    Clients().CFuncTip().OnSevenDaysLoginReward(msg.m_nRewardID);
    RefSevenDayRedPoint();
}

void ClientActivity::SendGetActivitySevenDaysOnlineReward(uint8_t rewardID) {
    PATCHABLE(ClientActivity::SendGetActivitySevenDaysOnlineReward, rewardID);
    Net().SendMsgGetActivitySevenDaysOnlineReward(Masked, rewardID,
                                                  Bind(this, &ClientActivity::OnGetActivitySevenDaysOnlineRewardRes));
}

void ClientActivity::OnGetActivitySevenDaysOnlineRewardRes(const GameMsg_S2C_GetActivitySevenDaysOnlineRewardRes& msg) {
    PATCHABLE(ClientActivity::OnGetActivitySevenDaysOnlineRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    AddOnce(SevenDaysData.m_setGotOnlineRewardID, msg.m_nRewardID);
    // Counts the online rewards again from the list that has just changed, so the dot is already
    // right when the event's listeners run.
    RefOnLineTimeRedPoint();
    Events().FireNow(this, SevenDaysOnlineRewardResEventArgs::Create(msg.m_nRewardID));
}

void ClientActivity::SendGetActivitySevenDaysActiveReward(uint8_t rewardID) {
    PATCHABLE(ClientActivity::SendGetActivitySevenDaysActiveReward, rewardID);
    Net().SendMsgGetActivitySevenDaysActiveReward(Masked, rewardID,
                                                  Bind(this, &ClientActivity::OnGetActivitySevenDaysActiveRewardRes));
}

void ClientActivity::OnGetActivitySevenDaysActiveRewardRes(const GameMsg_S2C_GetActivitySevenDaysActiveRewardRes& msg) {
    PATCHABLE(ClientActivity::OnGetActivitySevenDaysActiveRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    AddOnce(SevenDaysData.m_setGotActiveRewardID, msg.m_nRewardID);
    Events().FireNow(this, GetSevenDaysActiveRewardResEventArgs::Create(msg.m_nRewardID));
    // The dot counts stamps that are reached but not yet taken, so it can drop only after the id
    // has been added above.
    RefTaskTarget();
}

void ClientActivity::SendGetActivitySevenDaysExchange(uint8_t exchangeID) {
    PATCHABLE(ClientActivity::SendGetActivitySevenDaysExchange, exchangeID);
    Net().SendMsgGetActivitySevenDaysExchange(Masked, exchangeID,
                                              Bind(this, &ClientActivity::OnGetActivitySevenDaysExchangeRes));
}

void ClientActivity::OnGetActivitySevenDaysExchangeRes(const GameMsg_S2C_ActivitySevenDaysExchangeRes& msg) {
    PATCHABLE(ClientActivity::OnGetActivitySevenDaysExchangeRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The reply carries the offer's whole new record, which replaces the old one; nothing is added
    // up on the client, so a repeated reply does no harm.
    SevenDaysData.SetExchange(msg.m_nExchangeID, msg.m_ExchangeData);
    // The id is one byte in the message and is widened for the event, which takes 32 bits; the
    // braces allow only a conversion that loses nothing.
    Events().FireNow(this, GetActivitySevenDaysExchangeResEventArgs::Create(uint32_t{msg.m_nExchangeID}));
}

void ClientActivity::RefSevenDayRedPoint() {
    PATCHABLE(ClientActivity::RefSevenDayRedPoint);
    SevenDaysView::RedPointLoginDayRef();
}

// Time alone can make an online reward due, without any reply, so this is worth calling apart from
// the claims too.
void ClientActivity::RefOnLineTimeRedPoint() {
    PATCHABLE(ClientActivity::RefOnLineTimeRedPoint);
    SevenDaysView::ReadPoinOnlineTime();
}

void ClientActivity::RefTaskTarget() {
    PATCHABLE(ClientActivity::RefTaskTarget);
    SevenDaysView::RedPointActiveStamp();
}

}  // namespace Modules::Client
