/// The club block's messages: the own club and its pushes, the club list, applications and invitations, members,
/// posts, the leader and its vote, club mail, the event record, facilities, check-in and the lucky draw.
#pragma once

#include "engine/base/OrderedMap.h"
#include "features/club/DanceClubRecords.h"
#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

// ---- Club state pushes

/// The own club, whole; the first while the player is in none makes them a member.
struct GameMsg_S2C_DanceTroupe_SyncInfo
    : Message<GameMsg_S2C_DanceTroupe_SyncInfo, GameMsgType::MSG_S2C_DanceTroupe_SyncInfo> {
    // Starts as an empty club, not null, so there is an object to fill. Whoever keeps this pointer
    // shares the record with the message, and a change made through one holder shows in the other.
    DanceTroupeInfoPtr m_info = std::make_shared<DanceTroupeInfo>();
    FIELDS(m_info)
};

/// The player's use of the club's operations that are limited to so many a day. The fields below the map are read
/// from it; a key that comes twice keeps its last value.
struct GameMsg_S2C_DanceTroupe_SyncRoleOperation
    : Message<GameMsg_S2C_DanceTroupe_SyncRoleOperation, GameMsgType::MSG_S2C_DanceTroupe_SyncRoleOperation> {
    OrderedMap<EDanceTroupeOperationType, uint8_t> m_maOperation;
    // Only the map is listed. The members below are worked out from it, so they are not data of
    // their own on the wire.
    FIELDS(m_maOperation)

    void Layout(WireWriter& wire) const;
    // Kept apart from the writing overload, which is const: reading also has to set the members
    // below, so one shared body as in GameMsg_S2C_DanceTroupe_SearchTroupeRes would not do.
    void Layout(WireReader& wire);

    // Starts true while the counters start at 0, so before any map is read the player counts as
    // not having used anything.
    bool canCheckIn = true;
    uint8_t m_nDrawEgg = 0;
    // The facilities have other numbers here than in EDanceTroupeFacilityType: Villa is the fourth
    // entry of the operation enum but the first of the facility enum. A cast from one to the other
    // picks the wrong entry.
    uint8_t m_nVilla = 0;
    uint8_t m_nGroupPet = 0;
    uint8_t m_nToolChest = 0;
};

// ---- Creating, listing and searching clubs

struct GameMsg_C2S_DanceTroupe_Create
    : Message<GameMsg_C2S_DanceTroupe_Create, GameMsgType::MSG_C2S_DanceTroupe_Create> {
    std::string m_strName;
    FIELDS(m_strName)
};

// Carries a code, but neither the id nor the record of a new club. The message that holds the own
// club whole is GameMsg_S2C_DanceTroupe_SyncInfo.
struct GameMsg_S2C_DanceTroupe_CreateRes
    : Message<GameMsg_S2C_DanceTroupe_CreateRes, GameMsgType::MSG_S2C_DanceTroupe_CreateRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// The asker picks the page size, so a page's first club lies at m_nPage * m_nCount: page 2 with 10
// clubs a page starts at index 20, the 21st club.
struct GameMsg_C2S_DanceTroupe_GetList
    : Message<GameMsg_C2S_DanceTroupe_GetList, GameMsgType::MSG_C2S_DanceTroupe_GetList> {
    /// Counted from 0.
    uint16_t m_nPage = 0;
    /// Clubs a page.
    uint8_t m_nCount = 0;
    FIELDS(m_nPage, m_nCount)
};

// Repeats the page but not the page size. To turn the total into pages the asker needs the
// m_nCount it sent: 45 clubs at 10 a page make 5 pages, the last with 5 clubs.
struct GameMsg_S2C_DanceTroupe_GetListRes
    : Message<GameMsg_S2C_DanceTroupe_GetListRes, GameMsgType::MSG_S2C_DanceTroupe_GetListRes> {
    uint16_t m_nPage = 0;
    /// The player's pending applications.
    uint8_t m_nApplyCount = 0;
    /// Clubs in the whole list.
    uint32_t m_nTotalCount = 0;
    // The clubs of this page alone. Each entry's m_bCanApply depends on the player's own
    // applications, so a kept page goes out of date once the player applies or withdraws.
    std::vector<DanceTroupeListInfoPtr> m_listInfo;
    FIELDS(m_nPage, m_nApplyCount, m_nTotalCount, m_listInfo)
};

