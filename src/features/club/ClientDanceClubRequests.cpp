// The club's requests and what their replies change. Membership itself changes only with the pushes: a reply that
// says a club was created, joined, left or dismissed is followed by the push that makes it so.
#include <algorithm>

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "features/club/ClientDanceClub.h"
#include "features/task/ClientTask.h"
#include "net/NetworkModule.h"
#include "net/blocks/DanceClubBlock.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;
using UI::UIMessageMgr;

namespace {

/// The event record asked for again within this many seconds is shown as kept.
constexpr double kRecordReuseSeconds = 5;

}  // namespace

// ---- Creating, listing, searching and joining

void ClientDanceClub::SendCreateDanceTroupe(const std::string& name) {
    // Each request in this group binds its reply handler at the moment of sending. Where the
    // handler needs to know what was asked, the values travel along through WithContext.
    PATCHABLE(ClientDanceClub::SendCreateDanceTroupe, name);
    Net().SendMsgCreateDanceTroupe(Masked, name, Bind(this, &ClientDanceClub::OnCreateDanceTroupeRes));
}

void ClientDanceClub::OnCreateDanceTroupeRes(const GameMsg_S2C_DanceTroupe_CreateRes& msg) {
    PATCHABLE(ClientDanceClub::OnCreateDanceTroupeRes, msg);
    // A refused code ends the handler before the event, so listeners hear of success only. The
    // other handlers that test AcceptCode this way follow the same rule.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    Events().FireNow(this, CreateDanceClubResEventArgs::Create());
}

void ClientDanceClub::SendGetDanceTroupeList(uint32_t page) {
    PATCHABLE(ClientDanceClub::SendGetDanceTroupeList, page);
    // The casts narrow both numbers: a page must fit 16 bits, as 65536 would go out as 0, and the
    // page size must fit 8 bits, so at most 255.
    Net().SendMsgGetDanceTroupeList(Masked, static_cast<uint16_t>(page),
                                    static_cast<uint8_t>(DanceClubListPerPageCount),
                                    Bind(this, &ClientDanceClub::OnGetDanceTroupeListRes));
}

void ClientDanceClub::OnGetDanceTroupeListRes(const GameMsg_S2C_DanceTroupe_GetListRes& msg) {
    PATCHABLE(ClientDanceClub::OnGetDanceTroupeListRes, msg);
    DanceClubCurrApplyCount = msg.m_nApplyCount;
    DanceClubListCurrPage = msg.m_nPage;
    // Clamped before the cast, since the count arrives unsigned and is kept signed. A total of
    // 3000000000 is kept as 2147483647; cast directly it would become negative.
    DanceClubTotalCount = int32_t(std::min<uint32_t>(msg.m_nTotalCount, INT32_MAX));
    // One list is shared by the paged listing, the search and the player's own applications, each
    // replacing what the last one left. The type in the event tells listeners which of the three
    // they are looking at.
    currPageDanceClubList = msg.m_listInfo;
    Events().FireNow(this, RefreshDanceClubListEventArgs::Create(RefreshDanceClubListType::GetList));
}

void ClientDanceClub::SendSearchDanceTroupe(uint32_t danceTroupeId, SearchClubType type) {
    PATCHABLE(ClientDanceClub::SendSearchDanceTroupe, danceTroupeId, type);
    // The type is handed on with the callback so that the reply is shown for the kind of search
    // that asked for it, even if another search starts in between.
    Net().SendMsgSearchDanceTroupe(Masked, danceTroupeId,
                                   WithContext(Bind(this, &ClientDanceClub::OnSearchDanceTroupeRes), type));
}

