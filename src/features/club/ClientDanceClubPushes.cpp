// What the server tells the player of their club unasked. Only the sync push, the member-out push for the player and
// the dismissal push change membership; the rest change the kept club in place, and nothing outside a club.
#include <algorithm>

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_function_open.h"
#include "data/tables/Config_t_functions.h"
#include "engine/base/Log.h"
#include "engine/text/Markup.h"
#include "features/club/ClientDanceClub.h"
#include "features/friend/ClientFriend.h"
#include "features/luckyclub/ClientLuckyClub.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "features/task/ClientTask.h"
#include "scene/RoomPlayerInfo.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {

using namespace Network;
using namespace Event;
using UI::UIMessageMgr;

namespace {

// One key serves two lookups: the open check in OnAcceptInvitation and the level named in its tip.
// Both must speak of the same function, or the tip would give a level that does not match the
// check.
constexpr const char* kClubFunction = "hud_menu_dance_club";

/// The level at which the club opens; none when a table lacks it.
std::optional<uint32_t> ClubFunctionLevel() {
    // Two tables are chained: the key finds the function row, its f_FuncID is parsed to the id of
    // a row in the open table, and that row's f_Require is parsed to the level. With f_FuncID 12
    // and f_Require 20 in row 12, the result is 20. A missing row or a value that does not parse
    // ends the chain with nullopt, so the caller has to handle the level being unknown.
    const auto function = Config_t_functions::Instance()->GetConfigByKey(kClubFunction);
    if (!function) return std::nullopt;
    const auto id = TryParse<uint32_t>(function->f_FuncID);
    if (!id) return std::nullopt;
    const auto open = Config_t_function_open::Instance()->GetConfig(*id);
    if (!open) return std::nullopt;
    return TryParse<uint32_t>(open->f_Require);
}

}  // namespace

// Takes the whole club record from the server, so this serves both a join and a later refresh of
// the same club. Only the step from no club to a club counts as a join.
void ClientDanceClub::OnSyncDanceTroupeInfo(const GameMsg_S2C_DanceTroupe_SyncInfo& msg) {
    PATCHABLE(ClientDanceClub::OnSyncDanceTroupeInfo, msg);
    // A sync without a record changes nothing; it does not mean that the player has left.
    if (!msg.m_info) return;
    // Read before the assignment below, since afterwards the pointer is set in both cases and a
    // join could not be told from a refresh.
    const bool wasInClub = DanceClubInfo != nullptr;
    DanceClubInfo = msg.m_info;
    if (!wasInClub) {
        // Runs once the record is stored and before the join event, so handlers of the event find
        // both the club and the diary in place.
        Clients().CLClub().AddDanceTroupeAssistDicary();
        Events().FireNow(this, OnJoinDanceTroupeSuccessEventArgs::Create());
    }
    // A handler of the join may have sent the player on; the club is looked up again.
    const DanceTroupeMemberPtr self = SelfMemberInfo();
    // Asked on a refresh as well as on a join, and only for a player whose post may answer
    // applications. The reply lands in GetApplyListRes, which replaces the kept list.
    if (self && HasRight(self->m_nRoleID, eJurisdiction::ReplyApply)) SendGetApplyList();
    SetSiginRedPoint();
}

// Stores the player's own counts for the club as absolute figures, overwriting what
// BuildFacilityRes has counted up locally. The values are set before the dot is refreshed and the
// event fired, so both work from the new ones.
void ClientDanceClub::OnSyncDanceTroupeRoleOperation(const GameMsg_S2C_DanceTroupe_SyncRoleOperation& msg) {
    PATCHABLE(ClientDanceClub::OnSyncDanceTroupeRoleOperation, msg);
    CanSigin = msg.canCheckIn;
    baseBuildCount = msg.m_nVilla;
    petBuildCount = msg.m_nGroupPet;
    luckDrawCount = msg.m_nDrawEgg;
    toolChestCount = msg.m_nToolChest;
    SetSiginRedPoint();
    Events().FireNow(this, PushMsgDanceClubBaseInfoEventArgs::Create());
}