struct GameMsg_C2S_DanceTroupe_SearchTroupe
    : Message<GameMsg_C2S_DanceTroupe_SearchTroupe, GameMsgType::MSG_C2S_DanceTroupe_SearchTroupe> {
    // The search is by id alone and so has at most one result, which is why the reply holds a
    // single club and not a list.
    uint32_t m_nDanceTroupeID = 0;
    FIELDS(m_nDanceTroupeID)
};

/// The club travels only when it was found.
struct GameMsg_S2C_DanceTroupe_SearchTroupeRes
    : Message<GameMsg_S2C_DanceTroupe_SearchTroupeRes, GameMsgType::MSG_S2C_DanceTroupe_SearchTroupeRes> {
    bool m_bFound = false;
    // Not null even when nothing was found: a fresh message then still holds the default club with
    // id 0 and an empty name. Test m_bFound, not this pointer.
    DanceTroupeListInfoPtr m_info = std::make_shared<DanceTroupeListInfo>();
    // Layout below decides what travels, so a member added here has to be added there too.
    FIELDS(m_bFound, m_info)

    void Layout(auto& wire) {
        // One body serves both writing and reading. When reading, this call sets m_bFound from the
        // message, so it has to come before the test that uses it.
        wire(m_bFound);
        // For false no bytes of a club are written at all, not even an empty one. Reader and
        // writer must agree on this, or the reader would look for a club that is not there.
        if (m_bFound) wire(m_info);
    }
};

// ---- Applying to a club: the applicant's side

struct GameMsg_C2S_DanceTroupe_Apply : Message<GameMsg_C2S_DanceTroupe_Apply, GameMsgType::MSG_C2S_DanceTroupe_Apply> {
    uint32_t m_nDanceTroupeID = 0;
    FIELDS(m_nDanceTroupeID)
};

// Does not name the club. Whoever wants to mark a list entry as applied for has to remember the id
// that was sent.
struct GameMsg_S2C_DanceTroupe_ApplyRes
    : Message<GameMsg_S2C_DanceTroupe_ApplyRes, GameMsgType::MSG_S2C_DanceTroupe_ApplyRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// Has no body: it asks about the sender's own applications, so there is no role to name.
struct GameMsg_C2S_DanceTroupe_GetSelfApplyList
    : Message<GameMsg_C2S_DanceTroupe_GetSelfApplyList, GameMsgType::MSG_C2S_DanceTroupe_GetSelfApplyList> {};

/// The clubs the player has applied to.
struct GameMsg_S2C_DanceTroupe_GetSelfApplyListRes
    : Message<GameMsg_S2C_DanceTroupe_GetSelfApplyListRes, GameMsgType::MSG_S2C_DanceTroupe_GetSelfApplyListRes> {
    // Uses the same entries as the club list, but comes without a page or a total.
    std::vector<DanceTroupeListInfoPtr> m_listInfo;
    FIELDS(m_listInfo)
};

struct GameMsg_C2S_DanceTroupe_CancelApply
    : Message<GameMsg_C2S_DanceTroupe_CancelApply, GameMsgType::MSG_C2S_DanceTroupe_CancelApply> {
    uint32_t m_nDanceTroupeID = 0;
    FIELDS(m_nDanceTroupeID)
};

// Like the reply to applying, it leaves out the club id, so the sender has to keep it to know
// which application was withdrawn.
struct GameMsg_S2C_DanceTroupe_CancelApplyRes
    : Message<GameMsg_S2C_DanceTroupe_CancelApplyRes, GameMsgType::MSG_S2C_DanceTroupe_CancelApplyRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// An application of the player's is no longer valid; the client does nothing with it.
struct GameMsg_S2C_DanceTroupe_NotifyApplyInvalid
    : Message<GameMsg_S2C_DanceTroupe_NotifyApplyInvalid, GameMsgType::MSG_S2C_DanceTroupe_NotifyApplyInvalid> {
    uint32_t m_nDanceTroupeID = 0;
    FIELDS(m_nDanceTroupeID)
};

// Names no club: the choice is left to the server, and the reply does not tell which club it was.
struct GameMsg_C2S_DanceTroupe_QuickJoin
    : Message<GameMsg_C2S_DanceTroupe_QuickJoin, GameMsgType::MSG_C2S_DanceTroupe_QuickJoin> {};

