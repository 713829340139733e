/// The local player's dance club as the server last sent it, the finding of and applying to other clubs, and every club
/// request. The records are the ones the server sent, shared with windows and events: a push that changes a member is
/// seen by everyone holding it, and the sync push replaces the whole club.
#pragma once

#include <optional>
#include <vector>

#include "core/module/IClientSystem.h"
#include "engine/base/OrderedMap.h"
#include "features/club/DanceClubEvents.h"
#include "features/club/DanceClubMessages.h"
#include "features/club/DanceClubViews.h"
#include "features/club/ToolChestMessages.h"
#include "types/ItemInfo.h"
#include "ui/widgets/RewardPreviewParam.h"

namespace Modules::Network {
struct GameMsg_S2C_Yacht_PickToolChestRes;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientDanceClub final : public IClientSystem {
    REFLECTED(ClientDanceClub, IClientSystem)

    using SearchClubType = Event::SearchClubType;

    /// The sprite of a post's icon; {0} is the post's icon number.
    static constexpr const char* postIconPath = "icon/post_icon_{0}";

    void RegisterMessage() override;
    void Clear() override;

    // ---- The player's club

    /// Null outside a club.
    DanceTroupeInfoPtr DanceClubInfo;
    bool IsJoinDanceClub() const;
    /// 0 outside a club.
    int32_t CurrMemberCount() const;
    /// The local player's member record; null outside a club.
    DanceTroupeMemberPtr SelfMemberInfo() const;
    /// When the player joined; 0 outside a club.
    uint32_t SelfJoinTime() const;
    /// True outside a club, so that nobody is invited into none.
    bool IsFullMember() const;
    /// 0 for a level the table does not have.
    uint32_t GetMemberLimitByLevel(uint32_t level) const;
    /// The most members one post may be given; 0 outside a club.
    uint16_t PostMemberUpperLimit() const;
    /// The leader, when the club has one.
    DanceTroupeMemberPtr LeaderInfo() const;
    bool CheckIsLeader(uint32_t roleId) const;
    bool IsLeader() const;
    /// A member for a day or longer may sail the club's yacht.
    bool CanPlayYacht() const;

    // ---- The base, the pet and the player's daily operations

    /// The club pet's level; 0 outside a club.
    uint16_t PetLevel() const;
    /// The base's build value within its level; 0 outside a club.
    uint32_t CurrLevelBuildVal() const;
    /// The build value from the club's level to the next; 0 outside a club.
    uint32_t CurrUpLevelNeedBuildVal() const;
    /// 0 at the top level. Level 0 counts as level 1.
    uint32_t GetUpLevelNextBuildValByLevel(uint32_t level) const;
    uint8_t BaseBuildCount() const;
    uint8_t PetBuildCount() const;
    uint8_t LuckDrawCount() const;
    /// The builds of the base a day that the player's VIP level allows.
    int32_t BaseMaxCount() const;
    /// The fosterings of the pet a day that the player's VIP level allows.
    int32_t PetMaxCount() const;
    bool CanBaseBuild() const;
    /// The most of a kind of building the player's VIP level allows a day.
    static int32_t GetMaxCountByBuildType(eBaseBuildType type);

    /// The player may check in today.
    bool CanSigin = false;
    /// What the base was before its last change, for showing its growth.
    uint32_t CacheVillaExp = 0;
    uint16_t CacheLevel = 0;
    /// The yacht's tool chests the player has picked today.
    uint8_t toolChestCount = 0;

    // ---- Rights, posts and members

    bool HasRight(uint32_t roleId, eJurisdiction right) const;
    /// The rights mask of the right numbers given; numbers outside the rights count for nothing.
    static int32_t GetRightFromArrayDecimalism(const std::vector<int32_t>& rights);
    /// Rebuilds `AllDanceClubPost`: the club's posts and the table's posts 1 to 3 and those members hold, by level,
    /// then a copy of post 2 with no rights in the place of the add-post cell.
    void RefreshPostList();
    /// One entry for each post of the rebuilt list, the last marked; empty outside a club.
    std::vector<RedefineDanceTroupePostPtr> GetPostList();
    /// From the list as last built; null for none.
    DanceTroupePostPtr GetPostInfoFromAllPostById(uint32_t postId) const;
    /// The club's own record of the post; posts 1 to 3 it has no record of are not found; null outside a club.
    DanceTroupePostPtr GetPostInfoById(uint32_t postId) const;
    std::vector<DanceTroupeMemberPtr> GetPostMemberListByPostId(uint32_t postId) const;
    /// Null for role id 0 and outside a club.
    DanceTroupeMemberPtr GetMemberById(uint32_t roleId) const;
    /// In the club's order; without the local player unless asked.
    std::vector<RedefineDanceTroupeMemberPtr> GetMemberList(bool isContainMine) const;

