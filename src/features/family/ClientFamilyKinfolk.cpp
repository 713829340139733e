// The kinfolk side of the family system: members, invitations, gifts, the shown kinfolk and other players' kinfolk.
#include <algorithm>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_family_const.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "features/family/ClientFamily.h"
#include "features/family/FamilyEvents.h"
#include "features/family/ui/UI_RelationLevelUpWnd.h"
#include "features/friend/ClientFriend.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "features/room/ui/UI_RoomInviteWnd.h"
#include "net/NetworkModule.h"
#include "net/blocks/FamilyBlock.h"
#include "scene/RoomPlayerInfo.h"
#include "scene/RoomSyncEvents.h"
#include "types/RedPointType.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

/// Seconds between two invitations.
constexpr double kInviteCoolDown = 5.0;

// The cache of other players' kinfolk is both stamped and aged by this clock, so the two times can
// be compared.
int64_t ServerNow() {
    return Clients().CPlayer().Clock().SavedServerTime();
}

// Evaluated for its side effect while statics are set up: it gives the invite window its source of
// kinship. No value means that the player is not kinfolk.
const bool kInviteeKinship =
    (UI::AnswerInviteeKinship([](uint32_t roleID) -> std::optional<UI::InviteeKinship> {
         const KinfolkInfoPtr kin = Clients().CFamily().GetKinfolkInfo(roleID);
         if (!kin) return std::nullopt;
         return UI::InviteeKinship{.roleID = kin->roleId, .relationType = kin->m_nRelationType, .level = kin->m_nLevel};
     }),
     true);

}  // namespace

bool ClientFamily::IsHasKinfolk() const {
    PATCHABLE(ClientFamily::IsHasKinfolk);
    return !MemberRelationDic.empty();
}

bool ClientFamily::IsHasKinfolkInvite() const {
    PATCHABLE(ClientFamily::IsHasKinfolkInvite);
    // The list may be absent or present but empty, for instance after all invitations were
    // refused; both mean that none waits.
    return m_kinfolkInviteList && !m_kinfolkInviteList->empty();
}

bool ClientFamily::IsKinfolk(uint32_t roleId) const {
    PATCHABLE(ClientFamily::IsKinfolk, roleId);
    return MemberRelationDic.contains(roleId);
}

// Null for a player who is not kinfolk, so callers check. The pointer leads to the stored entry
// itself, not to a copy: a later RefreshKinfolkMember shows through it.
KinfolkInfoPtr ClientFamily::GetKinfolkInfo(uint32_t roleId) const {
    PATCHABLE(ClientFamily::GetKinfolkInfo, roleId);
    const auto found = MemberRelationDic.find(roleId);
    return found == MemberRelationDic.end() ? nullptr : found->second;
}

KinfolkInfoPtr ClientFamily::GetKinfolkInfoById(uint32_t roleId) const {
    PATCHABLE(ClientFamily::GetKinfolkInfoById, roleId);
    // Another name for the same lookup, with the same null for strangers.
    return GetKinfolkInfo(roleId);
}

KinfolkInfoPtr ClientFamily::GetCpRelationInfo() const {
    PATCHABLE(ClientFamily::GetCpRelationInfo);
    for (const auto& [roleId, member] : MemberRelationDic) {
        // Finds the partner by relation type and not through CPData, so it works as soon as the
        // member list holds the couple entry.
        if (member->m_nRelationType == Config_t_kinfolk_relation::kCouple) return member;
    }
    return nullptr;
}

std::vector<KinfolkInfoPtr> ClientFamily::AllKinfolkInfo(bool isContainCP) const {
    PATCHABLE(ClientFamily::AllKinfolkInfo, isContainCP);
    std::vector<KinfolkInfoPtr> all;
    for (const auto& [roleId, member] : MemberRelationDic) {
        // The list is new but its pointers are shared with the dictionary, so a caller may reorder
        // it freely, while changes to an entry are seen everywhere.
        if (isContainCP || member->m_nRelationType != Config_t_kinfolk_relation::kCouple) all.push_back(member);
    }
    return all;
}

