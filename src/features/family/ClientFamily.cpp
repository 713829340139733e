/*
 * Keeps the local player's couple in step with the server. Requests go out through Net() with a
 * bound handler; the handler checks the reply's code, updates CPData, CurrLoveMessageList or
 * CoupleCDTime where needed, and fires an event for the windows. Server pushes change the same
 * state without a request. The partner is also kept as a kCouple entry among the kinfolk members,
 * so forming or ending a couple has to touch both, and the partner's id must be read before CPData
 * is reset.
 */
#include "features/family/ClientFamily.h"

#include <algorithm>

#include "commons/hud/HUDFunctions.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/FamilyView.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_family_const.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "engine/text/Localization.h"
#include "features/family/FamilyEvents.h"
#include "features/family/ui/UI_CpConfessionWnd.h"
#include "features/friend/ClientFriend.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "net/NetworkModule.h"
#include "net/blocks/FamilyBlock.h"
#include "scene/RoomPlayerInfo.h"
#include "types/RedPointType.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

CLIENT_SYSTEM(ClientFamily, CFamily, 27);

namespace {

/// The couple's rules come first: both old enough, the player over any break-up, and the target no kinfolk. Only a
/// player still in the room gets a love letter.
void Confess(uint32_t roleId) {
    // Three outcomes: no value lets the confession go on, a text refuses it with a tip, and an
    // empty text refuses it without a word.
    if (const auto refusal = Clients().CFamily().ConfessRefusal(roleId)) {
        if (!refusal->empty()) UIMessageMgr::ShowMessageTips(*refusal);
        return;
    }
    // ConfessRefusal lets a player who is not in the room through, so the lookup is repeated here;
    // the letter window needs the name from it.
    const auto target = Clients().CRoom().CurrRoomData().GetRoomPlayerByID(roleId);
    if (target) UI::UI_CpConfessionWnd::CreateWnd(roleId, target->m_strRoleName);
}

const HUDEntry kConfess =
    HUDEntry::Of(HUDIconEnum::interactive_cp,
                 {.open = ForMenuTarget<Confess>, .isOffered = [](const HUDMenuTarget& target) {
                      // Offered only when neither side has a partner. Level, cool-down and kinship
                      // are not looked at here; they are told by a tip once the entry is used.
                      return !target.isSelf && target.player.m_nCPRoleID == 0 && !Clients().CFamily().IsHasCp();
                  }});

// The constant exists for the sake of its initializer: the comma expression hands the callbacks to
// FamilyView while statics are set up, then yields true. Each callback looks up CFamily() when it
// is called, so the system need not exist yet at that moment.
const bool kKinViewRead =
    (FamilyView::ReadKinFrom({
         .isKinfolk = [](uint32_t roleId) { return Clients().CFamily().IsKinfolk(roleId); },
         .badgeOf = [](uint32_t roleId) -> std::optional<FamilyView::Badge> {
             const ClientFamily& family = Clients().CFamily();
             const KinfolkInfoPtr kinfolk = family.IsKinfolk(roleId) ? family.GetKinfolkInfoById(roleId) : nullptr;
             if (!kinfolk) return std::nullopt;
             return FamilyView::Badge{.relationType = kinfolk->m_nRelationType, .level = kinfolk->m_nLevel};
         },
         .friendRemoved =
             [](uint32_t roleId) {
                 ClientFamily& family = Clients().CFamily();
                 // The end of a friendship ends the kinship too. This changes local state only; no
                 // request goes to the server.
                 if (family.IsKinfolk(roleId)) family.RemoveKinfolkMember(roleId);
                 family.RemoveInviteMember(roleId);
             },
         .removedAsFriend = [](uint32_t roleId) { Clients().CFamily().RemoveInviteMember(roleId); },
         .blackListed =
             [](uint32_t roleId) {
                 ClientFamily& family = Clients().CFamily();
                 family.RemoveInviteMember(roleId);
                 // Takes no role id but asks the friend system about each sender, so the player
                 // must already be on the blacklist when this callback runs. A kinfolk relation
                 // with that player is left as it is.
                 family.CheckBlackListByLoveMsg();
             },
     }),
     true);

}  // namespace

