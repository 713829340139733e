/// The dance club block: dance clubs, with their yachts and fishing.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct DanceClubMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_DANCETROUPE> {
    Slot<struct GameMsg_S2C_DanceTroupe_SyncInfo> syncDanceTroupeInfo;
    Slot<struct GameMsg_S2C_DanceTroupe_SyncRoleOperation> syncDanceTroupeRoleOperation;
    Slot<struct GameMsg_S2C_DanceTroupe_CreateRes> createDanceTroupeRes;
    Slot<struct GameMsg_S2C_DanceTroupe_GetListRes> getDanceTroupeListRes;
    Slot<struct GameMsg_S2C_DanceTroupe_SearchTroupeRes> searchTroupeRes;
    Slot<struct GameMsg_S2C_DanceTroupe_ApplyRes> applyDanceTroupeRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyApply> notifyapplyDanceTroupeRes;
    Slot<struct GameMsg_S2C_DanceTroupe_GetSelfApplyListRes> getSelfApplyListRes;
    Slot<struct GameMsg_S2C_DanceTroupe_CancelApplyRes> cancelDanceTroupeApplyRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyCancelApply> notifyCancelApply;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyMemberIn> notifyMemberIn;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyMemberOut> notifyMemberOut;
    Slot<struct GameMsg_S2C_DanceTroupe_UpdateMemberInfo> updateMemberInfo;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyResetContribute> notifyResetContribute;
    Slot<struct GameMsg_S2C_DanceTroupe_RenameRes> renameRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyRename> notifyRename;
    Slot<struct GameMsg_S2C_DanceTroupe_ChangeAnnouncementRes> changeAnnouncementRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyUpdateAnnouncement> notifyUpdateAnnouncement;
    Slot<struct GameMsg_S2C_DanceTroupe_AddPostRes> addPostRes;
    Slot<struct GameMsg_S2C_DanceTroupe_ChangePostRes> changePostRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyUpdatePost> notifyUpdatePost;
    Slot<struct GameMsg_S2C_DanceTroupe_DeletePostRes> deletePostRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyDeletePost> notifyDeletePost;
    Slot<struct GameMsg_S2C_DanceTroupe_AssignPostRes> assignPostRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyAssignPost> notifyAssignPost;
    Slot<struct GameMsg_S2C_DanceTroupe_ChangeLeaderRes> changeLeaderRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyChangeLeader> notifyChangeLeader;
    Slot<struct GameMsg_S2C_DanceTroupe_SendMailRes> sendMailRes;
    Slot<struct GameMsg_S2C_DanceTroupe_DismissRes> dismissDanceTroupeRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyDismiss> notifyDismissDanceTroupeRes;
    Slot<struct GameMsg_S2C_DanceTroupe_KickMemberRes> kickMemberRes;
    Slot<struct GameMsg_S2C_DanceTroupe_QuitRes> quitDanceTroupeRes;
    Slot<struct GameMsg_S2C_DanceTroupe_GetApplyListRes> getApplyListRes;
    Slot<struct GameMsg_S2C_DanceTroupe_GetApplySettingRes> getApplySettingRes;
    Slot<struct GameMsg_S2C_DanceTroupe_ChangeApplySettingRes> changeApplySettingRes;
    Slot<struct GameMsg_S2C_DanceTroupe_ReplyApplyRes> replyApplyRes;
    Slot<struct GameMsg_S2C_DanceTroupe_BatchReplyApplyRes> batchReplyApplyRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyApplyInvalid> notifyApplyInvalid;
    Slot<struct GameMsg_S2C_DanceTroupe_GetRecordRes> getRecordRes;
    Slot<struct GameMsg_S2C_DanceTroupe_BuildFacilityRes> buildFacilityRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyUpdateFacility> notifyUpdateFacility;
    Slot<struct GameMsg_S2C_DanceTroupe_DrawEggRes> drawEggRes;
    Slot<struct GameMsg_S2C_DanceTroupe_GetVoteListRes> getVoteListRes;
    Slot<struct GameMsg_S2C_DanceTroupe_VoteRes> voteRes;
    Slot<struct GameMsg_S2C_DanceTroupe_CheckInRes> checkInRes;
    Slot<struct GameMsg_S2C_DanceTroupe_QuickJoinRes> quickJoinRes;
    Slot<struct GameMsg_S2C_DanceTroupe_InviteJoinRes> inviteJoinRes;
    Slot<struct GameMsg_S2C_DanceTroupe_NotifyInviteJoin> notifyInviteJoin;
    Slot<struct GameMsg_S2C_DanceTroupe_InviteJoinResponseRes> inviteJoinResponseRes;
    Slot<struct GameMsg_S2C_Yacht_BuildRes> yachtBuildRes;
    Slot<struct GameMsg_S2C_Yacht_NotifyUpdateLevel> notifyUpdateYachtLevel;
    Slot<struct GameMsg_S2C_Yacht_PickToolChestRes> pickToolChestRes;
    Slot<struct GameMsg_S2C_Yacht_GetTravelInfoRes> getTravelInfoRes;
    Slot<struct GameMsg_S2C_Yacht_TravelRes> yachtTravelRes;
    Slot<struct GameMsg_S2C_Yacht_SendStageReward> yachtSendStageReward;
    Slot<struct GameMsg_S2C_Yacht_SyncTravelInfo> syncTravelInfo;
    Slot<struct GameMsg_S2C_Yacht_SupplyRes> yachtSupplyRes;
    Slot<struct GameMsg_S2C_Fishing_StartRes> fishingStartRes;
    Slot<struct GameMsg_S2C_Fishing_CancelRes> fishingCancelRes;
    Slot<struct GameMsg_S2C_Fishing_GetManualRewardRes> fishingGetRewardRes;
    Slot<struct GameMsg_S2C_Fishing_SyncAtuoReward> fishingSyncAutoReward;
};