// Adds one application to the kept list. A role already listed keeps its old entry and the data in
// the push is dropped, yet the dot and the event follow either way.
void ClientDanceClub::OnNotifyApplyRes(const GameMsg_S2C_DanceTroupe_NotifyApply& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyApplyRes, msg);
    // Entries are dereferenced without a null check here and in the other searches of this list,
    // so nothing may put a null pointer into it; GetApplyListRes skips nulls for that reason.
    const bool listed = std::ranges::any_of(danceClubApplyInfoList, [&](const DanceTroupeApplyInfoPtr& apply) {
        return apply->m_nRoleID == msg.m_applyInfo.m_nRoleID;
    });
    if (!listed) danceClubApplyInfoList.push_back(msg.m_applyInfo.Create());
    SetApplyListRedPoint();
    Events().FireNow(this, RefreshDanceClubApplyListEventArgs::Create());
}

void ClientDanceClub::OnNotifyCancelApplyRes(const GameMsg_S2C_DanceTroupe_NotifyCancelApply& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyCancelApplyRes, msg);
    const auto found = std::ranges::find_if(danceClubApplyInfoList, [&](const DanceTroupeApplyInfoPtr& apply) {
        return apply->m_nRoleID == msg.m_nRoleID;
    });
    // The application may already be gone, for instance after ReplyApplyRes removed it. Erasing
    // end() is undefined, hence the check.
    if (found != danceClubApplyInfoList.end()) danceClubApplyInfoList.erase(found);
    SetApplyListRedPoint();
    Events().FireNow(this, RefreshDanceClubApplyListEventArgs::Create());
}

void ClientDanceClub::OnNotifyMemberIn(const GameMsg_S2C_DanceTroupe_NotifyMemberIn& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyMemberIn, msg);
    // Without a club there is no list to add to, and unlike the rename or post pushes this one
    // then fires no event.
    if (!DanceClubInfo) return;
    DanceClubInfo->AddMember(&msg.m_member);
    Events().FireNow(this, PushMsgDanceClubBaseInfoEventArgs::Create());
}

void ClientDanceClub::OnNotifyMemberOut(const GameMsg_S2C_DanceTroupe_NotifyMemberOut& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyMemberOut, msg);
    if (!DanceClubInfo) return;
    // The same push covers the player and the other members. For the player the whole club is
    // dropped; for someone else just that member and their diary entry go.
    if (LocalRole::IsSelf(msg.m_nRoleID)) {
        // Quitting and being removed are alike.
        Clients().CLClub().RemoveAllDanceClubAssistDiary();
        // Comes before the event, so that handlers of the dismissal see a player who is already
        // outside the club.
        ForgetClub();
        Events().FireNow(this, NotifyDismissEventArgs::Create());
        // The return matters: the lines below work on DanceClubInfo, which must not be used once
        // the club is forgotten.
        return RefAllDanceClubRp();
    }
    Clients().CLClub().RemoveAssistDiary(msg.m_nRoleID);
    DanceClubInfo->RemoveMemberById(msg.m_nRoleID);
    Events().FireNow(this, PushMsgDanceClubBaseInfoEventArgs::Create());
}

// Writes the new values into the kept member, leaving the member's post and contribution alone. No
// event is fired.
void ClientDanceClub::OnUpdateMemberInfo(const GameMsg_S2C_DanceTroupe_UpdateMemberInfo& msg) {
    PATCHABLE(ClientDanceClub::OnUpdateMemberInfo, msg);
    if (!DanceClubInfo) return;
    // A role that is not in the kept club is logged and skipped; it is not added, as adding
    // belongs to OnNotifyMemberIn.
    const DanceTroupeMemberPtr member = DanceClubInfo->GetMember(msg.m_playerBaseInfo.m_nRoleID);
    if (!member)
        return Engine::Log::Warning("ClientDanceClub OnUpdateMemberInfo, no member {}; ",
                                    msg.m_playerBaseInfo.m_nRoleID);
    // Sex, name colour and head photo keep their values.
    member->m_bOnline = msg.m_bOnline;
    member->m_nOfflineTime = msg.m_nOfflineTime;
    member->m_nLevel = msg.m_playerBaseInfo.m_nLevel;
    member->m_strRoleName = msg.m_playerBaseInfo.m_strRoleName;
    member->m_nVIPLevel = msg.m_playerBaseInfo.m_nVIPLevel;
    member->m_nHeadFrame = msg.m_playerBaseInfo.m_nHeadFrame;
}

void ClientDanceClub::OnNotifyResetContribute(const GameMsg_S2C_DanceTroupe_NotifyResetContribute& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyResetContribute, msg);
    // The record is reset before the event, which carries no figures of its own. The event fires
    // even when no club is held.
    if (DanceClubInfo) DanceClubInfo->ResetContribution();
    Events().FireNow(this, NotifyResetContributeEventArgs::Create());
}