// Binds the server pushes of both halves of the class, the couple and the kinfolk, and fills the
// gift list from its table, so the tables must be readable by then.
void ClientFamily::RegisterMessage() {
    PATCHABLE(ClientFamily::RegisterMessage);
    Net().RegPushMsgSyncCPData(Bind(this, &ClientFamily::OnSyncCPData));
    Net().RegPushMsgSyncLoveMessage(Bind(this, &ClientFamily::OnSyncLoveMessage));
    Net().RegPushMsgSyncCoupleCDTime(Bind(this, &ClientFamily::OnSyncCoupleCDTime));
    Net().RegPushMsgNotifyCPBreakUp(Bind(this, &ClientFamily::OnNotifyCPBreakUp));
    Net().RegPushMsgSyncLoveDeclaration(Bind(this, &ClientFamily::OnSyncLoveDeclaration));
    Net().RegPushMsgSyncKinfolkMemberInfo(Bind(this, &ClientFamily::OnSyncKinfolkMemberInfo));
    Net().RegPushMsgSyncKinfolkInviteList(Bind(this, &ClientFamily::OnSyncKinfolkInviteList));
    Net().RegPushMsgNotifyKinfolkInvite(Bind(this, &ClientFamily::OnNotifyKinfolkInvite));
    Net().RegPushMsgNotifyKinfolkMemberIn(Bind(this, &ClientFamily::OnNotifyKinfolkMemberIn));
    Net().RegPushMsgNotifyUpdateKinfolkIntimacy(Bind(this, &ClientFamily::OnNotifyUpdateKinfolkIntimacy));
    Net().RegPushMsgNotifyDeleteKinfolkMember(Bind(this, &ClientFamily::OnNotifyDeleteKinfolkMember));
    InitKinfolkGift();
    // The class listens to an event that it fires itself from the kinfolk handlers; the level-up
    // window is opened by way of this subscription.
    Events().Subscribe(Bind(this, &ClientFamily::OnNotifyKinfolkRelationLevelUp));
}

void ClientFamily::RemoveMessage() {
    PATCHABLE(ClientFamily::RemoveMessage);
    // Names the same object and method as the subscription in RegisterMessage; the two must stay
    // alike for the handler to be found. The push handlers are not touched here.
    Events().Unsubscribe(Bind(this, &ClientFamily::OnNotifyKinfolkRelationLevelUp));
}

bool ClientFamily::IsHasCp() const {
    PATCHABLE(ClientFamily::IsHasCp);
    // A record alone does not make a couple, since a sync may store one whose id is 0. Other
    // methods rely on a true result before they dereference CPData.
    return CPData && CPData->m_nCPID != 0;
}

uint32_t ClientFamily::SelfCpRoleId() const {
    PATCHABLE(ClientFamily::SelfCpRoleId);
    if (!IsHasCp()) return 0;
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    // The record names both partners, and the player may be either one. With A = 7 and B = 9,
    // player 7 gets 9 and player 9 gets 7.
    return self == CPData->m_nRoleIDA ? CPData->m_nRoleIDB : CPData->m_nRoleIDA;
}

bool ClientFamily::IsCp(uint32_t roleId) const {
    PATCHABLE(ClientFamily::IsCp, roleId);
    // The first test matters for role id 0: without a couple SelfCpRoleId() is 0 as well, and the
    // two would match.
    return IsHasCp() && roleId == SelfCpRoleId();
}