class DanceClubOperations {
    using Slots = DanceClubMsgProcesser;

public:
    Request<struct GameMsg_C2S_DanceTroupe_Create, &Slots::createDanceTroupeRes> SendMsgCreateDanceTroupe;
    Request<struct GameMsg_C2S_DanceTroupe_GetList, &Slots::getDanceTroupeListRes> SendMsgGetDanceTroupeList;
    Request<struct GameMsg_C2S_DanceTroupe_SearchTroupe, &Slots::searchTroupeRes> SendMsgSearchDanceTroupe;
    Request<struct GameMsg_C2S_DanceTroupe_Apply, &Slots::applyDanceTroupeRes> SendMsgApplyDanceTroupe;
    Request<struct GameMsg_C2S_DanceTroupe_GetSelfApplyList, &Slots::getSelfApplyListRes> SendMsgGetSelfApplyList;
    Request<struct GameMsg_C2S_DanceTroupe_CancelApply, &Slots::cancelDanceTroupeApplyRes> SendMsgCancelApply;
    Request<struct GameMsg_C2S_DanceTroupe_Rename, &Slots::renameRes> SendMsgRename;
    Request<struct GameMsg_C2S_DanceTroupe_ChangedImage> SendMsgChangedImage;
    Request<struct GameMsg_C2S_DanceTroupe_ChangeAnnouncement, &Slots::changeAnnouncementRes> SendMsgChangeAnnouncement;
    Request<struct GameMsg_C2S_DanceTroupe_AddPost, &Slots::addPostRes> SendMsgAddPost;
    Request<struct GameMsg_C2S_DanceTroupe_ChangePost, &Slots::changePostRes> SendMsgChangePost;
    Request<struct GameMsg_C2S_DanceTroupe_DeletePost, &Slots::deletePostRes> SendMsgDeletePost;
    Request<struct GameMsg_C2S_DanceTroupe_AssignPost, &Slots::assignPostRes> SendMsgAssignPost;
    Request<struct GameMsg_C2S_DanceTroupe_ChangeLeader, &Slots::changeLeaderRes> SendMsgChangeLeader;
    Request<struct GameMsg_C2S_DanceTroupe_SendMail, &Slots::sendMailRes> SendMsgSendMail;
    Request<struct GameMsg_C2S_DanceTroupe_Dismiss, &Slots::dismissDanceTroupeRes> SendMsgDismissDanceTroupe;
    Request<struct GameMsg_C2S_DanceTroupe_KickMember, &Slots::kickMemberRes> SendMsgKickMember;
    Request<struct GameMsg_C2S_DanceTroupe_Quit, &Slots::quitDanceTroupeRes> SendMsgQuitDanceTroupe;
    Request<struct GameMsg_C2S_DanceTroupe_GetApplyList, &Slots::getApplyListRes> SendMsgGetApplyList;
    Request<struct GameMsg_C2S_DanceTroupe_GetApplySetting, &Slots::getApplySettingRes> SendMsgGetApplySetting;
    Request<struct GameMsg_C2S_DanceTroupe_ChangeApplySetting, &Slots::changeApplySettingRes> SendMsgChangeApplySetting;
    Request<struct GameMsg_C2S_DanceTroupe_ReplyApply, &Slots::replyApplyRes> SendMsgReplyApply;
    Request<struct GameMsg_C2S_DanceTroupe_BatchReplyApply, &Slots::batchReplyApplyRes> SendMsgBatchReplyApply;
    Request<struct GameMsg_C2S_DanceTroupe_GetRecord, &Slots::getRecordRes> SendMsgGetRecord;
    Request<struct GameMsg_C2S_DanceTroupe_BuildFacility, &Slots::buildFacilityRes> SendMsgBuildFacility;
    Request<struct GameMsg_C2S_DanceTroupe_DrawEgg, &Slots::drawEggRes> SendMsgDrawEgg;
    Request<struct GameMsg_C2S_DanceTroupe_GetVoteList, &Slots::getVoteListRes> SendMsgGetVoteList;
    Request<struct GameMsg_C2S_DanceTroupe_Vote, &Slots::voteRes> SendMsgVote;
    Request<struct GameMsg_C2S_DanceTroupe_CheckIn, &Slots::checkInRes> SendMsgCheckIn;
    Request<struct GameMsg_C2S_DanceTroupe_QuickJoin, &Slots::quickJoinRes> SendMsgQuickJoin;
    Request<struct GameMsg_C2S_DanceTroupe_InviteJoin, &Slots::inviteJoinRes> SendMsgInviteJoin;
    Request<struct GameMsg_C2S_DanceTroupe_InviteJoinResponse, &Slots::inviteJoinResponseRes> SendMsgInviteJoinResponse;
    Request<struct GameMsg_C2S_Yacht_Build, &Slots::yachtBuildRes> SendMsgYachtBuild;
    Request<struct GameMsg_C2S_Yacht_PickToolChest, &Slots::pickToolChestRes> SendMsgPickYachtToolChest;
    Request<struct GameMsg_C2S_Yacht_GetTravelInfo, &Slots::getTravelInfoRes> SendMsgGetTravelInfo;
    Request<struct GameMsg_C2S_Yacht_Travel, &Slots::yachtTravelRes> SendMsgYachtTravel;
    Request<struct GameMsg_C2S_Yacht_Supply, &Slots::yachtSupplyRes> SendMsgYachtSupply;
    Request<struct GameMsg_C2S_Fishing_Start, &Slots::fishingStartRes> SendMsgFishingStart;
    Request<struct GameMsg_C2S_Fishing_Cancel, &Slots::fishingCancelRes> SendMsgFishingCancel;
    Request<struct GameMsg_C2S_Fishing_GetManualReward, &Slots::fishingGetRewardRes> SendMsgFishingGetReward;

