// The group buy's part of the activity client system: its requests and member pushes, with the invitation cool-down.
#include <algorithm>

#include "commons/activity/ActivityTurnEvents.h"
#include "commons/player/ClientPlayer.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/DanceRound.h"
#include "core/script/Patchable.h"
#include "core/timer/TimerManager.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/groupbuy/GroupBuyView.h"
#include "features/activity/groupbuy/ui/UI_ActivityGroupInviationWnd.h"
#include "net/NetworkModule.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;
using UI::UIManager;
using UI::UIMessageMgr;

void ClientActivity::Clear() {
    PATCHABLE(ClientActivity::Clear);
    // The cool-down belongs to this connection: a timer left behind would outlive the system.
    if (autoTimer) TimerManager::Remove(autoTimer);
    // An empty handle makes the `if (autoTimer)` tests here and in `SendActivityGroupBuyInvite`
    // skip a timer that has already been removed.
    autoTimer = {};
}

// Looks the player's own role up in the member table; null means the player is in no group. The
// pointer leads into the table, so it must not be kept across a member push, which replaces or
// edits that table.
const GroupBuyMember* ClientActivity::SelfInfo() const {
    PATCHABLE(ClientActivity::SelfInfo);
    const auto found = GroupBuyMemberDataDic.find(Clients().CPlayer().RoleInfo()->RoleID);
    return found == GroupBuyMemberDataDic.end() ? nullptr : &found->second;
}

// Counts the paid members afresh from the table instead of adding one per push, so a repeated push
// cannot count a member twice. It has to run after every change of the table: the reward slots
// compare themselves with `ChargeCount`, and a count of 2 opens slots 0 and 1.
void ClientActivity::CountChargedMembers() {
    PATCHABLE(ClientActivity::CountChargedMembers);
    ChargeCount = static_cast<int32_t>(
        std::ranges::count_if(GroupBuyMemberDataDic, [](const auto& entry) { return entry.second.m_bRechare; }));
}

// The two containers hold the same group ids, the list for their order and the map for the
// inviters' names, so they are emptied together.
void ClientActivity::ClearInviteInfo() {
    PATCHABLE(ClientActivity::ClearInviteInfo);
    InviteGroupDic.clear();
    InviteGroupList.clear();
}

void ClientActivity::SendActivityGroupBuyRequestCreate() {
    PATCHABLE(ClientActivity::SendActivityGroupBuyRequestCreate);
    Log::Info("开团请求");
    Net().SendActivityGroupBuyRequestCreate(Masked, Bind(this, &ClientActivity::GetActivityGroupBuyRequestCreateRes));
}

// An accepted reply leaves the member table alone and only fires the event, on which the group buy
// window goes on to the payment. A refused one ends in `AcceptCode`.
void ClientActivity::GetActivityGroupBuyRequestCreateRes(const GameMsg_S2C_ActivityGroupBuy_RequestCreateRes& msg) {
    PATCHABLE(ClientActivity::GetActivityGroupBuyRequestCreateRes, msg);
    if (AcceptCode(msg.m_nMsgCode)) Events().FireNow(this, ActivityGroupBuyRequestCreateResEventArgs::Create());
}

void ClientActivity::SendActivityGroupBuyInvite(const std::vector<uint32_t>& roleIds) {
    PATCHABLE(ClientActivity::SendActivityGroupBuyInvite, roleIds);
    if (!InviteCD) return UIMessageMgr::ShowMessageTips(Localize("操作频繁，请稍后"));
    // `InviteCD` is true while an invitation may be sent. It drops when the request goes out, not
    // when the reply comes, so taps in between are turned away and a refused invitation also costs
    // the pause.
    InviteCD = false;
    // The timer's callback raises the flag but keeps the handle, so the handle of an earlier pause
    // may still be set here and is let go before it is overwritten.
    if (autoTimer) TimerManager::Remove(autoTimer);
    // The pause is the open group buy's, not that of whichever row comes first in the table.
    const GroupBuyConfig* open = GroupBuyView::Info();
    // With no open group buy the pause is 0 seconds; with a row that says 30, the next invitation
    // can go out 30 seconds after this one.
    const float coolDown = open ? static_cast<float>(open->InviteCD()) : 0.f;
    autoTimer = TimerManager::AddTimerReturn(coolDown, Bind(this, [this] { InviteCD = true; }));
    Net().SendActivityGroupBuyInvite(Masked, roleIds, Bind(this, &ClientActivity::GetGameActivityGroupBuyInviteRes));
}