void ClientDanceClub::OnSearchDanceTroupeRes(const GameMsg_S2C_DanceTroupe_SearchTroupeRes& msg, SearchClubType type) {
    PATCHABLE(ClientDanceClub::OnSearchDanceTroupeRes, msg, type);
    // Both the flag and the record are tested, as the record is used below. When nothing is found
    // the list on show stays as it was.
    if (!msg.m_bFound || !msg.m_info) return UIMessageMgr::ShowMessageTips(Localize("暂未找到该舞团"));
    // The result becomes a list of one club. The page number and total of the last listing are not
    // touched.
    currPageDanceClubList = {msg.m_info};
    Events().FireNow(this, RefreshDanceClubListEventArgs::Create(RefreshDanceClubListType::Search));
    // Fired after the list refresh, so the list already holds the club when its details are shown.
    Events().FireNow(this, ShowDanceClubInfoEventArgs::Create(msg.m_info, type));
}

void ClientDanceClub::SendApplyDanceTroupe(const DanceTroupeListInfoPtr& info) {
    PATCHABLE(ClientDanceClub::SendApplyDanceTroupe, info);
    // This guard also protects the reply: OnApplyDanceTroupeRes gets the same pointer back and
    // reads the club's id from it without a check.
    if (!info) return;
    Net().SendMsgApplyDanceTroupe(Masked, info->m_nDanceTroupeID,
                                  WithContext(Bind(this, &ClientDanceClub::OnApplyDanceTroupeRes), info));
}

void ClientDanceClub::OnApplyDanceTroupeRes(const GameMsg_S2C_DanceTroupe_ApplyRes& msg,
                                            const DanceTroupeListInfoPtr& club) {
    PATCHABLE(ClientDanceClub::OnApplyDanceTroupeRes, msg, club);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // True records an application and false, in OnCancelApplyRes, takes one back. It runs before
    // the event so that listeners see the changed state.
    ApplyOperation(true, club);
    Events().FireNow(this, ApplyDanceClubEventArgs::Create(club->m_nDanceTroupeID));
}

void ClientDanceClub::SendGetSelfApplyList() {
    PATCHABLE(ClientDanceClub::SendGetSelfApplyList);
    Net().SendMsgGetSelfApplyList(Masked, Bind(this, &ClientDanceClub::OnGetSelfApplyListRes));
}

void ClientDanceClub::OnGetSelfApplyListRes(const GameMsg_S2C_DanceTroupe_GetSelfApplyListRes& msg) {
    PATCHABLE(ClientDanceClub::OnGetSelfApplyListRes, msg);
    currPageDanceClubList = msg.m_listInfo;
    // Kept apart from the list on show, because the next listing or search replaces that one while
    // the player's applications must last.
    selfApplyList = msg.m_listInfo;
    Events().FireNow(this, RefreshDanceClubListEventArgs::Create(RefreshDanceClubListType::SelfApply));
}

void ClientDanceClub::SendCancelApply(const DanceTroupeListInfoPtr& info) {
    PATCHABLE(ClientDanceClub::SendCancelApply, info);
    // As with applying, a null club is stopped here because OnCancelApplyRes dereferences the
    // pointer it is handed.
    if (!info) return;
    Net().SendMsgCancelApply(Masked, info->m_nDanceTroupeID,
                             WithContext(Bind(this, &ClientDanceClub::OnCancelApplyRes), info));
}

void ClientDanceClub::OnCancelApplyRes(const GameMsg_S2C_DanceTroupe_CancelApplyRes& msg,
                                       const DanceTroupeListInfoPtr& club) {
    PATCHABLE(ClientDanceClub::OnCancelApplyRes, msg, club);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The counterpart of the call in OnApplyDanceTroupeRes, made only after the server has
    // accepted the cancellation; a refused one leaves the application standing.
    ApplyOperation(false, club);
    Events().FireNow(this, CancelApplyDanceClubEventArgs::Create(club->m_nDanceTroupeID));
}

void ClientDanceClub::SendQuickJoin() {
    PATCHABLE(ClientDanceClub::SendQuickJoin);
    Net().SendMsgQuickJoin(Masked, Bind(this, &ClientDanceClub::QuickJoinRes));
}

void ClientDanceClub::QuickJoinRes(const GameMsg_S2C_DanceTroupe_QuickJoinRes& msg) {
    PATCHABLE(ClientDanceClub::QuickJoinRes, msg);
    // The result is not used, because nothing is stored and no event is fired on success. A join
    // shows itself through OnSyncDanceTroupeInfo.
    AcceptCode(msg.m_nMsgCode);
}

