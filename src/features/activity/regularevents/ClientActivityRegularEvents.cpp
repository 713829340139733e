// The activity system's part in the regular events: their records, their claims and their red dots. Each reply books
// what its own request asked for, so two requests of one kind in flight never book each other's day or code.

#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_activity_compensate.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ActivityMessages.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventEvents.h"
#include "features/activity/regularevents/RegularEvents.h"
#include "features/function/ClientFunctionTips.h"
#include "features/hud/HUDEvents.h"
#include "net/NetworkModule.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/message/Replies.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;
using Common::EActivityType;

// Sets up the shared view behind the two activity types that have one here; for any other type the
// call does nothing. This must come before their dots are counted: until then KeepSignRpNum gives
// 0 and CellInfoList gives no cells.
void ClientActivity::InitRegularEventConfig(EActivityType type, uint32_t id) {
    PATCHABLE(ClientActivity::InitRegularEventConfig, type, id);
    if (type == EActivityType::eContinuousCheckIn) Common::KeepSignView::InitKeepSign(id);
    if (type == EActivityType::eInviteFriend) Common::InviteFriendView::InitInviteFriendConfig(id);
}

// Takes each record over whole, so whatever the single replies have booked locally since the last
// list gives way to the server's state.
void ClientActivity::TakeRegularEvents(const GameMsg_S2C_SyncAllActivityData& msg) {
    PATCHABLE(ClientActivity::TakeRegularEvents, msg);
    getRewardID = msg.m_compensate.m_setGetRewardID;
    LoginGiftData = msg.m_loginGift;
    ActivityDailySignInData = msg.m_dailySignIn;
    ActivityKeepSignInData = msg.m_keepSignIn;
    ActivityInviteFriendData = msg.m_inviteFriend;
    // Their dots are counted with all the others once the whole list is taken over.
    // Without a questionnaire activity nothing is said of them; an empty list says that none is filled in.
    if (msg.m_questionnaire) Clients().CFuncTip().OnAllSync(msg.m_questionnaire->m_setSendMail);
}

// ---- Compensation

void ClientActivity::SendGetActivityCompensateReward(uint32_t rewardId) {
    PATCHABLE(ClientActivity::SendGetActivityCompensateReward, rewardId);
    // The message holds the id in 8 bits, hence the cast. The reply names the reward itself, so
    // unlike the sign-ins no context has to travel with the callback.
    Net().SendMsgGetCompensateReward(Masked, static_cast<uint8_t>(rewardId),
                                     Bind(this, &ClientActivity::OnGetActivityCompensateRewardRes));
}