const std::vector<KinfolkInvite>& ClientFamily::KinfolkInviteList() const {
    PATCHABLE(ClientFamily::KinfolkInviteList);
    // Gives the reference something lasting to point at when there is no list. The real list, in
    // contrast, changes with each invitation added or removed, so a loop over it must not call
    // such methods.
    static const std::vector<KinfolkInvite> kNone;
    return m_kinfolkInviteList ? *m_kinfolkInviteList : kNone;
}

std::optional<KinfolkInvite> ClientFamily::GetKinfolkInviteById(uint32_t roleId) const {
    PATCHABLE(ClientFamily::GetKinfolkInviteById, roleId);
    for (const KinfolkInvite& invite : KinfolkInviteList()) {
        // Returned as a copy, which stays valid when the list changes afterwards.
        if (invite.m_nInviterID == roleId) return invite;
    }
    return std::nullopt;
}

uint32_t ClientFamily::CurrDisplayRoleID() const {
    SCRIPT_CALLABLE(ClientFamily::CurrDisplayRoleID);
    return m_currDisplayRoleID;
}

const std::vector<uint32_t>& ClientFamily::KinfolkGiftList() const {
    SCRIPT_CALLABLE(ClientFamily::KinfolkGiftList);
    return m_kinfolkGiftList;
}

OtherKinfolkPtr ClientFamily::GetOtherPlayerKinfolkInfo(uint32_t roleID) const {
    PATCHABLE(ClientFamily::GetOtherPlayerKinfolkInfo, roleID);
    const auto found = dicOtherPlayerKinfolk.find(roleID);
    if (found == dicOtherPlayerKinfolk.end()) return nullptr;
    // An entry exactly as old as the limit still counts: stored at 1000 with a limit of 30, it is
    // used at 1030 but not at 1031. A stale entry stays in the dictionary until the next reply
    // overwrites it.
    if (ServerNow() - found->second->InitTime > int64_t(KinfolkDataLimitTime)) return nullptr;
    return found->second;
}

void ClientFamily::AddKinfolkMember(uint32_t roleId, uint8_t relationType, bool isSender) {
    PATCHABLE(ClientFamily::AddKinfolkMember, roleId, relationType, isSender);
    // The couple sync, the member notice and an accepted invitation all lead here, so the same
    // member may be added twice. The first one wins, and level and intimacy reached since are not
    // reset.
    if (IsKinfolk(roleId)) return;
    MemberRelationDic.emplace(roleId, KinfolkInfo::Create(roleId, {relationType, isSender, 1, 0}));
}

void ClientFamily::RemoveKinfolkMember(uint32_t roleId) {
    PATCHABLE(ClientFamily::RemoveKinfolkMember, roleId);
    // Stops before the event when there was no such member. A relation that ends by both a reply
    // and a notice is thus announced once, and the id 0 of a missing partner does no harm.
    if (!MemberRelationDic.erase(roleId)) return;
    // Whichever way the relation ended, the name plate no longer shows that member.
    if (m_currDisplayRoleID == roleId) m_currDisplayRoleID = 0;
    Events().FireNow(this, Event::KinfolkMemberRemovedEventArgs::Create(roleId));
}

void ClientFamily::RefreshKinfolkMember(uint32_t roleId, uint8_t level, uint32_t exp) {
    PATCHABLE(ClientFamily::RefreshKinfolkMember, roleId, level, exp);
    const KinfolkInfoPtr member = GetKinfolkInfo(roleId);
    if (!member) return;
    // Both values are the new totals, not gains to be added. The entry is changed in place, so
    // every holder of the pointer sees them.
    member->m_nLevel = level;
    member->m_nExp = exp;
}

void ClientFamily::AddInviteMember(uint32_t roleId, uint8_t relationType) {
    PATCHABLE(ClientFamily::AddInviteMember, roleId, relationType);
    if (!m_kinfolkInviteList) m_kinfolkInviteList.emplace();
    // No check for an earlier invitation from the same player; a caller that wants just one
    // removes the old one first, as OnNotifyKinfolkInvite does.
    m_kinfolkInviteList->insert(m_kinfolkInviteList->begin(), KinfolkInvite{roleId, relationType});
    SetKinfolkInviteRedPoint();
}