bool ClientFamily::CoupleIsInCD() const {
    PATCHABLE(ClientFamily::CoupleIsInCD);
    if (IsHasCp()) return false;
    // The end second itself is already free: with CoupleCDTime 1000 the answer is true at 999 and
    // false at 1000. The cast keeps the comparison signed on both sides.
    return Clients().CPlayer().Clock().SavedServerTime() < int64_t(CoupleCDTime);
}

std::string ClientFamily::CoupleCDLeftText() const {
    PATCHABLE(ClientFamily::CoupleCDLeftText);
    constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    // Clamped at 0 so that a cool-down already over never shows negative parts. For example, 93784
    // seconds left split into 1 day, 2 hours, 3 minutes and 4 seconds.
    const int64_t left = std::max<int64_t>(0, int64_t(CoupleCDTime) - Clients().CPlayer().Clock().SavedServerTime());
    return Utility::Text::FormatTime(int(left / kDay), int(left % kDay / kHour), int(left % kHour / kMinute),
                                     int(left % kMinute));
}

// The checks run in a fixed order and the first that fails gives the answer: own level, the
// target's level, the cool-down, then kinship.
std::optional<std::string> ClientFamily::ConfessRefusal(uint32_t roleId) const {
    PATCHABLE(ClientFamily::ConfessRefusal, roleId);
    const auto constants = Config_t_family_const::Instance();
    // Without a row in the table the minimum is 0, which in effect lifts the level rule.
    const uint16_t minLevel = constants->Array().empty() ? 0 : constants->First().f_CoupleMinLevel;
    if (Clients().CPlayer().RoleInfo()->RoleLevel < minLevel)
        return Utility::Text::FormatLocalized("自己的等级不足{0}级，表白失败!", minLevel);
    const auto target = Clients().CRoom().CurrRoomData().GetRoomPlayerByID(roleId);
    // A target who is not in the room skips this check, so no refusal does not prove that the
    // target is there.
    if (target && target->m_nLevel < minLevel)
        return Utility::Text::FormatLocalized("对方的等级不足{0}级，表白失败!", minLevel);
    if (CoupleIsInCD())
        return Utility::Text::FormatLocalized("您当前处于分手期，无法接受情书和表白.倒计时:{0}", CoupleCDLeftText());
    const KinfolkInfoPtr member = GetKinfolkInfo(roleId);
    if (!member) return std::nullopt;
    const auto relation = Config_t_kinfolk_relation::Instance()->GetConfig(member->m_nRelationType);
    // Still a refusal, since the target is kinfolk, but there is no word for the relation to put
    // into a tip.
    if (!relation) return std::string();
    // Each relation has two words, and the member's sender flag picks the one to show.
    const std::string call = member->m_bSender ? relation->f_SenderCall() : relation->f_ReceiverCall();
    return Utility::Text::FormatLocalized("对方是您的{0}，无法表白!", call);
}

void ClientFamily::SetCPRedPoint() {
    PATCHABLE(ClientFamily::SetCPRedPoint);
    // A list that never came counts as 0, which clears the dot.
    const uint32_t waiting = CurrLoveMessageList ? uint32_t(CurrLoveMessageList->size()) : 0;
    Clients().CRedPoint().SetTargetNum(SystemType::PlayerInfoSystem, RedPointType::PlayerInfoSystem_Cp, waiting);
}

void ClientFamily::CheckBlackListByLoveMsg() {
    PATCHABLE(ClientFamily::CheckBlackListByLoveMsg);
    if (!CurrLoveMessageList) return;
    const auto isBlack = [](const FamilyLoveMessageData& message) {
        return Clients().CFriend().IsInBlackList(message.m_PlayerBaseInfo.m_nRoleID);
    };
    // The dot is set again only when something was dropped; otherwise its number still holds.
    if (std::erase_if(*CurrLoveMessageList, isBlack) != 0) SetCPRedPoint();
}