// This is where a new name reaches the kept club; OnRenameRes only reports that the request was
// accepted. The event carries the name, so a listener can show it without reading the record.
void ClientDanceClub::OnNotifyRename(const GameMsg_S2C_DanceTroupe_NotifyRename& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyRename, msg);
    if (DanceClubInfo) DanceClubInfo->m_strName = msg.m_strNewName;
    Events().FireNow(this, NotifyRenameEventArgs::Create(msg.m_strNewName));
}

void ClientDanceClub::OnNotifyUpdateAnnouncement(const GameMsg_S2C_DanceTroupe_NotifyUpdateAnnouncement& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyUpdateAnnouncement, msg);
    // As with the name, the text is stored here and not in OnChangeAnnouncementRes.
    if (DanceClubInfo) DanceClubInfo->m_strAnno = msg.m_strAnnouncement;
    Events().FireNow(this, NotifyUpdateAnnoEventArgs::Create(msg.m_strAnnouncement));
}

void ClientDanceClub::OnNotifyUpdatePost(const GameMsg_S2C_DanceTroupe_NotifyUpdatePost& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyUpdatePost, msg);
    if (DanceClubInfo) {
        // One push serves new and changed posts, told apart by id: if post 3 is already held it is
        // updated, otherwise it is added. AddPostRes and ChangePostRes leave the posts alone and
        // rely on this.
        if (DanceClubInfo->HasPost(msg.m_aPost.m_nID)) {
            DanceClubInfo->UpdatePost(&msg.m_aPost);
        } else {
            DanceClubInfo->AddPost(&msg.m_aPost);
        }
    }
    Events().FireNow(this, NotifyUpdatePostEventArgs::Create());
}

void ClientDanceClub::OnNotifyDeletePost(const GameMsg_S2C_DanceTroupe_NotifyDeletePost& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyDeletePost, msg);
    if (DanceClubInfo) DanceClubInfo->RemovePost(msg.m_nPostID);
    // The event is the one used for changed and assigned posts too and says nothing of which it
    // was, so listeners have to read the posts again.
    Events().FireNow(this, NotifyUpdatePostEventArgs::Create());
}

void ClientDanceClub::OnNotifyAssignPost(const GameMsg_S2C_DanceTroupe_NotifyAssignPost& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyAssignPost, msg);
    if (DanceClubInfo) {
        if (const DanceTroupeMemberPtr member = DanceClubInfo->GetMember(msg.m_nRoleID)) {
            // Level and id describe the same post and are kept side by side on the member, so they
            // are written together. An unknown role is logged, and the event still follows.
            member->m_nPostLv = msg.m_nPostLevel;
            member->m_nPostID = msg.m_nPostID;
        } else {
            Engine::Log::Warning("ClientDanceClub OnNotifyAssignPost, no member {}; ", msg.m_nRoleID);
        }
    }
    Events().FireNow(this, NotifyUpdatePostEventArgs::Create());
}

void ClientDanceClub::OnNotifyChangeLeader(const GameMsg_S2C_DanceTroupe_NotifyChangeLeader& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyChangeLeader, msg);
    // The push names the new leader first; the record takes the old one first.
    if (DanceClubInfo) DanceClubInfo->ChangeLeader(msg.m_nOldLeader, msg.m_nNewLeader);
    Events().FireNow(this, PushMsgDanceClubBaseInfoEventArgs::Create());
}

void ClientDanceClub::OnNotifyDismiss(const GameMsg_S2C_DanceTroupe_NotifyDismiss& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyDismiss, msg);
    // A dismissal leaves the wish diary as it was.
    ForgetClub();
    // The dots are refreshed after ForgetClub, so they are worked out for a player without a club.
    // DismissDanceTroupeRes refreshes the same three while the club may still be held, which is
    // why it is done again here.
    SetApplyListRedPoint();
    SetSiginRedPoint();
    Clients().CTask().SetDanceClubTaskRedPoint();
    // The same event as when the player leaves or is removed, so listeners need one way of closing
    // down the club.
    Events().FireNow(this, NotifyDismissEventArgs::Create());
    RefAllDanceClubRp();
}