void ClientFamily::RemoveInviteMember(uint32_t roleId) {
    PATCHABLE(ClientFamily::RemoveInviteMember, roleId);
    if (!m_kinfolkInviteList) return;
    const auto found = std::ranges::find(*m_kinfolkInviteList, roleId, &KinfolkInvite::m_nInviterID);
    // Without a match the number is unchanged, so the dots are left alone. This lets callers
    // remove on the off chance, without asking first.
    if (found == m_kinfolkInviteList->end()) return;
    m_kinfolkInviteList->erase(found);
    SetKinfolkInviteRedPoint();
}

void ClientFamily::SetKinfolkInviteRedPoint() {
    PATCHABLE(ClientFamily::SetKinfolkInviteRedPoint);
    // Reads through KinfolkInviteList(), so an absent list counts as 0. The same number goes to
    // two dots, one in the family system and one in the player info, which must not drift apart.
    const uint32_t waiting = uint32_t(KinfolkInviteList().size());
    ClientRedPoint& dots = Clients().CRedPoint();
    dots.SetTargetNum(SystemType::FamilySystem, RedPointType::FamilySystem_KinfolkInvite, waiting);
    dots.SetTargetNum(SystemType::PlayerInfoSystem, RedPointType::PlayerInfoSystem_Kinfolk, waiting);
}

void ClientFamily::InitKinfolkGift() {
    PATCHABLE(ClientFamily::InitKinfolkGift);
    // Cleared before the table is read, so that a second registration without rows leaves no old
    // gifts behind.
    m_kinfolkGiftList.clear();
    const auto& rows = Config_t_family_const::Instance()->Array();
    if (rows.empty()) return Log::Warning("family_const has no row, so no kinfolk gift is offered");
    // Only the first row counts; it holds the constants for the whole family system.
    m_kinfolkGiftList = Utility::ConvertExcel::ParseUIntArray2(rows.front().f_FamilyGift);
}

void ClientFamily::OnSyncKinfolkMemberInfo(const GameMsg_S2C_Kinfolk_SyncMemberInfo& msg) {
    PATCHABLE(ClientFamily::OnSyncKinfolkMemberInfo, msg);
    for (const auto& [roleId, relation] : msg.m_mapMemberRelation) {
        // Replaces the entry of a member already known with a new object, so a pointer fetched
        // before the sync no longer follows later changes. Members that the message does not name
        // stay.
        MemberRelationDic[roleId] = KinfolkInfo::Create(roleId, relation);
    }
    m_currDisplayRoleID = msg.m_nDisplayRoleID;
}

void ClientFamily::OnSyncKinfolkInviteList(const GameMsg_S2C_Kinfolk_SyncInviteList& msg) {
    PATCHABLE(ClientFamily::OnSyncKinfolkInviteList, msg);
    // Takes the server's list whole and in its order, dropping what was there before.
    m_kinfolkInviteList = msg.m_listKinfolkInvite;
    SetKinfolkInviteRedPoint();
}

void ClientFamily::OnNotifyKinfolkInvite(const GameMsg_S2C_Kinfolk_NotifyInvite& msg) {
    PATCHABLE(ClientFamily::OnNotifyKinfolkInvite, msg);
    // Dropped without a word: no entry, no dot and no event.
    if (Clients().CFriend().IsInBlackList(msg.m_nInviterRoleID)) return;
    // A repeated invitation replaces the earlier one and moves to the front.
    RemoveInviteMember(msg.m_nInviterRoleID);
    AddInviteMember(msg.m_nInviterRoleID, msg.m_nRelationType);
}

void ClientFamily::OnNotifyKinfolkMemberIn(const GameMsg_S2C_Kinfolk_NotifyMemberIn& msg) {
    PATCHABLE(ClientFamily::OnNotifyKinfolkMemberIn, msg);
    AddKinfolkMember(msg.m_nRoleID, msg.m_nRelationType, msg.m_bSender);
    // Reads the entry back from the dictionary instead of building one from the message. If the
    // member was already there, listeners get the entry that stands, with its real level.
    Events().FireNow(this, Event::NotifyKinfolkMemberInEventArgs::Create(GetKinfolkInfo(msg.m_nRoleID)));
}