void ClientFamily::OnSyncCPData(const GameMsg_S2C_SyncCPData& msg) {
    PATCHABLE(ClientFamily::OnSyncCPData, msg);
    // Stored first, because IsHasCp() and SelfCpRoleId() below read it.
    CPData = msg.m_FamilyCPData;
    if (IsHasCp()) {
        // With a partner the waiting confessions are void, and the dot must follow the emptied
        // list.
        if (CurrLoveMessageList) CurrLoveMessageList->clear();
        SetCPRedPoint();
        const uint32_t partner = SelfCpRoleId();
        // Does nothing when the partner is already a member, so a repeated sync does not reset the
        // level and intimacy.
        AddKinfolkMember(partner, Config_t_kinfolk_relation::kCouple, true);
        RemoveInviteMember(partner);
    }
    // Fired with or without a couple in the message, and last, so that listeners find the members
    // and the dot already settled.
    Events().FireNow(this, Event::SyncCPDataEventArgs::Create());
}

void ClientFamily::OnSyncLoveMessage(const GameMsg_S2C_SyncLoveMessage& msg) {
    PATCHABLE(ClientFamily::OnSyncLoveMessage, msg);
    if (!CurrLoveMessageList) CurrLoveMessageList.emplace();
    for (const auto& [sender, message] : msg.m_mapFamilyLoveMessageData) {
        // Appends to what is there instead of replacing it. Senders on the blacklist are left out
        // here, so they never count towards the dot.
        if (!Clients().CFriend().IsInBlackList(sender)) CurrLoveMessageList->push_back(message);
    }
    SetCPRedPoint();
    Events().FireNow(this, Event::SyncLoveMessageEventArgs::Create());
}

void ClientFamily::OnSyncCoupleCDTime(const GameMsg_S2C_SyncCoupleCDTime& msg) {
    PATCHABLE(ClientFamily::OnSyncCoupleCDTime, msg);
    // A point in server time, not a duration. No event is fired; CoupleIsInCD() sees the new value
    // when it is next asked.
    CoupleCDTime = msg.m_nCoupleCDEndTime;
}

void ClientFamily::OnNotifyCPBreakUp(const GameMsg_S2C_NotifyCPBreakUp& msg) {
    PATCHABLE(ClientFamily::OnNotifyCPBreakUp, msg);
    // Read before the reset below, after which it would be 0; both the removal and the event need
    // it.
    const uint32_t partner = SelfCpRoleId();
    RemoveKinfolkMember(partner);
    CPData.reset();
    Events().FireNow(this, Event::NotifyCPBreakUpEventArgs::Create(partner));
}

void ClientFamily::OnSyncLoveDeclaration(const GameMsg_S2C_SyncLoveDeclaration& msg) {
    PATCHABLE(ClientFamily::OnSyncLoveDeclaration, msg);
    // The check guards the dereference; the event goes out either way.
    if (IsHasCp()) CPData->m_strLoveDeclaration = msg.m_strLoveDeclaration;
    Events().FireNow(this, Event::SyncLoveDeclarationEventArgs::Create());
}

void ClientFamily::SendSendLoveMessage(uint32_t roleId, const std::string& loveMessage) {
    PATCHABLE(ClientFamily::SendSendLoveMessage, roleId, loveMessage);
    Net().SendMsgSendLoveMessage(Masked, roleId, loveMessage, Bind(this, &ClientFamily::SendLoveMessageRes));
}