struct GameMsg_S2C_DanceTroupe_QuickJoinRes
    : Message<GameMsg_S2C_DanceTroupe_QuickJoinRes, GameMsgType::MSG_S2C_DanceTroupe_QuickJoinRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// ---- Applications: the club's side

struct GameMsg_S2C_DanceTroupe_NotifyApply
    : Message<GameMsg_S2C_DanceTroupe_NotifyApply, GameMsgType::Msg_S2C_DanceTroupe_NotifyApply> {
    // Held by value, while GameMsg_S2C_DanceTroupe_GetApplyListRes holds pointers. Create() makes
    // the shared copy that such a list needs.
    DanceTroupeApplyInfo m_applyInfo;
    FIELDS(m_applyInfo)
};

struct GameMsg_S2C_DanceTroupe_NotifyCancelApply
    : Message<GameMsg_S2C_DanceTroupe_NotifyCancelApply, GameMsgType::Msg_S2C_DanceTroupe_NotifyCancelApply> {
    /// The applicant who withdrew.
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

struct GameMsg_C2S_DanceTroupe_GetApplyList
    : Message<GameMsg_C2S_DanceTroupe_GetApplyList, GameMsgType::MSG_C2S_DanceTroupe_GetApplyList> {};

// The opposite view to GameMsg_S2C_DanceTroupe_GetSelfApplyListRes: here the entries are players
// who want to join the club, there they are clubs the player wants to join.
struct GameMsg_S2C_DanceTroupe_GetApplyListRes
    : Message<GameMsg_S2C_DanceTroupe_GetApplyListRes, GameMsgType::MSG_S2C_DanceTroupe_GetApplyListRes> {
    std::vector<DanceTroupeApplyInfoPtr> m_listInfo;
    FIELDS(m_listInfo)
};

struct GameMsg_C2S_DanceTroupe_GetApplySetting
    : Message<GameMsg_C2S_DanceTroupe_GetApplySetting, GameMsgType::MSG_C2S_DanceTroupe_GetApplySetting> {};

// Has no Layout of its own that leaves fields out, so the level travels whatever the code is.
struct GameMsg_S2C_DanceTroupe_GetApplySettingRes
    : Message<GameMsg_S2C_DanceTroupe_GetApplySettingRes, GameMsgType::MSG_S2C_DanceTroupe_GetApplySettingRes> {
    uint32_t m_nMsgCode = 0;
    /// 0 for none.
    uint16_t m_nApplyLevel = 0;
    FIELDS(m_nMsgCode, m_nApplyLevel)
};

struct GameMsg_C2S_DanceTroupe_ChangeApplySetting
    : Message<GameMsg_C2S_DanceTroupe_ChangeApplySetting, GameMsgType::MSG_C2S_DanceTroupe_ChangeApplySetting> {
    // 0 for none, as in the reply that reads the setting.
    uint16_t m_nApplyLevel = 0;
    FIELDS(m_nApplyLevel)
};

// Does not repeat the level. The sender has to remember what it asked for, or ask for the setting
// again.
struct GameMsg_S2C_DanceTroupe_ChangeApplySettingRes
    : Message<GameMsg_S2C_DanceTroupe_ChangeApplySettingRes, GameMsgType::MSG_S2C_DanceTroupe_ChangeApplySettingRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_DanceTroupe_ReplyApply
    : Message<GameMsg_C2S_DanceTroupe_ReplyApply, GameMsgType::MSG_C2S_DanceTroupe_ReplyApply> {
    // False refuses, and it is the default: a request sent without setting it turns the applicant
    // down.
    bool m_bAllow = false;
    uint32_t m_nRoleID = 0;
    FIELDS(m_bAllow, m_nRoleID)
};

// Names the applicant, so that several answers under way can be told apart. It does not say
// whether the answer was yes or no; the sender has to remember that.
struct GameMsg_S2C_DanceTroupe_ReplyApplyRes
    : Message<GameMsg_S2C_DanceTroupe_ReplyApplyRes, GameMsgType::MSG_S2C_DanceTroupe_ReplyApplyRes> {
    uint32_t m_nMsgCode = 0;
    /// The applicant answered.
    uint32_t m_nRoleID = 0;
    FIELDS(m_nMsgCode, m_nRoleID)
};

/// Accepts or refuses every pending application.
struct GameMsg_C2S_DanceTroupe_BatchReplyApply
    : Message<GameMsg_C2S_DanceTroupe_BatchReplyApply, GameMsgType::MSG_C2S_DanceTroupe_BatchReplyApply> {
    // The default refuses here too, and for the whole list at once.
    bool m_bAllow = false;
    FIELDS(m_bAllow)
};

// Lists no applicants: the one code stands for the batch as a whole.
struct GameMsg_S2C_DanceTroupe_BatchReplyApplyRes
    : Message<GameMsg_S2C_DanceTroupe_BatchReplyApplyRes, GameMsgType::MSG_S2C_DanceTroupe_BatchReplyApplyRes> {
    uint32_t m_nMsgCode = 0;
    /// The client does not read it.
    bool m_bAllow = false;
    FIELDS(m_nMsgCode, m_bAllow)
};

// ---- Invitations

struct GameMsg_C2S_DanceTroupe_InviteJoin
    : Message<GameMsg_C2S_DanceTroupe_InviteJoin, GameMsgType::MSG_C2S_DanceTroupe_InviteJoin> {
    /// The player invited.
    uint32_t m_nRoleID = 0;
    FIELDS(m_nRoleID)
};

// Does not name the player invited, so the replies to several invitations cannot be told apart by
// their content.
struct GameMsg_S2C_DanceTroupe_InviteJoinRes
    : Message<GameMsg_S2C_DanceTroupe_InviteJoinRes, GameMsgType::MSG_S2C_DanceTroupe_InviteJoinRes> {
    uint32_t m_nMsgCode = 0;
    /// The client does not read it.
    uint16_t m_nApplyLevel = 0;
    FIELDS(m_nMsgCode, m_nApplyLevel)
};

// Brings ids without names. The club's name and level can be had by sending the id in
// GameMsg_C2S_DanceTroupe_SearchTroupe.
struct GameMsg_S2C_DanceTroupe_NotifyInviteJoin
    : Message<GameMsg_S2C_DanceTroupe_NotifyInviteJoin, GameMsgType::MSG_S2C_DanceTroupe_NotifyInviteJoin> {
    uint32_t m_nInviterRoleID = 0;
    uint32_t m_nDanceTroupeID = 0;
    FIELDS(m_nInviterRoleID, m_nDanceTroupeID)
};

/// Takes up an invitation.
struct GameMsg_C2S_DanceTroupe_InviteJoinResponse
    : Message<GameMsg_C2S_DanceTroupe_InviteJoinResponse, GameMsgType::MSG_C2S_DanceTroupe_InviteJoinResponse> {
    // Both ids are those of GameMsg_S2C_DanceTroupe_NotifyInviteJoin. There is no flag for yes or
    // no: sending the message is itself the acceptance.
    uint32_t m_nInviterRoleID = 0;
    uint32_t m_nDanceTroupeID = 0;
    FIELDS(m_nInviterRoleID, m_nDanceTroupeID)
};

struct GameMsg_S2C_DanceTroupe_InviteJoinResponseRes
    : Message<GameMsg_S2C_DanceTroupe_InviteJoinResponseRes, GameMsgType::MSG_S2C_DanceTroupe_InviteJoinResponseRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// ---- Members, leaving and dismissing

struct GameMsg_S2C_DanceTroupe_NotifyMemberIn
    : Message<GameMsg_S2C_DanceTroupe_NotifyMemberIn, GameMsgType::MSG_S2C_DanceTroupe_NotifyMemberIn> {
    // DanceTroupeInfo::AddMember takes a pointer to such a record and appends a copy, so the
    // message need not outlive the call. For a role that is in the club already it changes
    // nothing.
    DanceTroupeMember m_member;
    FIELDS(m_member)
};

/// A member quit or was removed; the local player too.
struct GameMsg_S2C_DanceTroupe_NotifyMemberOut
    : Message<GameMsg_S2C_DanceTroupe_NotifyMemberOut, GameMsgType::MSG_S2C_DanceTroupe_NotifyMemberOut> {
    // When this is the local player's own id, it is the player who has left the club, and not just
    // one entry of its member list that goes.
    uint32_t m_nRoleID = 0;
    /// Who removed them; the client does not read it.
    uint32_t m_nKickerRoleID = 0;
    FIELDS(m_nRoleID, m_nKickerRoleID)
};

struct GameMsg_S2C_DanceTroupe_UpdateMemberInfo
    : Message<GameMsg_S2C_DanceTroupe_UpdateMemberInfo, GameMsgType::MSG_S2C_DanceTroupe_UpdateMemberInfo> {
    // Only the general player data. Post, contributions and joining time are not in this message,
    // so a member has to be updated in place; a record built anew from it would lose them.
    PlayerBaseInfo m_playerBaseInfo;
    bool m_bOnline = false;
    // Seconds, as in DanceTroupeMember.
    uint32_t m_nOfflineTime = 0;
    FIELDS(m_playerBaseInfo, m_bOnline, m_nOfflineTime)
};

// Needs no body, since the outcome is the same for all members: DanceTroupeInfo::ResetContribution
// can carry it out on the client's own records.
struct GameMsg_S2C_DanceTroupe_NotifyResetContribute
    : Message<GameMsg_S2C_DanceTroupe_NotifyResetContribute, GameMsgType::MSG_S2C_DanceTroupe_NotifyResetContribute> {};

struct GameMsg_C2S_DanceTroupe_KickMember
    : Message<GameMsg_C2S_DanceTroupe_KickMember, GameMsgType::MSG_C2S_DanceTroupe_KickMember> {
    uint32_t m_nKickedRoleID = 0;
    FIELDS(m_nKickedRoleID)
};

// Tells only how the request went and not who was removed; GameMsg_S2C_DanceTroupe_NotifyMemberOut
// names the role.
struct GameMsg_S2C_DanceTroupe_KickMemberRes
    : Message<GameMsg_S2C_DanceTroupe_KickMemberRes, GameMsgType::MSG_S2C_DanceTroupe_KickMemberRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_DanceTroupe_Quit : Message<GameMsg_C2S_DanceTroupe_Quit, GameMsgType::MSG_C2S_DanceTroupe_Quit> {};

struct GameMsg_S2C_DanceTroupe_QuitRes
    : Message<GameMsg_S2C_DanceTroupe_QuitRes, GameMsgType::MSG_S2C_DanceTroupe_QuitRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// Ends the club itself, while GameMsg_C2S_DanceTroupe_Quit takes only the sender out of it.
struct GameMsg_C2S_DanceTroupe_Dismiss
    : Message<GameMsg_C2S_DanceTroupe_Dismiss, GameMsgType::MSG_C2S_DanceTroupe_Dismiss> {};

struct GameMsg_S2C_DanceTroupe_DismissRes
    : Message<GameMsg_S2C_DanceTroupe_DismissRes, GameMsgType::MSG_S2C_DanceTroupe_DismissRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// Names no club, since it can only mean the own one.
struct GameMsg_S2C_DanceTroupe_NotifyDismiss
    : Message<GameMsg_S2C_DanceTroupe_NotifyDismiss, GameMsgType::MSG_S2C_DanceTroupe_NotifyDismiss> {};

// ---- Name, badge and announcement

struct GameMsg_C2S_DanceTroupe_Rename
    : Message<GameMsg_C2S_DanceTroupe_Rename, GameMsgType::MSG_C2S_DanceTroupe_Rename> {
    std::string m_strNewName;
    FIELDS(m_strNewName)
};

struct GameMsg_S2C_DanceTroupe_RenameRes
    : Message<GameMsg_S2C_DanceTroupe_RenameRes, GameMsgType::MSG_S2C_DanceTroupe_RenameRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// Brings the name that GameMsg_S2C_DanceTroupe_RenameRes leaves out. It has no club id, as it is
// about the own club.
struct GameMsg_S2C_DanceTroupe_NotifyRename
    : Message<GameMsg_S2C_DanceTroupe_NotifyRename, GameMsgType::MSG_S2C_DanceTroupe_NotifyRename> {
    std::string m_strNewName;
    FIELDS(m_strNewName)
};

/// Has no reply.
struct GameMsg_C2S_DanceTroupe_ChangedImage
    : Message<GameMsg_C2S_DanceTroupe_ChangedImage, GameMsgType::MSG_C2S_DanceTroupe_ChangedImage> {
    /// The badge is now an uploaded picture.
    bool m_bCustom = false;
    // Tells only which kind of badge is in use, as DanceTroupeBaseInfo::m_bCustomImg does; the
    // picture itself is not part of the message.
    FIELDS(m_bCustom)
};

struct GameMsg_C2S_DanceTroupe_ChangeAnnouncement
    : Message<GameMsg_C2S_DanceTroupe_ChangeAnnouncement, GameMsgType::MSG_C2S_DanceTroupe_ChangeAnnouncement> {
    // The whole new text, not a change to the old one.
    std::string m_strAnnouncement;
    FIELDS(m_strAnnouncement)
};

struct GameMsg_S2C_DanceTroupe_ChangeAnnouncementRes
    : Message<GameMsg_S2C_DanceTroupe_ChangeAnnouncementRes, GameMsgType::MSG_S2C_DanceTroupe_ChangeAnnouncementRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_DanceTroupe_NotifyUpdateAnnouncement
    : Message<GameMsg_S2C_DanceTroupe_NotifyUpdateAnnouncement,
              GameMsgType::MSG_S2C_DanceTroupe_NotifyUpdateAnnouncement> {
    std::string m_strAnnouncement;
    FIELDS(m_strAnnouncement)
};

// ---- Posts, leader and leader vote

struct GameMsg_C2S_DanceTroupe_AddPost
    : Message<GameMsg_C2S_DanceTroupe_AddPost, GameMsgType::MSG_C2S_DanceTroupe_AddPost> {
    // The rights go as a bit mask: a post with rights 0 and 3 has m_nRights 1 + 8 = 9.
    DanceTroupePost m_aPost;
    FIELDS(m_aPost)
};

// Does not give the new post's id. The post as the club has it comes in
// GameMsg_S2C_DanceTroupe_NotifyUpdatePost.
struct GameMsg_S2C_DanceTroupe_AddPostRes
    : Message<GameMsg_S2C_DanceTroupe_AddPostRes, GameMsgType::MSG_S2C_DanceTroupe_AddPostRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_DanceTroupe_ChangePost
    : Message<GameMsg_C2S_DanceTroupe_ChangePost, GameMsgType::MSG_C2S_DanceTroupe_ChangePost> {
    // Fill in every field, not just the changed ones: the record has no mark for "unchanged", and
    // DanceTroupePost::UpdatePost takes over all of them, an empty name included.
    DanceTroupePost m_aPost;
    FIELDS(m_aPost)
};

struct GameMsg_S2C_DanceTroupe_ChangePostRes
    : Message<GameMsg_S2C_DanceTroupe_ChangePostRes, GameMsgType::MSG_S2C_DanceTroupe_ChangePostRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// A post added or changed.
struct GameMsg_S2C_DanceTroupe_NotifyUpdatePost
    : Message<GameMsg_S2C_DanceTroupe_NotifyUpdatePost, GameMsgType::MSG_S2C_DanceTroupe_NotifyUpdatePost> {
    // No flag tells an added post from a changed one; DanceTroupeInfo::HasPost does. AddPost
    // ignores an id the club has and UpdatePost one it lacks, so calling both gives the right
    // result in either case.
    DanceTroupePost m_aPost;
    FIELDS(m_aPost)
};

struct GameMsg_C2S_DanceTroupe_DeletePost
    : Message<GameMsg_C2S_DanceTroupe_DeletePost, GameMsgType::MSG_C2S_DanceTroupe_DeletePost> {
    uint32_t m_nPostID = 0;
    FIELDS(m_nPostID)
};

struct GameMsg_S2C_DanceTroupe_DeletePostRes
    : Message<GameMsg_S2C_DanceTroupe_DeletePostRes, GameMsgType::MSG_S2C_DanceTroupe_DeletePostRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_DanceTroupe_NotifyDeletePost
    : Message<GameMsg_S2C_DanceTroupe_NotifyDeletePost, GameMsgType::MSG_S2C_DanceTroupe_NotifyDeletePost> {
    // DanceTroupeInfo::RemovePost with this id also turns the holders into plain members, so the
    // message need not list them.
    uint32_t m_nPostID = 0;
    FIELDS(m_nPostID)
};

struct GameMsg_C2S_DanceTroupe_AssignPost
    : Message<GameMsg_C2S_DanceTroupe_AssignPost, GameMsgType::MSG_C2S_DanceTroupe_AssignPost> {
    uint32_t m_nRoleID = 0;
    uint32_t m_nPostID = 0;
    FIELDS(m_nRoleID, m_nPostID)
};

struct GameMsg_S2C_DanceTroupe_AssignPostRes
    : Message<GameMsg_S2C_DanceTroupe_AssignPostRes, GameMsgType::MSG_S2C_DanceTroupe_AssignPostRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_DanceTroupe_NotifyAssignPost
    : Message<GameMsg_S2C_DanceTroupe_NotifyAssignPost, GameMsgType::MSG_S2C_DanceTroupe_NotifyAssignPost> {
    uint32_t m_nRoleID = 0;
    uint32_t m_nPostID = 0;
    // Comes along so that a member's m_nPostLv can be set together with m_nPostID, without looking
    // the post up.
    uint8_t m_nPostLevel = 0;
    FIELDS(m_nRoleID, m_nPostID, m_nPostLevel)
};

struct GameMsg_C2S_DanceTroupe_ChangeLeader
    : Message<GameMsg_C2S_DanceTroupe_ChangeLeader, GameMsgType::MSG_C2S_DanceTroupe_ChangeLeader> {
    uint32_t m_nNewLeader = 0;
    FIELDS(m_nNewLeader)
};

struct GameMsg_S2C_DanceTroupe_ChangeLeaderRes
    : Message<GameMsg_S2C_DanceTroupe_ChangeLeaderRes, GameMsgType::MSG_S2C_DanceTroupe_ChangeLeaderRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// The new leader travels first.
struct GameMsg_S2C_DanceTroupe_NotifyChangeLeader
    : Message<GameMsg_S2C_DanceTroupe_NotifyChangeLeader, GameMsgType::MSG_S2C_DanceTroupe_NotifyChangeLeader> {
    // DanceTroupeInfo::ChangeLeader takes the old leader first, the other way round. Both are
    // uint32_t, so a mix-up compiles: with new leader 7 and old leader 5, ChangeLeader(7, 5) would
    // make 5 the leader and 7 a plain member.
    uint32_t m_nNewLeader = 0;
    uint32_t m_nOldLeader = 0;
    FIELDS(m_nNewLeader, m_nOldLeader)
};

struct GameMsg_C2S_DanceTroupe_GetVoteList
    : Message<GameMsg_C2S_DanceTroupe_GetVoteList, GameMsgType::MSG_C2S_DanceTroupe_GetVoteList> {};

struct GameMsg_S2C_DanceTroupe_GetVoteListRes
    : Message<GameMsg_S2C_DanceTroupe_GetVoteListRes, GameMsgType::MSG_S2C_DanceTroupe_GetVoteListRes> {
    /// When the vote opened; 0 while none is open.
    uint32_t m_nOpenTime = 0;
    /// Whom the player voted for; 0 for nobody.
    uint32_t m_nVotingRoleId = 0;
    // The candidates come as role ids with their votes and no names; DanceTroupeInfo::GetMember
    // finds the member for an id.
    std::vector<DanceTroupeMemberVotePtr> m_listVoteInfo;
    FIELDS(m_nOpenTime, m_nVotingRoleId, m_listVoteInfo)
};

struct GameMsg_C2S_DanceTroupe_Vote : Message<GameMsg_C2S_DanceTroupe_Vote, GameMsgType::MSG_C2S_DanceTroupe_Vote> {
    uint32_t m_nCandidateRoleId = 0;
    FIELDS(m_nCandidateRoleId)
};

// Brings no new counts. To show them after voting, ask for the vote list again.
struct GameMsg_S2C_DanceTroupe_VoteRes
    : Message<GameMsg_S2C_DanceTroupe_VoteRes, GameMsgType::MSG_S2C_DanceTroupe_VoteRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// ---- Club mail and event record

struct GameMsg_C2S_DanceTroupe_SendMail
    : Message<GameMsg_C2S_DanceTroupe_SendMail, GameMsgType::MSG_C2S_DanceTroupe_SendMail> {
    std::string m_strMailTitle;
    std::string m_strMailContent;
    /// The posts whose holders receive it.
    std::vector<uint32_t> m_listPostID;
    // The list holds post ids, not role ids: one entry stands for everyone who has that post.
    FIELDS(m_strMailTitle, m_strMailContent, m_listPostID)
};

struct GameMsg_S2C_DanceTroupe_SendMailRes
    : Message<GameMsg_S2C_DanceTroupe_SendMailRes, GameMsgType::MSG_S2C_DanceTroupe_SendMailRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_DanceTroupe_GetRecord
    : Message<GameMsg_C2S_DanceTroupe_GetRecord, GameMsgType::MSG_C2S_DanceTroupe_GetRecord> {};

struct GameMsg_S2C_DanceTroupe_GetRecordRes
    : Message<GameMsg_S2C_DanceTroupe_GetRecordRes, GameMsgType::MSG_S2C_DanceTroupe_GetRecordRes> {
    // Each line is a time and a finished text. The request has no page, so there is no position to
    // keep between calls.
    std::vector<DanceTroupeRecordPtr> m_listRecord;
    FIELDS(m_listRecord)
};

// ---- Facilities, check-in and lucky draw

struct GameMsg_C2S_DanceTroupe_BuildFacility
    : Message<GameMsg_C2S_DanceTroupe_BuildFacility, GameMsgType::MSG_C2S_DanceTroupe_BuildFacility> {
    // The enum has no entry for "none", and {} gives its first one, Villa. A request left unset
    // therefore looks like one for the club's base.
    EDanceTroupeFacilityType m_nFacilityType{};
    /// The build tier chosen.
    uint8_t m_nLevel = 0;
    FIELDS(m_nFacilityType, m_nLevel)
};

struct GameMsg_S2C_DanceTroupe_BuildFacilityRes
    : Message<GameMsg_S2C_DanceTroupe_BuildFacilityRes, GameMsgType::MSG_S2C_DanceTroupe_BuildFacilityRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_DanceTroupe_NotifyUpdateFacility
    : Message<GameMsg_S2C_DanceTroupe_NotifyUpdateFacility, GameMsgType::MSG_S2C_DanceTroupe_NotifyUpdateFacility> {
    // Decides which fields of DanceTroupeBaseInfo the next two belong to: m_nLevel and m_nVillaExp
    // for Villa, m_nGroupPetLv and m_nGroupPetLvExp for GroupPet.
    EDanceTroupeFacilityType m_nFacilityType{};
    // The facility's level, two bytes wide as in DanceTroupeBaseInfo. The m_nLevel of
    // GameMsg_C2S_DanceTroupe_BuildFacility is something else, the build tier.
    uint16_t m_nLevel = 0;
    /// The new build value or experience.
    uint32_t m_nExp = 0;
    /// The member who built.
    uint32_t m_nRoleID = 0;
    // This and the next are about the member in m_nRoleID, not the club. They match the two
    // contribution fields of DanceTroupeMember, of which only this one is cleared by a reset.
    uint32_t m_nContribute = 0;
    uint32_t m_nTotalContribute = 0;
    /// The client does not read it.
    uint32_t m_nTroupeRank = 0;
    FIELDS(m_nFacilityType, m_nLevel, m_nExp, m_nRoleID, m_nContribute, m_nTotalContribute, m_nTroupeRank)
};

struct GameMsg_C2S_DanceTroupe_DrawEgg
    : Message<GameMsg_C2S_DanceTroupe_DrawEgg, GameMsgType::MSG_C2S_DanceTroupe_DrawEgg> {
    // A kind of draw and not a number of draws, so it must not be used as a count: Once is the
    // enum's first entry and the default.
    EDanceTroupeDrawEggType m_nType{};
    FIELDS(m_nType)
};

struct GameMsg_S2C_DanceTroupe_DrawEggRes
    : Message<GameMsg_S2C_DanceTroupe_DrawEggRes, GameMsgType::MSG_S2C_DanceTroupe_DrawEggRes> {
    uint32_t m_nMsgCode = 0;
    /// The grade of the result; 3 is the large prize.
    uint8_t m_nLevel = 0;
    // A list, since one request can stand for ten draws; m_nLevel above is a single grade for the
    // whole reply.
    std::vector<ItemInfo> m_listItems;
    FIELDS(m_nMsgCode, m_nLevel, m_listItems)
};

struct GameMsg_C2S_DanceTroupe_CheckIn
    : Message<GameMsg_C2S_DanceTroupe_CheckIn, GameMsgType::MSG_C2S_DanceTroupe_CheckIn> {};

// Tells only how the request went. Whether the player can still check in is kept in
// GameMsg_S2C_DanceTroupe_SyncRoleOperation.
struct GameMsg_S2C_DanceTroupe_CheckInRes
    : Message<GameMsg_S2C_DanceTroupe_CheckInRes, GameMsgType::MSG_S2C_DanceTroupe_CheckInRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network