    /// The club's posts as last built, the add-post place last.
    std::vector<DanceTroupePostPtr> AllDanceClubPost;
    /// The post that the leader chose to change.
    DanceTroupePostPtr CurrSelectDancePostInfo;

    // ---- The lucky draw

    /// What the draw can give at a pet level, for the local role's sex; its drops from the last to the first.
    std::vector<ItemInfo> GetRewardListByPetLevel(uint32_t level) const;
    /// What the draw can give at the club's pet level and above, each reward of a drop once.
    std::vector<ItemInfo> AllLuckDrawRewardList() const;
    /// The lucky draw's prizes as the preview shows them, each that the club pet has not reached with its level.
    RewardPreviewParam LuckDrawPreview() const;
    /// The first pet level at which the draw can give the item; the number of levels when none can.
    uint16_t GetLuckDrawUnlockById(uint32_t itemId) const;

    // ---- The club list, applications, records and votes

    bool CanApply() const;
    /// The highest page of the club list that may be asked for, counted from 0.
    int32_t CurrTotalPage() const;
    const std::vector<DanceTroupeListInfoPtr>& CurrPageDanceClubList() const;
    /// The applications to the player's club.
    const std::vector<DanceTroupeApplyInfoPtr>& CurrApplyList() const;
    /// Newest first.
    const std::vector<DanceTroupeRecordPtr>& CurrRecordList() const;
    /// Every member but the leader, with their votes.
    const std::vector<DanceTroupeMemberVotePtr>& CurrVoteList() const;
    /// Whom the player voted for; 0 for nobody.
    uint32_t CurrVoteRoleId() const;

    /// Most applications a player may have pending.
    int32_t MaxApplyCount = 5;
    int32_t DanceClubListPerPageCount = 10;
    int32_t DanceClubTotalCount = 0;
    int32_t DanceClubCurrApplyCount = 0;
    int32_t DanceClubListCurrPage = 0;

    // ---- Requests. They check nothing that their windows check.

    void SendCreateDanceTroupe(const std::string& name);
    void SendGetDanceTroupeList(uint32_t page);
    /// Answers with `ShowDanceClubInfoEventArgs`, or a tip when there is no such club.
    void SendSearchDanceTroupe(uint32_t danceTroupeId, SearchClubType type);
    void SendApplyDanceTroupe(const DanceTroupeListInfoPtr& info);
    void SendGetSelfApplyList();
    void SendCancelApply(const DanceTroupeListInfoPtr& info);
    void SendQuickJoin();
    void SendInviteJoin(uint32_t roleId);
    void SendInviteJoinResponse(uint32_t inviterRoleID, uint32_t danceTroupeID);
    void SendRename(const std::string& name);
    /// Has no reply; the club's record says so at once.
    void SendChangedImage(bool isCustom);
    void SendChangeAnnouncement(const std::string& strAnno);
    void SendAddPost(const DanceTroupePost& post);
    void SendChangePost(const DanceTroupePost& post);
    void SendDeletePost(uint32_t postId);
    void SendAssignPost(uint32_t roleId, uint32_t postId);
    void SendChangeLeader(uint32_t newLeader);
    void SendDanceTroupeMail(const std::string& mailTitle, const std::string& mailContent,
                             const std::vector<uint32_t>& listPostId);
    void SendDismissDanceTroupe();
    void SendKickedMember(uint32_t kickedRole);
    void SendQuitDanceTroupe();
    void SendGetApplyList();
    void SendGetApplySetting();
    void SendChangeApplySetting(uint16_t applyLevel);
    void SendReplyApply(bool isAllow, uint32_t roleID);
    void SendBatchReplyApply(bool isAllow);
    /// Within five seconds of the last request the kept record is shown again and nothing is sent.
    void SendGetRecord();
    void SendBuildFacility(EDanceTroupeFacilityType type, uint8_t level);
    void SendLuckDraw(EDanceTroupeDrawEggType type);
    void SendGetVoteList();
    void SendVote(uint32_t roleId);
    void SendCheckIn();

    // ---- Red dots

    void SetSiginRedPoint();
    void SetApplyListRedPoint();
    void RefAllDanceClubRp();