// Stores nothing and fires nothing: selfApplyList stays as it is until OnGetSelfApplyListRes
// replaces it.
void ClientDanceClub::OnNotifyApplyInvalid(const GameMsg_S2C_DanceTroupe_NotifyApplyInvalid& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyApplyInvalid, msg);
    // The next look at the player's applications asks the server again.
}

void ClientDanceClub::OnNotifyUpdateFacility(const GameMsg_S2C_DanceTroupe_NotifyUpdateFacility& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyUpdateFacility, msg);
    if (DanceClubInfo) {
        if (const DanceTroupeMemberPtr builder = DanceClubInfo->GetMember(msg.m_nRoleID)) {
            // Both figures are new totals, not amounts to add. A builder who is not in the kept
            // club is passed over, and the facility below is updated all the same.
            builder->m_nContribute = msg.m_nContribute;
            builder->m_nTotalContribute = msg.m_nTotalContribute;
        }
        // Only the group pet and the villa have a level in the record; another type changes just
        // the builder's contribution.
        if (msg.m_nFacilityType == EDanceTroupeFacilityType::EDanceTroupeFacilityType_GroupPet) {
            DanceClubInfo->m_nGroupPetLvExp = msg.m_nExp;
            DanceClubInfo->m_nGroupPetLv = msg.m_nLevel;
        } else if (msg.m_nFacilityType == EDanceTroupeFacilityType::EDanceTroupeFacilityType_Villa) {
            // What it was, for the base window to show the growth.
            CacheVillaExp = DanceClubInfo->m_nVillaExp;
            CacheLevel = DanceClubInfo->m_nLevel;
            // Must stay below the two cache lines. Going from level 3 with 900 exp to level 4 with
            // 50, the cache holds 3 and 900 and the record 4 and 50; in the other order both would
            // hold the new values and no growth could be shown.
            DanceClubInfo->m_nVillaExp = msg.m_nExp;
            DanceClubInfo->m_nLevel = msg.m_nLevel;
        }
    }
    // Two events: the first names the facility that changed, the second is the general one for
    // views of the club's base data. Both come after the record is updated.
    Events().FireNow(this, NotifyUpdateFacilityEventArgs::Create(msg.m_nFacilityType));
    Events().FireNow(this, PushMsgDanceClubBaseInfoEventArgs::Create());
}

void ClientDanceClub::OnNotifyInviteJoin(const GameMsg_S2C_DanceTroupe_NotifyInviteJoin& msg) {
    PATCHABLE(ClientDanceClub::OnNotifyInviteJoin, msg);
    // Invitations come only from players the player can see in the room, and never from a blacklisted one.
    if (Clients().CFriend().IsInBlackList(msg.m_nInviterRoleID)) return;
    // The room data supplies the names for the question, while the ids used for the answer come
    // from the push. An inviter who is not in the room ends the matter without a message.
    const auto inviter = Clients().CRoom().CurrRoomData().GetRoomPlayerByID(msg.m_nInviterRoleID);
    if (!inviter) return;
    const std::string text = Utility::Text::FormatLocalized(
        "{0} 邀请您加入<{1}>舞团，是否同意?", Literal(inviter->m_strRoleName), Literal(inviter->m_strDanceClubName));
    // The two ids are captured by value because the box is answered later, when the push message
    // may no longer exist. Only one callback is passed, for OK, so nothing is sent from here when
    // the player declines.
    UIMessageMgr::ShowMessageBoxOKCancel(
        text, Bind(this, [this, inviter = msg.m_nInviterRoleID, club = msg.m_nDanceTroupeID] {
            OnAcceptInvitation(inviter, club);
        }));
}

void ClientDanceClub::OnAcceptInvitation(uint32_t inviterRoleID, uint32_t danceTroupeID) {
    PATCHABLE(ClientDanceClub::OnAcceptInvitation, inviterRoleID, danceTroupeID);
    // Checked when the player agrees, not when the question is shown, so an invitation is still
    // seen by a player whose club function is closed.
    if (AppInterface::FunctionOpen->IsFuncOpen(kClubFunction, false))
        return SendInviteJoinResponse(inviterRoleID, danceTroupeID);
    // When the level cannot be read from the tables no tip is shown, rather than one with a
    // made-up number. In both cases no answer goes to the server.
    if (const auto level = ClubFunctionLevel())
        UIMessageMgr::ShowMessageTips(
            Utility::Text::FormatLocalized("你的等级不足{0}级，舞团功能没有开启，暂时无法同意他人的舞团邀请!", *level));
}

}  // namespace Modules::Client