void ClientActivity::GetGameActivityGroupBuyInviteRes(const GameMsg_S2C_ActivityGroupBuy_InviteRes& msg) {
    PATCHABLE(ClientActivity::GetGameActivityGroupBuyInviteRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The chosen players are forgotten only once the invitation is accepted; after a refusal the
    // choice stands and can be sent again.
    GroupBuyView::ClearSelect();
    UIMessageMgr::ShowMessageTips(Localize("邀请已发送"));
    // The group buy window closes itself on this event.
    Events().FireNow(this, ActivityTurnRoundEventAgrs::Create(EActivityType::eGroupBuy));
}

void ClientActivity::SendActivityGroupBuyJoin(uint32_t groupId) {
    PATCHABLE(ClientActivity::SendActivityGroupBuyJoin, groupId);
    Net().SendActivityGroupBuyJoin(Masked, groupId, Bind(this, &ClientActivity::GetActivityGroupBuyJoinRes));
}

void ClientActivity::GetActivityGroupBuyJoinRes(const GameMsg_S2C_ActivityGroupBuy_JoinRes& msg) {
    PATCHABLE(ClientActivity::GetActivityGroupBuyJoinRes, msg);
    if (AcceptCode(msg.m_nMsgCode)) Events().FireNow(this, ActivityGroupBuyJoinResResEventArgs::Create());
}

void ClientActivity::SendActivityGroupQuickJoin() {
    PATCHABLE(ClientActivity::SendActivityGroupQuickJoin);
    // The members come in their own pushes.
    Net().SendActivityGroupBuyQuickJoin(
        Masked, Bind(this, [](const GameMsg_S2C_ActivityGroupBuy_QuickJoinRes& msg) { AcceptCode(msg.m_nMsgCode); }));
}

void ClientActivity::SendGetActivityGroupBuyInviteList() {
    PATCHABLE(ClientActivity::SendGetActivityGroupBuyInviteList);
    Net().SendActivityGroupBuyGetInviteList(Masked, Bind(this, &ClientActivity::SendGetActivityGroupBuyInviteListRes));
}

// Passes the players on through the event and stores none of them here; the window hands them to
// the invitation pop-up.
void ClientActivity::SendGetActivityGroupBuyInviteListRes(const GameMsg_S2C_ActivityGroupBuy_GetInviteeListRes& msg) {
    PATCHABLE(ClientActivity::SendGetActivityGroupBuyInviteListRes, msg);
    if (AcceptCode(msg.m_nMsgCode)) Events().FireNow(this, GetGroupInviteListEventRes::Create(msg.m_listInvitee));
}

void ClientActivity::SendActivityGroupBuyGetReward(uint32_t slot) {
    PATCHABLE(ClientActivity::SendActivityGroupBuyGetReward, slot);
    // The wire field is one byte, which holds the slots 0 to 4.
    const auto pos = static_cast<uint8_t>(slot);
    // Each reply takes the slot of its own request, however many are under way.
    Net().SendActivityGroupBuyGetReward(Masked, pos,
                                        WithContext(Bind(this, &ClientActivity::GetActivityGroupBuyGetRewardRes), pos));
    RefGroupBuyRP();
}

// The reply carries only a code, so the slot comes from the context bound when the request was
// sent.
void ClientActivity::GetActivityGroupBuyGetRewardRes(const GameMsg_S2C_ActivityGroupBuy_GetRewardRes& msg,
                                                     uint8_t slot) {
    PATCHABLE(ClientActivity::GetActivityGroupBuyGetRewardRes, msg, slot);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    AnalyticsManager::Instance().Send_GroupBuy(slot);
    // The claim is recorded before the event goes out, because the window redraws its cells from
    // this record and would otherwise still find the slot claimable.
    GroupBuyData.UpdateRewardGet(slot);
    Events().FireNow(this, ActivityGroupBuyGetRewardResEventArgs::Create(uint32_t{slot}));
    RefGroupBuyRP();
}

// Replaces the whole table, so members absent from the message are gone afterwards. The count
// comes next and the event last, since the window reads both the table and `ChargeCount` when it
// redraws; the other member pushes keep the same order.
void ClientActivity::PushActivityGroupBuySyncMember(const GameMsg_S2C_ActivityGroupBuy_SyncMember& msg) {
    PATCHABLE(ClientActivity::PushActivityGroupBuySyncMember, msg);
    GroupBuyMemberDataDic = msg.BuyGroupMemberDic;
    CountChargedMembers();
    RefGroupBuyRP();
    Events().FireNow(this, PushActivityGroupBuySyncMemberEventArgs::Create());
}

void ClientActivity::PushActivityGroupNotifyMemberIn(const GameMsg_S2C_ActivityGroupBuy_NotifyMemberIn& msg) {
    PATCHABLE(ClientActivity::PushActivityGroupNotifyMemberIn, msg);
    // Overwrites any entry the role already had. The message says nothing of a leader, so
    // `m_bLeader` keeps its default of false.
    GroupBuyMemberDataDic[msg.m_nRoleID] = GroupBuyMember{.m_RoleID = msg.m_nRoleID,
                                                          .m_bRechare = false,
                                                          .m_nHeadPhoto = msg.m_nHeadPhoto,
                                                          .m_nJoinTime = msg.m_nJoinTime};
    // A member who comes back replaces one who had paid: both counts follow the members.
    CountChargedMembers();
    RefGroupBuyRP();
    Events().FireNow(this, PushActivityGroupBuySyncMemberEventArgs::Create());
}

void ClientActivity::PushActivityGroupNotifyMemberOut(const GameMsg_S2C_ActivityGroupBuy_NotifyMemberOut& msg) {
    PATCHABLE(ClientActivity::PushActivityGroupNotifyMemberOut, msg);
    // When the player is the one who left, the whole table goes, because an empty table is what
    // `GroupBuyView::HasGroup` takes for having no group. For someone else only that entry is
    // erased.
    if (msg.m_nRoleID == Clients().CPlayer().RoleInfo()->RoleID) {
        GroupBuyMemberDataDic.clear();
        if (UIManager::ContainsShowing(UI::UIFlag::ui_activity_group_buying))
            UIManager::HideUIWnd(UI::UIFlag::ui_activity_group_buying);
    } else {
        GroupBuyMemberDataDic.erase(msg.m_nRoleID);
    }
    CountChargedMembers();
    RefGroupBuyRP();
    Events().FireNow(this, PushActivityGroupBuySyncMemberEventArgs::Create());
}

void ClientActivity::PushActivityGroupNotifyUpdateMemberState(
    const GameMsg_S2C_ActivityGroupBuy_UpdateMemberState& msg) {
    PATCHABLE(ClientActivity::PushActivityGroupNotifyUpdateMemberState, msg);
    // A role outside the group changes nothing.
    if (GroupBuyMemberDataDic.contains(msg.m_nRoleID)) GroupBuyMemberDataDic[msg.m_nRoleID].m_bRechare = true;
    CountChargedMembers();
    RefGroupBuyRP();
    Events().FireNow(this, PushActivityGroupBuySyncMemberEventArgs::Create());
}

void ClientActivity::PushActivityGroupNotifyInvite(const GameMsg_S2C_ActivityGroupBuy_NotifyInvite& msg) {
    PATCHABLE(ClientActivity::PushActivityGroupNotifyInvite, msg);
    // A second invitation to the same group updates the inviter's name, while the list keeps the
    // id once, at its first place.
    InviteGroupDic[msg.m_nGroupID] = msg.m_strInviterName;
    if (std::ranges::count(InviteGroupList, msg.m_nGroupID) == 0) InviteGroupList.push_back(msg.m_nGroupID);
    // During a dance the invitation is stored above but no window is opened over it.
    if (IsInDance()) return;
    UI::UI_ActivityGroupInviationWnd::CreatUI();
}

}  // namespace Modules::Client