    // ---- The tool chests of the base (ClientDanceClubToolChests.cpp)

    /// The chests picked today against the day's limit of the player's VIP level.
    uint8_t PickToolChestCurrCount() const;
    int32_t PickToolChestMaxCount() const;
    bool CanPickToolChest() const;
    void SendPickToolChest(uint16_t point);
    /// Reads the chests' daily refresh periods; done first as the club registers its messages.
    void InitData();
    /// The server's time of day lies in a refresh period.
    bool CheckRefreshTimePoint() const;
    /// Seconds to the end of the period running, else to the next start in the table's order, else to the first
    /// period's start tomorrow; 0 without periods.
    int32_t GetRefreshTimeLeft() const;

private:
    void OnPickYachtToolChestRes(const Network::GameMsg_S2C_Yacht_PickToolChestRes& msg, uint16_t point);

    std::vector<YachtRefreshTimePoint> refreshTimePointList;

    void ApplyOperation(bool isApply, const DanceTroupeListInfoPtr& club);
    /// What survives leaving a club is the player's own: the daily counters and the club list.
    void ForgetClub();
    uint32_t BuildValueOfLevel(uint32_t level) const;

    void OnSyncDanceTroupeInfo(const Network::GameMsg_S2C_DanceTroupe_SyncInfo& msg);
    void OnSyncDanceTroupeRoleOperation(const Network::GameMsg_S2C_DanceTroupe_SyncRoleOperation& msg);
    void OnNotifyApplyRes(const Network::GameMsg_S2C_DanceTroupe_NotifyApply& msg);
    void OnNotifyCancelApplyRes(const Network::GameMsg_S2C_DanceTroupe_NotifyCancelApply& msg);
    void OnNotifyMemberIn(const Network::GameMsg_S2C_DanceTroupe_NotifyMemberIn& msg);
    void OnNotifyMemberOut(const Network::GameMsg_S2C_DanceTroupe_NotifyMemberOut& msg);
    void OnUpdateMemberInfo(const Network::GameMsg_S2C_DanceTroupe_UpdateMemberInfo& msg);
    void OnNotifyResetContribute(const Network::GameMsg_S2C_DanceTroupe_NotifyResetContribute& msg);
    void OnNotifyRename(const Network::GameMsg_S2C_DanceTroupe_NotifyRename& msg);
    void OnNotifyUpdateAnnouncement(const Network::GameMsg_S2C_DanceTroupe_NotifyUpdateAnnouncement& msg);
    void OnNotifyUpdatePost(const Network::GameMsg_S2C_DanceTroupe_NotifyUpdatePost& msg);
    void OnNotifyDeletePost(const Network::GameMsg_S2C_DanceTroupe_NotifyDeletePost& msg);
    void OnNotifyAssignPost(const Network::GameMsg_S2C_DanceTroupe_NotifyAssignPost& msg);
    void OnNotifyChangeLeader(const Network::GameMsg_S2C_DanceTroupe_NotifyChangeLeader& msg);
    void OnNotifyDismiss(const Network::GameMsg_S2C_DanceTroupe_NotifyDismiss& msg);
    void OnNotifyApplyInvalid(const Network::GameMsg_S2C_DanceTroupe_NotifyApplyInvalid& msg);
    void OnNotifyUpdateFacility(const Network::GameMsg_S2C_DanceTroupe_NotifyUpdateFacility& msg);
    void OnNotifyInviteJoin(const Network::GameMsg_S2C_DanceTroupe_NotifyInviteJoin& msg);
    void OnAcceptInvitation(uint32_t inviterRoleID, uint32_t danceTroupeID);