void ClientFamily::OnNotifyUpdateKinfolkIntimacy(const GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy& msg) {
    PATCHABLE(ClientFamily::OnNotifyUpdateKinfolkIntimacy, msg);
    const KinfolkInfoPtr member = GetKinfolkInfo(msg.m_nRoleID);
    if (!member) return;
    // Copied before the refresh, because the member is the very object that the refresh changes;
    // read afterwards, the level would always look the same.
    const uint8_t oldLevel = member->m_nLevel;
    RefreshKinfolkMember(msg.m_nRoleID, msg.m_nLevel, msg.m_nExp);
    // Goes out on every update, even when only the intimacy moved.
    Events().FireNow(this, Event::NotifyUpdateKinfolkIntimacyEventArgs::Create(member));
    // From 3 to 3 it ends here. From 3 to 4 both the level-up event and the name plate follow;
    // from 4 to 3 only the plate does, and only if this member is the shown one.
    if (member->m_nLevel == oldLevel) return;
    // Only a rise is news; a fall still changes what the name plates show.
    if (member->m_nLevel > oldLevel)
        Events().FireNow(this, Event::NotifyKinfolkRelationLevelUpEventArgs::Create(member));
    if (member->roleId == m_currDisplayRoleID) UpdateShownKinfolkLevel(*member);
}

void ClientFamily::OnNotifyDeleteKinfolkMember(const GameMsg_S2C_Kinfolk_NotifyDeleteMember& msg) {
    PATCHABLE(ClientFamily::OnNotifyDeleteKinfolkMember, msg);
    RemoveKinfolkMember(msg.m_nRoleID);
    // Fired even if the player was no member here, unlike the removal event inside
    // RemoveKinfolkMember.
    Events().FireNow(this, Event::NotifyDeleteKinfolkMemberEventArgs::Create(msg.m_nRoleID));
}

void ClientFamily::SendInviteKinfolk(uint32_t roleId, uint8_t relationType) {
    PATCHABLE(ClientFamily::SendInviteKinfolk, roleId, relationType);
    const double now = Engine::Time::Now();
    // The empty optional lets the first invitation through whatever the clock says. After one at
    // 100.0, another at 104.9 is refused and one at 105.0 goes out. The wait is shared by all
    // players, not kept for each.
    if (sendInviteKinfolkTime && now - *sendInviteKinfolkTime < kInviteCoolDown)
        return UIMessageMgr::ShowMessageTips(Localize("您的操作太频繁了！"));
    // Set on sending, so an invitation that the server refuses uses up the wait too. A blocked
    // attempt returns above and does not prolong it.
    sendInviteKinfolkTime = now;
    Net().SendMsgInviteKinfolk(Masked, roleId, relationType, Bind(this, &ClientFamily::InviteKinfolkRes));
}