void ClientDanceClub::SendInviteJoin(uint32_t roleId) {
    PATCHABLE(ClientDanceClub::SendInviteJoin, roleId);
    // The reply tells only whether the invitation was accepted for sending on; a player who then
    // joins arrives through OnNotifyMemberIn.
    Net().SendMsgInviteJoin(Masked, roleId, Bind(this, &ClientDanceClub::InviteJoinRes));
}

void ClientDanceClub::InviteJoinRes(const GameMsg_S2C_DanceTroupe_InviteJoinRes& msg) {
    PATCHABLE(ClientDanceClub::InviteJoinRes, msg);
    AcceptCode(msg.m_nMsgCode);
}

void ClientDanceClub::SendInviteJoinResponse(uint32_t inviterRoleID, uint32_t danceTroupeID) {
    PATCHABLE(ClientDanceClub::SendInviteJoinResponse, inviterRoleID, danceTroupeID);
    // The message carries no yes or no: sending it is the acceptance. OnAcceptInvitation therefore
    // calls this only after the player has agreed and the function is open.
    Net().SendMsgInviteJoinResponse(Masked, inviterRoleID, danceTroupeID,
                                    Bind(this, &ClientDanceClub::InviteJoinResponseRes));
}

void ClientDanceClub::InviteJoinResponseRes(const GameMsg_S2C_DanceTroupe_InviteJoinResponseRes& msg) {
    PATCHABLE(ClientDanceClub::InviteJoinResponseRes, msg);
    AcceptCode(msg.m_nMsgCode);
}

// ---- Name, badge and announcement

void ClientDanceClub::SendRename(const std::string& name) {
    PATCHABLE(ClientDanceClub::SendRename, name);
    // The new name is not handed on to the reply, since OnRenameRes does not store it;
    // OnNotifyRename brings it to the kept club.
    Net().SendMsgRename(Masked, name, Bind(this, &ClientDanceClub::OnRenameRes));
}