void ClientActivity::OnGetActivityCompensateRewardRes(const GameMsg_S2C_GetActivityCompensateRewardRes& msg) {
    PATCHABLE(ClientActivity::OnGetActivityCompensateRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The id is added only when it is not there yet, because a full list may have brought it while
    // the reply was under way. It is booked before the event fires, so a listener that asks
    // IsReceived already gets true.
    if (std::ranges::count(getRewardID, msg.m_nRewardID) == 0) getRewardID.push_back(msg.m_nRewardID);
    Events().FireNow(this, GetCompensateRewarResEventArgs::Create(msg.m_nRewardID, msg.m_listReward));
}

bool ClientActivity::IsReceived(uint32_t rewardId) const {
    PATCHABLE(ClientActivity::IsReceived, rewardId);
    // The range is tested before the cast, which keeps only the low 8 bits: 257 would become 1 and
    // count as taken whenever offer 1 is.
    return rewardId <= UINT8_MAX && std::ranges::count(getRewardID, static_cast<uint8_t>(rewardId)) != 0;
}

// True while an offer is open to this role and not yet taken. The role's creation time decides
// which offer applies, so without role info the answer is false.
bool ClientActivity::IsHaveWelfare() const {
    PATCHABLE(ClientActivity::IsHaveWelfare);
    const ClientPlayer& player = Clients().CPlayer();
    if (!player.RoleInfo()) return false;
    const auto* offer =
        Common::CompensateView::GetOpenActivity(player.Clock().CurDtServerTime(), player.RoleInfo()->CretaeRoleTime);
    return offer && !IsReceived(offer->f_ID);
}

// ---- Login gift

void ClientActivity::SendGetLoginGiftReward() {
    PATCHABLE(ClientActivity::SendGetLoginGiftReward);
    Net().SendMsgGetLoginGiftReward(Masked, Bind(this, &ClientActivity::OnGetLoginGiftRewardRes));
}

void ClientActivity::OnGetLoginGiftRewardRes(const GameMsg_S2C_GetLoginGiftRewardRes& msg) {
    PATCHABLE(ClientActivity::OnGetLoginGiftRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    AnalyticsManager::Instance().Send_LoginGift();
    // The time is booked before the events fire: once it is not 0, LoginGiftView::CurType can
    // report the gift as received to whoever redraws on them.
    LoginGiftData.m_nGetTime = msg.m_nGetTime;
    Events().FireNow(this, GetLoginGiftRewardResEventArgs::Create());
    // A gift taken has nothing more to offer: its icon leaves the main screen now, not at the next activity list.
    Events().FireNow(this, MainFuncIconsChangedEventArgs::Create());
    Clients().CFuncTip().OnLoginGift();
}

// ---- Daily sign-in

void ClientActivity::SendActivitySevenSignIn(uint32_t day) {
    PATCHABLE(ClientActivity::SendActivitySevenSignIn, day);
    // The request itself carries no day and the reply only a code, so the day travels as context
    // and comes back as the second argument of the handler.
    Net().SendActivitySevenSignIn(Masked, WithContext(Bind(this, &ClientActivity::OnActivitySevenSignInRes), day));
}

void ClientActivity::OnActivitySevenSignInRes(const GameMsg_S2C_ActivitySevenSignIn_ActRes& msg, uint32_t day) {
    PATCHABLE(ClientActivity::OnActivitySevenSignInRes, msg, day);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Both fields must change before the event and the dot, as RewardInfo::StateOf reads them
    // together. With 3 days signed in, the count becomes 4: day 4 is now received, and the flag
    // keeps day 5 from being claimable today.
    ++ActivityDailySignInData.m_nSignInDays;
    ActivityDailySignInData.m_bSignIn = true;
    Events().FireNow(this, ActivityDailySigninEventArgs::Create(day));
    ComputDailySignRedPoint();
}

void ClientActivity::ComputDailySignRedPoint() {
    PATCHABLE(ClientActivity::ComputDailySignRedPoint);
    // A closed sign-in leaves no dot behind.
    if (!IsTargetAcitivtyOpen(EActivityType::eDailySignIn)) {
        Clients().CRedPoint().SetTargetNum(Common::SystemType::ActivityHub,
                                           RedPointType::ActivityHub_ActivityCenter_Normal_SevenDay, 0);
        return;
    }
    // The view counts the claimable days and sets the dot itself, but only where the activity is
    // shown as a daily one.
    Common::DailySignInView::SetDailyLoginRedPoint();
}

// ---- Notices

void ClientActivity::SendActivityNoticeGet() {
    PATCHABLE(ClientActivity::SendActivityNoticeGet);
    // One request at a time: each tab change asks while the list has not come.
    if (m_noticeAsked) return;
    m_noticeAsked = true;
    Net().SendGetActivityNoticeList(Masked, Bind(this, &ClientActivity::OnActivityNoticeGetRes));
}

void ClientActivity::OnActivityNoticeGetRes(const GameMsg_S2C_ActivityNotice_GetRes& msg) {
    PATCHABLE(ClientActivity::OnActivityNoticeGetRes, msg);
    // The flag is lowered before the code is looked at, so a refused request does not block the
    // next one.
    m_noticeAsked = false;
    // A refusal is not shown: the panel asks again when it is next shown.
    if (msg.m_nMsgCode != 0) return;
    Events().FireNow(this, ActivityNoticeResEventArgs::Create(msg.m_listNotice));
}

// ---- Continuous sign-in

void ClientActivity::SendKeepSignIn(uint32_t day) {
    PATCHABLE(ClientActivity::SendKeepSignIn, day);
    // As with the daily sign-in, the day is not sent. It is kept in 8 bits because the record
    // holds its days that way.
    Net().SendKeepSignIn(Masked, WithContext(Bind(this, &ClientActivity::OnKeepSignInRes), static_cast<uint8_t>(day)));
}

void ClientActivity::OnKeepSignInRes(const GameMsg_S2C_KeepSignIn_SignInRes& msg, uint8_t day) {
    PATCHABLE(ClientActivity::OnKeepSignInRes, msg, day);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Once the day is in the list, SignInfo::StateOf turns it from eCur to eHasGot, so the recount
    // below no longer includes it.
    ActivityKeepSignInData.m_setSignInDays.push_back(day);
    Events().FireNow(this, KeepSignInGetRewardResEventArgs::Create(uint32_t{day}));
    RefNormalKeepSignRp();
}

void ClientActivity::SendKeepReSignIn(uint32_t day) {
    PATCHABLE(ClientActivity::SendKeepReSignIn, day);
    // Here the server has to be told which day is meant, as any missed one can be chosen; the
    // callback keeps its own 8-bit copy for the booking.
    Net().SendKeepReSignIn(Masked, day,
                           WithContext(Bind(this, &ClientActivity::OnKeepReSignInRes), static_cast<uint8_t>(day)));
}

void ClientActivity::OnKeepReSignInRes(const GameMsg_S2C_KeepSignIn_ReSignInRes& msg, uint8_t day) {
    PATCHABLE(ClientActivity::OnKeepReSignInRes, msg, day);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Days made up go into a list of their own; StateOf looks into both lists for a past day, but
    // only into the other one for the current day.
    ActivityKeepSignInData.m_setReSignInDays.push_back(day);
    Events().FireNow(this, KeepSignInGetRewardResEventArgs::Create(uint32_t{day}));
}

// The number is 0 or 1, since only the entry of the current day can be eCur. A closed activity
// writes 0, which also removes a dot left from before.
void ClientActivity::RefNormalKeepSignRp() {
    PATCHABLE(ClientActivity::RefNormalKeepSignRp);
    const bool open = IsTargetAcitivtyOpen(EActivityType::eContinuousCheckIn);
    Clients().CRedPoint().SetTargetNum(Common::SystemType::KeepSign, RedPointType::KeepSign_SignIn,
                                       open ? Common::KeepSignView::KeepSignRpNum() : 0);
}

void ClientActivity::RefAllKeepSignRp() {
    PATCHABLE(ClientActivity::RefAllKeepSignRp);
    RefNormalKeepSignRp();
    RefCostKeepSignRp();
}

// Counts the missed days that can still be made up, so unlike the dot of the normal sign-in this
// number can exceed 1.
void ClientActivity::RefCostKeepSignRp() {
    PATCHABLE(ClientActivity::RefCostKeepSignRp);
    const bool open = IsTargetAcitivtyOpen(EActivityType::eContinuousCheckIn);
    Clients().CRedPoint().SetTargetNum(Common::SystemType::KeepSign, RedPointType::KeepSign_CostSignIn,
                                       open ? Common::KeepSignView::KeepCostSignRpNum() : 0);
}

// Puts out the dot without touching the record. The missed days remain, so the next
// RefCostKeepSignRp lights it again if there are any.
void ClientActivity::ClearCostRpNum() {
    PATCHABLE(ClientActivity::ClearCostRpNum);
    Clients().CRedPoint().SetTargetNum(Common::SystemType::KeepSign, RedPointType::KeepSign_CostSignIn, 0);
}

// ---- Invitation

void ClientActivity::SendWriteCode(uint32_t code) {
    PATCHABLE(ClientActivity::SendWriteCode, code);
    // The code is passed twice: once for the server, once as context, because the reply does not
    // repeat it.
    Net().SendWriteInviteCode(Masked, code, WithContext(Bind(this, &ClientActivity::OnWriteCodeRes), code));
}

void ClientActivity::OnWriteCodeRes(const GameMsg_S2C_InviteFriend_WriteCodeRes& msg, uint32_t code) {
    PATCHABLE(ClientActivity::OnWriteCodeRes, msg, code);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    ActivityInviteFriendData.InviteCode = code;
    // The event carries the whole record; false and the empty list tell listeners that nothing was
    // won with this change.
    Events().FireNow(this, EnterInviteGroupEventArgs::Create(ActivityInviteFriendData, false, std::vector<ItemInfo>{}));
}

void ClientActivity::SendGetReward() {
    PATCHABLE(ClientActivity::SendGetReward);
    Net().SendGetInviteRewards(Masked, Bind(this, &ClientActivity::OnGetInviteRewardRes));
}

void ClientActivity::OnGetInviteRewardRes(const GameMsg_S2C_InviteFriend_GetRewardRes& msg) {
    PATCHABLE(ClientActivity::OnGetInviteRewardRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    std::vector<ItemInfo> rewards;
    // The reply brings only the new mark, not the items, so these are gathered from the cells that
    // are claimable under the old record. With progress 5, mark 1 and targets 1, 3, 5 and 10, the
    // rewards of 3 and 5 are listed.
    for (const auto& [target, cell] : Common::InviteFriendView::CellInfoList()) {
        if (cell.CurType() == Common::EInviteRewardType::eCanGet) rewards.push_back(cell.Reward);
    }
    // This must stay below the loop: with the mark already at 5, no cell of that example would be
    // eCanGet and the list would be empty.
    ActivityInviteFriendData.GotRewardNum = msg.m_nRewardNumber;
    Events().FireNow(this, EnterInviteGroupEventArgs::Create(ActivityInviteFriendData, true, rewards));
    RefFriendToghterRp();
}

// Pushed by the server without a request, so there is no code to check. New progress can make a
// reward claimable, hence the recount after the event.
void ClientActivity::PushInviteProgress(const GameMsg_S2C_InviteFriend_SyncProcessNum& msg) {
    PATCHABLE(ClientActivity::PushInviteProgress, msg);
    ActivityInviteFriendData.ProcessNum = msg.m_nProcessNumber;
    Events().FireNow(this, EnterInviteGroupEventArgs::Create(ActivityInviteFriendData, false, std::vector<ItemInfo>{}));
    RefFriendToghterRp();
}

void ClientActivity::RefFriendToghterRp() {
    PATCHABLE(ClientActivity::RefFriendToghterRp);
    const bool open = IsTargetAcitivtyOpen(EActivityType::eInviteFriend);
    Clients().CRedPoint().SetTargetNum(Common::SystemType::FriendToghter, RedPointType::FriendToghter_HaveReward,
                                       open ? Common::InviteFriendView::FriendToghterRp() : 0);
}

}  // namespace Modules::Client