void ClientFamily::InviteKinfolkRes(const GameMsg_S2C_Kinfolk_InviteRes& msg) {
    PATCHABLE(ClientFamily::InviteKinfolkRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Being allowed to invite makes no relation yet, so no member is added here;
    // OnNotifyKinfolkMemberIn does that.
    Events().FireNow(this, Event::InviteKinfolkResEventArgs::Create());
}

void ClientFamily::SendReplyKinfolkInvite(bool isAllow, uint32_t roleId) {
    PATCHABLE(ClientFamily::SendReplyKinfolkInvite, isAllow, roleId);
    // The answer given travels with the callback, since the handler must know whether to add a
    // member.
    Net().SendMsgReplyKinfolkInvite(Masked, isAllow, roleId,
                                    WithContext(Bind(this, &ClientFamily::ReplyKinfolkInviteRes), isAllow));
}

void ClientFamily::ReplyKinfolkInviteRes(const GameMsg_S2C_Kinfolk_ReplyInviteRes& msg, bool isAllow) {
    PATCHABLE(ClientFamily::ReplyKinfolkInviteRes, msg, isAllow);
    // After a refusal the invitation stays in the list, so it can be answered again.
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // The flag is true because the other player sent the invitation. It later decides which word
    // names the relation.
    if (isAllow) AddKinfolkMember(msg.m_nFriendRoleID, msg.m_nRelationType, true);
    RemoveInviteMember(msg.m_nFriendRoleID);
    Events().FireNow(this, Event::ReplyKinfolkInviteResEventArgs::Create(msg.m_nFriendRoleID));
}

void ClientFamily::SendBatchRefuseKinfolkInvite() {
    PATCHABLE(ClientFamily::SendBatchRefuseKinfolkInvite);
    Net().SendMsgBatchRefuseKinfolkInvite(Masked, Bind(this, &ClientFamily::BatchRefuseKinfolkInviteRes));
}

void ClientFamily::BatchRefuseKinfolkInviteRes(const GameMsg_S2C_Kinfolk_BatchRefuseInviteRes& msg) {
    PATCHABLE(ClientFamily::BatchRefuseKinfolkInviteRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Emptied but not reset, so the list still exists; the dots then drop to 0.
    if (m_kinfolkInviteList) m_kinfolkInviteList->clear();
    SetKinfolkInviteRedPoint();
    Events().FireNow(this, Event::BatchRefuseKinfolkInviteResEventArgs::Create());
}

void ClientFamily::SendSendKinfolkGift(uint32_t roleId, uint32_t itemId, uint8_t itemCount) {
    PATCHABLE(ClientFamily::SendSendKinfolkGift, roleId, itemId, itemCount);
    // Item and count travel with the callback because the handler works out the gain from them.
    Net().SendMsgSendKinfolkGift(Masked, roleId, itemId, itemCount,
                                 WithContext(Bind(this, &ClientFamily::SendKinfolkGiftRes), itemId, itemCount));
}

void ClientFamily::SendKinfolkGiftRes(const GameMsg_S2C_Kinfolk_SendGiftRes& msg, uint32_t itemId, uint8_t itemCount) {
    PATCHABLE(ClientFamily::SendKinfolkGiftRes, msg, itemId, itemCount);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    const KinfolkInfoPtr member = GetKinfolkInfo(msg.m_nRoleID);
    // The member may have gone while the request was under way; then there is nothing to refresh
    // and no event is fired.
    if (!member) return;
    // Taken before the refresh for the same reason as in OnNotifyUpdateKinfolkIntimacy.
    const uint8_t oldLevel = member->m_nLevel;
    RefreshKinfolkMember(msg.m_nRoleID, msg.m_nLevel, msg.m_nExp);
    const auto gift = Config_t_item::Instance()->GetConfig(itemId);
    // The table gives the gain of one item: 10 for each and 3 items make 30. An item without a row
    // counts as 0, yet the event is still fired. The number is for the event alone; level and
    // intimacy come from the reply.
    const uint32_t gained = gift ? gift->f_Assignment * itemCount : 0;
    Events().FireNow(this, Event::SendKinfolkGiftResEventArgs::Create(gained, itemId, member));
    // If a push with the same level came first, the levels are equal here and the rise is not
    // announced a second time.
    if (member->m_nLevel == oldLevel) return;
    if (member->m_nLevel > oldLevel)
        Events().FireNow(this, Event::NotifyKinfolkRelationLevelUpEventArgs::Create(member));
    if (member->roleId == m_currDisplayRoleID) UpdateShownKinfolkLevel(*member);
}

void ClientFamily::SendDeleteKinfolkMember(uint32_t roleId) {
    PATCHABLE(ClientFamily::SendDeleteKinfolkMember, roleId);
    Net().SendMsgDeleteKinfolkMember(Masked, roleId, Bind(this, &ClientFamily::DeleteKinfolkMemberRes));
}

void ClientFamily::DeleteKinfolkMemberRes(const GameMsg_S2C_Kinfolk_DeleteMemberRes& msg) {
    PATCHABLE(ClientFamily::DeleteKinfolkMemberRes, msg);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Also clears the shown kinfolk if it was this member, so that is settled before the event
    // below.
    RemoveKinfolkMember(msg.m_nMemberRoleID);
    Events().FireNow(this, Event::DeleteKinfolkMemberResEventArgs::Create(msg.m_nMemberRoleID));
}

void ClientFamily::SendLookKinfolkMember(uint32_t roleId) {
    PATCHABLE(ClientFamily::SendLookKinfolkMember, roleId);
    Net().SendMsgLookKinfolkMember(Masked, roleId,
                                   WithContext(Bind(this, &ClientFamily::LookKinfolkMemberRes), roleId));
}

void ClientFamily::LookKinfolkMemberRes(const GameMsg_S2C_Kinfolk_LookMemberRes& msg, uint32_t roleId) {
    PATCHABLE(ClientFamily::LookKinfolkMemberRes, msg, roleId);
    // Stamped with the time of arrival, from which GetOtherPlayerKinfolkInfo counts the age.
    const OtherKinfolkPtr kinfolk = ClientOtherPlayerKinfoInfo::Create(msg.m_listKinfolk, int32_t(ServerNow()));
    // Stored under the role id that was asked for, which travels with the callback. An empty list
    // is stored too, so a player without kinfolk is not asked about again while the entry is
    // fresh.
    dicOtherPlayerKinfolk[roleId] = kinfolk;
    Events().FireNow(this, Event::LookKinfolkMemberResEventArgs::Create(kinfolk));
}

void ClientFamily::GetLookKinfolkMemberAsync(uint32_t roleId) {
    PATCHABLE(ClientFamily::GetLookKinfolkMemberAsync, roleId);
    // Both ways end in the same event, but from the cache it is fired inside this call. A caller
    // must therefore be subscribed before it calls.
    if (const OtherKinfolkPtr cached = GetOtherPlayerKinfolkInfo(roleId))
        return Events().FireNow(this, Event::LookKinfolkMemberResEventArgs::Create(cached));
    SendLookKinfolkMember(roleId);
}

void ClientFamily::SendDisplayKinfolkSetting(uint32_t roleId) {
    PATCHABLE(ClientFamily::SendDisplayKinfolkSetting, roleId);
    Net().SendMsgDisplayKinfolkSetting(Masked, roleId,
                                       WithContext(Bind(this, &ClientFamily::DisplayKinfolkSettingRes), roleId));
}

void ClientFamily::DisplayKinfolkSettingRes(const GameMsg_S2C_Kinfolk_DisplaySettingRes& msg, uint32_t roleId) {
    PATCHABLE(ClientFamily::DisplayKinfolkSettingRes, msg, roleId);
    if (!AcceptCode(msg.m_nMsgCode, RefusalAs::Box)) return;
    // Changed only once the server agrees, so a refused request leaves the earlier choice in
    // place.
    m_currDisplayRoleID = roleId;
    Events().FireNow(this, Event::DisplayKinfolkSettingResEventArgs::Create());
}

void ClientFamily::UpdateShownKinfolkLevel(const KinfolkInfo& member) {
    PATCHABLE(ClientFamily::UpdateShownKinfolkLevel, member);
    const ClientRoomData& room = Clients().CRoom().CurrRoomData();
    // The plates belong to the players of a room; outside one there is nothing to change.
    if (!room.IsInRoom()) return;
    const auto self = room.SelfInfo();
    // The member's own plate shows whomever the member chose: it carries this relation only when it names us.
    const auto shown = room.GetRoomPlayerByID(member.roleId);
    // The plate data is matched by name here. If the member shows somebody else, the level on that
    // plate belongs to another relation and must not be overwritten.
    if (shown && self && shown->m_kinfolkDisplayInfo.m_strKinfolkName == self->m_strRoleName) {
        shown->m_kinfolkDisplayInfo.m_nKinfolkLevel = member.m_nLevel;
        Events().FireNow(this, Event::UpdateRoomKinfolkDisplayEventArgs::Create(member.roleId));
    }
    if (self) {
        // No name check is needed on our own plate: both callers come here only when this member
        // is the one we show.
        self->m_kinfolkDisplayInfo.m_nKinfolkLevel = member.m_nLevel;
        // One event for each plate that changed, carrying the role id of its owner.
        Events().FireNow(this, Event::UpdateRoomKinfolkDisplayEventArgs::Create(self->m_nRoleID));
    }
}

void ClientFamily::OnNotifyKinfolkRelationLevelUp(const Event::NotifyKinfolkRelationLevelUpEventArgs& event) {
    PATCHABLE(ClientFamily::OnNotifyKinfolkRelationLevelUp, event);
    // Rises from a gift and from a server push both arrive here through the event, so neither
    // handler opens the window itself.
    UI::UI_RelationLevelUpWnd::CreateWnd(event.Info);
}

}  // namespace Modules::Client