void ClientFamily::SendLoveMessageRes(const GameMsg_S2C_SendLoveMessageRes& msg) {
    PATCHABLE(ClientFamily::SendLoveMessageRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    Events().FireNow(this, Event::SendLoveMessageResEventArgs::Create());
}

void ClientFamily::SendAnswerLoveMessage(uint32_t roleId, bool accept) {
    PATCHABLE(ClientFamily::SendAnswerLoveMessage, roleId, accept);
    // The handler needs to know whom the answer was for and what it was, so both travel with the
    // callback.
    Net().SendMsgAnswerLoveMessage(Masked, roleId, accept,
                                   WithContext(Bind(this, &ClientFamily::AnswerLoveMessageRes), roleId, accept));
}

void ClientFamily::AnswerLoveMessageRes(const GameMsg_S2C_AnswerLoveMessageRes& msg, uint32_t roleId, bool accept) {
    PATCHABLE(ClientFamily::AnswerLoveMessageRes, msg, roleId, accept);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    if (CurrLoveMessageList) {
        // Accepting makes a couple, which no other confession can then become.
        auto& messages = *CurrLoveMessageList;
        if (accept) {
            messages.clear();
        } else if (const auto found = std::ranges::find_if(
                       messages, [&](const auto& message) { return message.m_PlayerBaseInfo.m_nRoleID == roleId; });
                   found != messages.end()) {
            // A refusal drops only this player's confession, the first one found; the others go on
            // waiting.
            messages.erase(found);
        }
    }
    // Fired after the list has changed but before the dot is set, so a listener sees the new list
    // and still the old number.
    Events().FireNow(this, Event::AnswerLoveMessageResEventArgs::Create(roleId, accept));
    SetCPRedPoint();
}

void ClientFamily::SendCPBreakUp(uint32_t cpId) {
    PATCHABLE(ClientFamily::SendCPBreakUp, cpId);
    Net().SendMsgCPBreakUp(Masked, cpId, Bind(this, &ClientFamily::CPBreakUpRes));
}

void ClientFamily::CPBreakUpRes(const GameMsg_S2C_CPBreakUpRes& msg) {
    PATCHABLE(ClientFamily::CPBreakUpRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Must come before the reset: SelfCpRoleId() takes the partner from CPData.
    RemoveKinfolkMember(SelfCpRoleId());
    CPData.reset();
    // The reply brings the end of the cool-down along. It counts from here on because
    // CoupleIsInCD() is false as long as a couple exists.
    CoupleCDTime = msg.m_nCoupleCDEndTime;
    Events().FireNow(this, Event::CPBreakUpResEventArgs::Create());
}

void ClientFamily::SendGetCPData(uint32_t roleId) {
    PATCHABLE(ClientFamily::SendGetCPData, roleId);
    Net().SendMsgGetCPData(Masked, roleId, Bind(this, &ClientFamily::GetCPDataRes));
}

void ClientFamily::GetCPDataRes(const GameMsg_S2C_GetCPDataRes& msg) {
    PATCHABLE(ClientFamily::GetCPDataRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // The answer may concern any player's couple, so it goes out in the event alone and CPData
    // stays untouched.
    Events().FireNow(this, Event::GetCPDataResEventArgs::Create(msg.m_PlayerShowInfo, msg.m_FamilyCPData));
}

void ClientFamily::SendChangeLoveDeclaration(uint32_t cpId, const std::string& strDec) {
    PATCHABLE(ClientFamily::SendChangeLoveDeclaration, cpId, strDec);
    Net().SendMsgChangeLoveDeclaration(Masked, cpId, strDec, Bind(this, &ClientFamily::ChangeLoveDeclarationRes));
}

void ClientFamily::ChangeLoveDeclarationRes(const GameMsg_S2C_ChangeLoveDeclarationRes& msg) {
    PATCHABLE(ClientFamily::ChangeLoveDeclarationRes, msg);
    // A refusal is told to the windows too, so that they show the declaration that stands.
    if (AcceptCode(msg.m_nMsgCode, RefusalAs::Box) && IsHasCp()) {
        // Keeps the text that the server sent back, not the one that was asked for. AcceptCode
        // stands first in the condition so that it runs even without a couple.
        CPData->m_strLoveDeclaration = msg.m_strLoveDeclaratio;
    }
    Events().FireNow(this, Event::ChangeLoveDeclarationResEventArgs::Create(msg.m_nMsgCode));
}

}  // namespace Modules::Client