void ClientDanceClub::OnRenameRes(const GameMsg_S2C_DanceTroupe_RenameRes& msg) {
    PATCHABLE(ClientDanceClub::OnRenameRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    Events().FireNow(this, RenameResEventArgs::Create());
}

void ClientDanceClub::SendChangedImage(bool isCustom) {
    PATCHABLE(ClientDanceClub::SendChangedImage, isCustom);
    // The flag lives in the club record, so without a club there is nothing to set and nothing is
    // sent.
    if (!DanceClubInfo) return Engine::Log::Warning("ClientDanceClub SendChangedImage, the player is in no club; ");
    // Changed at once and not on a reply: the message below is sent without a handler, so no
    // answer would come back here to act on.
    DanceClubInfo->m_bCustomImg = isCustom;
    Net().SendMsgChangedImage(isCustom);
}

void ClientDanceClub::SendChangeAnnouncement(const std::string& strAnno) {
    PATCHABLE(ClientDanceClub::SendChangeAnnouncement, strAnno);
    Net().SendMsgChangeAnnouncement(Masked, strAnno, Bind(this, &ClientDanceClub::OnChangeAnnouncementRes));
}

void ClientDanceClub::OnChangeAnnouncementRes(const GameMsg_S2C_DanceTroupe_ChangeAnnouncementRes& msg) {
    PATCHABLE(ClientDanceClub::OnChangeAnnouncementRes, msg);
    // On success only the event follows. The kept announcement still has the old text until
    // OnNotifyUpdateAnnouncement, so a listener should not read the new one from the record yet.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    Events().FireNow(this, ChangeAnnoResEventArgs::Create());
}

// ---- Posts and the leader

void ClientDanceClub::SendAddPost(const DanceTroupePost& post) {
    PATCHABLE(ClientDanceClub::SendAddPost, post);
    // The post is not put into the kept club here or in the reply. It arrives with
    // OnNotifyUpdatePost, which adds it because its id is not held yet.
    Net().SendMsgAddPost(Masked, post, Bind(this, &ClientDanceClub::AddPostRes));
}

void ClientDanceClub::AddPostRes(const GameMsg_S2C_DanceTroupe_AddPostRes& msg) {
    PATCHABLE(ClientDanceClub::AddPostRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    Events().FireNow(this, AddPostResEventArgs::Create());
}

void ClientDanceClub::SendChangePost(const DanceTroupePost& post) {
    PATCHABLE(ClientDanceClub::SendChangePost, post);
    // Takes the same way back as a new post: OnNotifyUpdatePost finds the id and updates the held
    // one.
    Net().SendMsgChangePost(Masked, post, Bind(this, &ClientDanceClub::ChangePostRes));
}

void ClientDanceClub::ChangePostRes(const GameMsg_S2C_DanceTroupe_ChangePostRes& msg) {
    PATCHABLE(ClientDanceClub::ChangePostRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    Events().FireNow(this, ChangePostResEventArgs::Create());
}

void ClientDanceClub::SendDeletePost(uint32_t postId) {
    PATCHABLE(ClientDanceClub::SendDeletePost, postId);
    Net().SendMsgDeletePost(Masked, postId, Bind(this, &ClientDanceClub::DeletePostRes));
}

void ClientDanceClub::DeletePostRes(const GameMsg_S2C_DanceTroupe_DeletePostRes& msg) {
    PATCHABLE(ClientDanceClub::DeletePostRes, msg);
    // No event for the reply, unlike adding or changing a post. Listeners learn of the deletion
    // from OnNotifyDeletePost, after the post has left the record.
    AcceptCode(msg.m_nMsgCode);
}

void ClientDanceClub::SendAssignPost(uint32_t roleId, uint32_t postId) {
    PATCHABLE(ClientDanceClub::SendAssignPost, roleId, postId);
    // Role and post go along with the callback, so that the event can say who was given which
    // post.
    Net().SendMsgAssignPost(Masked, roleId, postId,
                            WithContext(Bind(this, &ClientDanceClub::AssignPostRes), roleId, postId));
}

void ClientDanceClub::AssignPostRes(const GameMsg_S2C_DanceTroupe_AssignPostRes& msg, uint32_t roleId,
                                    uint32_t postId) {
    PATCHABLE(ClientDanceClub::AssignPostRes, msg, roleId, postId);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The member's own post id and level are not set here. The level is not known from the
    // request; OnNotifyAssignPost brings both.
    Events().FireNow(this, AssignPostResEventArgs::Create(roleId, postId));
}

void ClientDanceClub::SendChangeLeader(uint32_t newLeader) {
    PATCHABLE(ClientDanceClub::SendChangeLeader, newLeader);
    Net().SendMsgChangeLeader(Masked, newLeader, Bind(this, &ClientDanceClub::ChangeLeaderRes));
}

void ClientDanceClub::ChangeLeaderRes(const GameMsg_S2C_DanceTroupe_ChangeLeaderRes& msg) {
    PATCHABLE(ClientDanceClub::ChangeLeaderRes, msg);
    // Success does not move the leadership in the kept club. OnNotifyChangeLeader does that for
    // both roles in one call, so until then LeaderInfo may still give the old leader.
    if (!AcceptCode(msg.m_nMsgCode)) return;
    Events().FireNow(this, ChangeLeaderResEventArgs::Create());
}

// ---- Mail, leaving and dismissing

void ClientDanceClub::SendDanceTroupeMail(const std::string& mailTitle, const std::string& mailContent,
                                          const std::vector<uint32_t>& listPostId) {
    PATCHABLE(ClientDanceClub::SendDanceTroupeMail, mailTitle, mailContent, listPostId);
    // The recipients are given as post ids, not as role ids, and the list is sent as it is,
    // without a check for an empty one.
    Net().SendMsgSendMail(Masked, mailTitle, mailContent, listPostId, Bind(this, &ClientDanceClub::SendTroupeMailRes));
}

void ClientDanceClub::SendTroupeMailRes(const GameMsg_S2C_DanceTroupe_SendMailRes& msg) {
    PATCHABLE(ClientDanceClub::SendTroupeMailRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    Events().FireNow(this, SendDanceClubMailResEventArgs::Create());
}

void ClientDanceClub::SendDismissDanceTroupe() {
    PATCHABLE(ClientDanceClub::SendDismissDanceTroupe);
    Net().SendMsgDismissDanceTroupe(Masked, Bind(this, &ClientDanceClub::DismissDanceTroupeRes));
}

void ClientDanceClub::DismissDanceTroupeRes(const GameMsg_S2C_DanceTroupe_DismissRes& msg) {
    PATCHABLE(ClientDanceClub::DismissDanceTroupeRes, msg);
    // The event is for success only, while the dots below are refreshed on refusal too. Nothing is
    // forgotten here; OnNotifyDismiss does that.
    if (AcceptCode(msg.m_nMsgCode)) Events().FireNow(this, DismissResEventArgs::Create());
    // Both ways: the club goes with the dismissal push, and its dots with it.
    SetApplyListRedPoint();
    SetSiginRedPoint();
    Clients().CTask().SetDanceClubTaskRedPoint();
}

void ClientDanceClub::SendKickedMember(uint32_t kickedRole) {
    PATCHABLE(ClientDanceClub::SendKickedMember, kickedRole);
    if (!DanceClubInfo) return Engine::Log::Warning("ClientDanceClub SendKickedMember, the player is in no club; ");
    // The name is looked up now because the member-out push may have taken the member from the
    // record by the time the reply comes. An unknown role gives an empty name, and the request is
    // still sent.
    const DanceTroupeMemberPtr member = DanceClubInfo->GetMember(kickedRole);
    std::string name = member ? member->m_strRoleName : std::string();
    // The copied name is moved into the callback, which keeps it until KickMemberRes passes it to
    // the event.
    Net().SendMsgKickMember(Masked, kickedRole,
                            WithContext(Bind(this, &ClientDanceClub::KickMemberRes), std::move(name)));
}

void ClientDanceClub::KickMemberRes(const GameMsg_S2C_DanceTroupe_KickMemberRes& msg, const std::string& name) {
    PATCHABLE(ClientDanceClub::KickMemberRes, msg, name);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    Events().FireNow(this, KickMemberResEventArgs::Create(name));
}

void ClientDanceClub::SendQuitDanceTroupe() {
    PATCHABLE(ClientDanceClub::SendQuitDanceTroupe);
    // The request names no club or role. The record stays untouched both here and in the reply, so
    // code that runs in between still finds the player in the club.
    Net().SendMsgQuitDanceTroupe(Masked, Bind(this, &ClientDanceClub::QuitDanceTroupeRes));
}

void ClientDanceClub::QuitDanceTroupeRes(const GameMsg_S2C_DanceTroupe_QuitRes& msg) {
    PATCHABLE(ClientDanceClub::QuitDanceTroupeRes, msg);
    // The player stays a member until the member-out push.
    if (AcceptCode(msg.m_nMsgCode)) UIMessageMgr::ShowMessageTips(Localize("退出舞团成功!"));
}

// ---- Applications to the club

void ClientDanceClub::SendGetApplyList() {
    // Besides direct calls, OnSyncDanceTroupeInfo sends this for a player with the right to answer
    // applications.
    PATCHABLE(ClientDanceClub::SendGetApplyList);
    Net().SendMsgGetApplyList(Masked, Bind(this, &ClientDanceClub::GetApplyListRes));
}

void ClientDanceClub::GetApplyListRes(const GameMsg_S2C_DanceTroupe_GetApplyListRes& msg) {
    PATCHABLE(ClientDanceClub::GetApplyListRes, msg);
    // The reply is the full list, so the old one is dropped first; this also clears out entries
    // for which a push was missed.
    danceClubApplyInfoList.clear();
    for (const DanceTroupeApplyInfoPtr& apply : msg.m_listInfo) {
        // Null entries are skipped because the searches in the pushes and in ReplyApplyRes
        // dereference each entry. As in OnNotifyApplyRes, the list takes what Create() returns.
        if (apply) danceClubApplyInfoList.push_back(apply->Create());
    }
    // After the list is filled, so that the dot reflects the new applications and not the emptied
    // list.
    SetApplyListRedPoint();
    Events().FireNow(this, RefreshDanceClubApplyListEventArgs::Create());
}

void ClientDanceClub::SendGetApplySetting() {
    PATCHABLE(ClientDanceClub::SendGetApplySetting);
    Net().SendMsgGetApplySetting(Masked, Bind(this, &ClientDanceClub::GetApplySettingRes));
}

void ClientDanceClub::GetApplySettingRes(const GameMsg_S2C_DanceTroupe_GetApplySettingRes& msg) {
    PATCHABLE(ClientDanceClub::GetApplySettingRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The level is not kept in this class; the event is the only way it reaches a listener, and a
    // later look has to ask again.
    Events().FireNow(this, GetApplySettingResEventArgs::Create(msg.m_nApplyLevel));
}

void ClientDanceClub::SendChangeApplySetting(uint16_t applyLevel) {
    PATCHABLE(ClientDanceClub::SendChangeApplySetting, applyLevel);
    // The level asked for is handed on with the callback, so the event can report the value that
    // was accepted.
    Net().SendMsgChangeApplySetting(Masked, applyLevel,
                                    WithContext(Bind(this, &ClientDanceClub::ChangeApplySettingRes), applyLevel));
}

void ClientDanceClub::ChangeApplySettingRes(const GameMsg_S2C_DanceTroupe_ChangeApplySettingRes& msg,
                                            uint16_t applyLevel) {
    PATCHABLE(ClientDanceClub::ChangeApplySettingRes, msg, applyLevel);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    Events().FireNow(this, ChangeApplySettingResEventArgs::Create(applyLevel));
}

void ClientDanceClub::SendReplyApply(bool isAllow, uint32_t roleID) {
    PATCHABLE(ClientDanceClub::SendReplyApply, isAllow, roleID);
    Net().SendMsgReplyApply(Masked, isAllow, roleID, Bind(this, &ClientDanceClub::ReplyApplyRes));
}

void ClientDanceClub::ReplyApplyRes(const GameMsg_S2C_DanceTroupe_ReplyApplyRes& msg) {
    PATCHABLE(ClientDanceClub::ReplyApplyRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Found by the role in the reply, not by one remembered from the request, so several answers
    // may be under way at once.
    const auto found = std::ranges::find_if(danceClubApplyInfoList, [&](const DanceTroupeApplyInfoPtr& apply) {
        return apply->m_nRoleID == msg.m_nRoleID;
    });
    // Allowed or refused, the application is settled and leaves the list. It may already have gone
    // through OnNotifyCancelApplyRes, so a missing entry is normal. An allowed player becomes a
    // member with OnNotifyMemberIn.
    if (found != danceClubApplyInfoList.end()) danceClubApplyInfoList.erase(found);
    SetApplyListRedPoint();
    Events().FireNow(this, RefreshDanceClubApplyListEventArgs::Create());
}

void ClientDanceClub::SendBatchReplyApply(bool isAllow) {
    PATCHABLE(ClientDanceClub::SendBatchReplyApply, isAllow);
    // No roles are named: the one answer is meant for the applications as a whole, and the reply
    // is handled accordingly.
    Net().SendMsgBatchReplyApply(Masked, isAllow, Bind(this, &ClientDanceClub::BatchReplyApplyRes));
}

void ClientDanceClub::BatchReplyApplyRes(const GameMsg_S2C_DanceTroupe_BatchReplyApplyRes& msg) {
    PATCHABLE(ClientDanceClub::BatchReplyApplyRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The list is emptied whether the answer was yes or no, since in both cases the applications
    // are settled. On a refused code it stays as it was.
    danceClubApplyInfoList.clear();
    SetApplyListRedPoint();
    Events().FireNow(this, RefreshDanceClubApplyListEventArgs::Create());
}

// ---- The event record

void ClientDanceClub::SendGetRecord() {
    PATCHABLE(ClientDanceClub::SendGetRecord);
    const double now = Time::Now();
    // Within the limit the event is fired straight away with the kept list and nothing is sent.
    // After a request at 100.0, one at 105.0 is still answered from the list, as the limit is
    // included, and one at 105.1 asks the server. With no earlier request the optional is empty
    // and the server is asked.
    if (getRecordTime && now - *getRecordTime <= kRecordReuseSeconds)
        return Events().FireNow(this, GetRecordResEventArgs::Create());
    // Stamped when sending, not when the reply comes, so repeated calls while one request is under
    // way do not send more.
    getRecordTime = now;
    Net().SendMsgGetRecord(Masked, Bind(this, &ClientDanceClub::GetRecordRes));
}

void ClientDanceClub::GetRecordRes(const GameMsg_S2C_DanceTroupe_GetRecordRes& msg) {
    PATCHABLE(ClientDanceClub::GetRecordRes, msg);
    currRecordList.clear();
    for (const DanceTroupeRecordPtr& record : msg.m_listRecord) {
        // A null record must not get into the list, because the sort below reads the time through
        // each pointer.
        if (record) currRecordList.push_back(record);
    }
    // Newest first; the sort is stable, so records of the same time keep the server's order. Times
    // 10, 30, 20 become 30, 20, 10.
    std::ranges::stable_sort(currRecordList, std::greater{}, &DanceTroupeRecord::m_nTime);
    Events().FireNow(this, GetRecordResEventArgs::Create());
}

// ---- Facilities, the lucky draw, the vote and the check-in

void ClientDanceClub::SendBuildFacility(EDanceTroupeFacilityType type, uint8_t level) {
    PATCHABLE(ClientDanceClub::SendBuildFacility, type, level);
    // Type and level are handed on to the reply, which needs the type to know which count to raise
    // and both for the event.
    Net().SendMsgBuildFacility(Masked, type, level,
                               WithContext(Bind(this, &ClientDanceClub::BuildFacilityRes), type, level));
}

void ClientDanceClub::BuildFacilityRes(const GameMsg_S2C_DanceTroupe_BuildFacilityRes& msg,
                                       EDanceTroupeFacilityType type, uint8_t level) {
    PATCHABLE(ClientDanceClub::BuildFacilityRes, msg, type, level);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The counts are raised here without waiting for the server; OnSyncDanceTroupeRoleOperation
    // later overwrites them with its own figures. Another facility type leaves both alone. The
    // facility's level and experience, and the builder's contribution, come with
    // OnNotifyUpdateFacility.
    if (type == EDanceTroupeFacilityType::EDanceTroupeFacilityType_GroupPet) ++petBuildCount;
    if (type == EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa) ++baseBuildCount;
    Events().FireNow(this, BuildFacilityResEventArgs::Create(type, level));
}

void ClientDanceClub::SendLuckDraw(EDanceTroupeDrawEggType type) {
    PATCHABLE(ClientDanceClub::SendLuckDraw, type);
    Net().SendMsgDrawEgg(Masked, type, Bind(this, &ClientDanceClub::LuckDrawRes));
}

void ClientDanceClub::LuckDrawRes(const GameMsg_S2C_DanceTroupe_DrawEggRes& msg) {
    PATCHABLE(ClientDanceClub::LuckDrawRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // The items won are passed on in the event and not kept. luckDrawCount is not raised here,
    // unlike the build counts; OnSyncDanceTroupeRoleOperation sets it.
    Events().FireNow(this, LuckDrawResEventArgs::Create(msg.m_listItems, msg.m_nLevel));
}

void ClientDanceClub::SendGetVoteList() {
    PATCHABLE(ClientDanceClub::SendGetVoteList);
    Net().SendMsgGetVoteList(Masked, Bind(this, &ClientDanceClub::GetVoteListRes));
}

// Turns the server's votes into a list of candidates with one entry for each member but the
// leader. Say the members are 1, 2 and 3 with 1 as leader, and votes come for 3 and for 9, who has
// left: the map holds 3 alone, and the list holds 2 without votes and 3 with its own.
void ClientDanceClub::GetVoteListRes(const GameMsg_S2C_DanceTroupe_GetVoteListRes& msg) {
    PATCHABLE(ClientDanceClub::GetVoteListRes, msg);
    // Candidates are members; a vote for someone who has left is not shown.
    if (!DanceClubInfo) return Engine::Log::Warning("ClientDanceClub GetVoteListRes, the player is in no club; ");
    currVoteDic.clear();
    for (const DanceTroupeMemberVotePtr& vote : msg.m_listVoteInfo) {
        // Keyed by role for the lookup below; should a role come twice, the later entry wins.
        if (vote && DanceClubInfo->HasMember(vote->m_nRoleID)) currVoteDic[vote->m_nRoleID] = vote;
    }
    currVoteList.clear();
    // There may be no leader in the record. Then nobody is left out and each member becomes a
    // candidate.
    const DanceTroupeMemberPtr leader = LeaderInfo();
    for (const DanceTroupeMemberPtr& member : DanceClubInfo->m_listMember) {
        if (!member || (leader && member->m_nRoleID == leader->m_nRoleID)) continue;
        // A new object for each candidate, so that members without a vote entry are listed as
        // well, with the default values, and the entries from the message are not altered.
        auto candidate = std::make_shared<DanceTroupeMemberVote>();
        candidate->m_nRoleID = member->m_nRoleID;
        if (const auto vote = currVoteDic.find(member->m_nRoleID); vote != currVoteDic.end()) {
            candidate->m_nVotes = vote->second->m_nVotes;
            candidate->m_nVotedTime = vote->second->m_nVotedTime;
        }
        // The order is that of the member list, not of the votes.
        currVoteList.push_back(candidate);
    }
    // The role the player has voted for, as VoteRes also sets it. It is stored before the event,
    // which itself carries only the opening time.
    currVoteRoleId = msg.m_nVotingRoleId;
    Events().FireNow(this, GetVoteListResEventArgs::Create(msg.m_nOpenTime));
}

void ClientDanceClub::SendVote(uint32_t roleId) {
    PATCHABLE(ClientDanceClub::SendVote, roleId);
    // The role goes along with the callback, because VoteRes has to remember whom the accepted
    // vote was for.
    Net().SendMsgVote(Masked, roleId, WithContext(Bind(this, &ClientDanceClub::VoteRes), roleId));
}

void ClientDanceClub::VoteRes(const GameMsg_S2C_DanceTroupe_VoteRes& msg, uint32_t roleId) {
    PATCHABLE(ClientDanceClub::VoteRes, msg, roleId);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Only after acceptance, so a refused vote leaves the earlier choice. The counts in
    // currVoteList are not raised; GetVoteListRes rebuilds them from the server's figures.
    currVoteRoleId = roleId;
    Events().FireNow(this, VoteResEventArgs::Create(currVoteRoleId));
}

void ClientDanceClub::SendCheckIn() {
    PATCHABLE(ClientDanceClub::SendCheckIn);
    Net().SendMsgCheckIn(Masked, Bind(this, &ClientDanceClub::CheckInRes));
}

void ClientDanceClub::CheckInRes(const GameMsg_S2C_DanceTroupe_CheckInRes& msg) {
    PATCHABLE(ClientDanceClub::CheckInRes, msg);
    if (!AcceptCode(msg.m_nMsgCode)) return;
    // Cleared on the reply, without waiting for OnSyncDanceTroupeRoleOperation, and before the
    // event, so that its handlers already see the check-in as used. A refused check-in leaves the
    // flag alone.
    CanSigin = false;
    Events().FireNow(this, DanceClubCheckInEventArgs::Create());
}

}  // namespace Modules::Client