    Push<&Slots::syncDanceTroupeInfo> RegPushMsgDanceTroupeSyncInfo;
    Push<&Slots::syncDanceTroupeRoleOperation> RegPushMsgDanceTroupeSyncRoleOperation;
    Push<&Slots::notifyapplyDanceTroupeRes> RegPushMsgNotifyApply;
    Push<&Slots::notifyCancelApply> RegPushMsgNotifyCancelApply;
    Push<&Slots::notifyMemberIn> RegPushMsgNotifyMemberIn;
    Push<&Slots::notifyMemberOut> RegPushMsgNotifyMemberOut;
    Push<&Slots::updateMemberInfo> RegPushMsgUpdateMemberInfo;
    Push<&Slots::notifyResetContribute> RegPushMsgNotifyResetContribute;
    Push<&Slots::notifyRename> RegPushMsgNotifyRename;
    Push<&Slots::notifyUpdateAnnouncement> RegPushMsgNotifyUpdateAnnouncement;
    Push<&Slots::notifyUpdatePost> RegPushMsgNotifyUpdatePost;
    Push<&Slots::notifyDeletePost> RegPushMsgNotifyDeletePost;
    Push<&Slots::notifyAssignPost> RegPushMsgNotifyAssignPost;
    Push<&Slots::notifyChangeLeader> RegPushMsgNotifyChangeLeader;
    Push<&Slots::notifyDismissDanceTroupeRes> RegPushMsgNotifyDismiss;
    Push<&Slots::notifyApplyInvalid> RegPushMsgNotifyApplyInvalid;
    Push<&Slots::notifyUpdateFacility> RegPushMsgNotifyUpdateFacility;
    Push<&Slots::notifyInviteJoin> RegPushMsgNotifyInviteJoin;
    Push<&Slots::notifyUpdateYachtLevel> RegPushMsgNotifyUpdateYachtLevel;
    Push<&Slots::yachtSendStageReward> RegPushMsgSendStageReward;
    Push<&Slots::syncTravelInfo> RegPushMsgSyncTravelInfo;
    Push<&Slots::fishingSyncAutoReward> RegPushMsgSyncFishingAutoReward;
};

}  // namespace Modules::Network