    void OnCreateDanceTroupeRes(const Network::GameMsg_S2C_DanceTroupe_CreateRes& msg);
    void OnGetDanceTroupeListRes(const Network::GameMsg_S2C_DanceTroupe_GetListRes& msg);
    void OnSearchDanceTroupeRes(const Network::GameMsg_S2C_DanceTroupe_SearchTroupeRes& msg, SearchClubType type);
    void OnApplyDanceTroupeRes(const Network::GameMsg_S2C_DanceTroupe_ApplyRes& msg,
                               const DanceTroupeListInfoPtr& club);
    void OnGetSelfApplyListRes(const Network::GameMsg_S2C_DanceTroupe_GetSelfApplyListRes& msg);
    void OnCancelApplyRes(const Network::GameMsg_S2C_DanceTroupe_CancelApplyRes& msg,
                          const DanceTroupeListInfoPtr& club);
    void QuickJoinRes(const Network::GameMsg_S2C_DanceTroupe_QuickJoinRes& msg);
    void InviteJoinRes(const Network::GameMsg_S2C_DanceTroupe_InviteJoinRes& msg);
    void InviteJoinResponseRes(const Network::GameMsg_S2C_DanceTroupe_InviteJoinResponseRes& msg);
    void OnRenameRes(const Network::GameMsg_S2C_DanceTroupe_RenameRes& msg);
    void OnChangeAnnouncementRes(const Network::GameMsg_S2C_DanceTroupe_ChangeAnnouncementRes& msg);
    void AddPostRes(const Network::GameMsg_S2C_DanceTroupe_AddPostRes& msg);
    void ChangePostRes(const Network::GameMsg_S2C_DanceTroupe_ChangePostRes& msg);
    void DeletePostRes(const Network::GameMsg_S2C_DanceTroupe_DeletePostRes& msg);
    void AssignPostRes(const Network::GameMsg_S2C_DanceTroupe_AssignPostRes& msg, uint32_t roleId, uint32_t postId);
    void ChangeLeaderRes(const Network::GameMsg_S2C_DanceTroupe_ChangeLeaderRes& msg);
    void SendTroupeMailRes(const Network::GameMsg_S2C_DanceTroupe_SendMailRes& msg);
    void DismissDanceTroupeRes(const Network::GameMsg_S2C_DanceTroupe_DismissRes& msg);
    void KickMemberRes(const Network::GameMsg_S2C_DanceTroupe_KickMemberRes& msg, const std::string& name);
    void QuitDanceTroupeRes(const Network::GameMsg_S2C_DanceTroupe_QuitRes& msg);
    void GetApplyListRes(const Network::GameMsg_S2C_DanceTroupe_GetApplyListRes& msg);
    void GetApplySettingRes(const Network::GameMsg_S2C_DanceTroupe_GetApplySettingRes& msg);
    void ChangeApplySettingRes(const Network::GameMsg_S2C_DanceTroupe_ChangeApplySettingRes& msg, uint16_t applyLevel);
    void ReplyApplyRes(const Network::GameMsg_S2C_DanceTroupe_ReplyApplyRes& msg);
    void BatchReplyApplyRes(const Network::GameMsg_S2C_DanceTroupe_BatchReplyApplyRes& msg);
    void GetRecordRes(const Network::GameMsg_S2C_DanceTroupe_GetRecordRes& msg);
    void BuildFacilityRes(const Network::GameMsg_S2C_DanceTroupe_BuildFacilityRes& msg, EDanceTroupeFacilityType type,
                          uint8_t level);
    void LuckDrawRes(const Network::GameMsg_S2C_DanceTroupe_DrawEggRes& msg);
    void GetVoteListRes(const Network::GameMsg_S2C_DanceTroupe_GetVoteListRes& msg);
    void VoteRes(const Network::GameMsg_S2C_DanceTroupe_VoteRes& msg, uint32_t roleId);
    void CheckInRes(const Network::GameMsg_S2C_DanceTroupe_CheckInRes& msg);

    std::vector<DanceTroupeListInfoPtr> currPageDanceClubList;
    std::vector<DanceTroupeListInfoPtr> selfApplyList;
    uint8_t baseBuildCount = 0;
    uint8_t petBuildCount = 0;
    uint8_t luckDrawCount = 0;

    std::vector<DanceTroupeApplyInfoPtr> danceClubApplyInfoList;
    std::vector<DanceTroupeRecordPtr> currRecordList;
    /// The application's clock, in seconds, when the record was last asked for; none for never.
    std::optional<double> getRecordTime;
    OrderedMap<uint32_t, DanceTroupeMemberVotePtr> currVoteDic;
    std::vector<DanceTroupeMemberVotePtr> currVoteList;
    uint32_t currVoteRoleId = 0;

    FIELDS(DanceClubInfo, CanSigin, CacheVillaExp, CacheLevel, toolChestCount, AllDanceClubPost,
           CurrSelectDancePostInfo, MaxApplyCount, DanceClubListPerPageCount, DanceClubTotalCount,
           DanceClubCurrApplyCount, DanceClubListCurrPage, currPageDanceClubList, selfApplyList, baseBuildCount,
           petBuildCount, luckDrawCount, danceClubApplyInfoList, currRecordList, currVoteList, currVoteRoleId)
};

}  // namespace Modules::Client
