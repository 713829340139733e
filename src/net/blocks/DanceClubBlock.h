/// The dance club block: dance clubs, with their yachts and fishing.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Gives the dance club block its processer and a class of callable members for sending requests
// and registering for pushes. A Request member ties one outgoing message type to the reply type
// expected for it, while a Push member ties one incoming type to its registration. The processer
// adds nothing to BlockProcesser beyond the block number, so it keeps the base RegMsgConstruct,
// unlike the one in ConnectBlock.h. The message types are only named here, which spares the files
// that include this header their definitions.
struct DanceClubMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_DANCETROUPE> {};

// Writing "struct Name" inside a template argument declares that name in Modules::Network, not
// inside this class, so a definition in that namespace is the same type. It also means that a
// mistyped name still compiles here, as a new incomplete type, and the mistake shows up only where
// the complete type is needed.
class DanceClubOperations {
public:
    // A member like this is called as if it were a function, with the message fields first and the
    // reply callback last; FriendBlock.h has such calls written out.
    Request<struct GameMsg_C2S_DanceTroupe_Create, struct GameMsg_S2C_DanceTroupe_CreateRes> SendMsgCreateDanceTroupe;
    Request<struct GameMsg_C2S_DanceTroupe_GetList, struct GameMsg_S2C_DanceTroupe_GetListRes>
        SendMsgGetDanceTroupeList;
    Request<struct GameMsg_C2S_DanceTroupe_SearchTroupe, struct GameMsg_S2C_DanceTroupe_SearchTroupeRes>
        SendMsgSearchDanceTroupe;
    Request<struct GameMsg_C2S_DanceTroupe_Apply, struct GameMsg_S2C_DanceTroupe_ApplyRes> SendMsgApplyDanceTroupe;
    Request<struct GameMsg_C2S_DanceTroupe_GetSelfApplyList, struct GameMsg_S2C_DanceTroupe_GetSelfApplyListRes>
        SendMsgGetSelfApplyList;
    Request<struct GameMsg_C2S_DanceTroupe_CancelApply, struct GameMsg_S2C_DanceTroupe_CancelApplyRes>
        SendMsgCancelApply;
    Request<struct GameMsg_C2S_DanceTroupe_Rename, struct GameMsg_S2C_DanceTroupe_RenameRes> SendMsgRename;
    // This is the one request in the class without a reply type, so no answer message is named
    // that could tell the caller how the change went.
    Request<struct GameMsg_C2S_DanceTroupe_ChangedImage> SendMsgChangedImage;
    Request<struct GameMsg_C2S_DanceTroupe_ChangeAnnouncement, struct GameMsg_S2C_DanceTroupe_ChangeAnnouncementRes>
        SendMsgChangeAnnouncement;
    Request<struct GameMsg_C2S_DanceTroupe_AddPost, struct GameMsg_S2C_DanceTroupe_AddPostRes> SendMsgAddPost;
    Request<struct GameMsg_C2S_DanceTroupe_ChangePost, struct GameMsg_S2C_DanceTroupe_ChangePostRes> SendMsgChangePost;
    Request<struct GameMsg_C2S_DanceTroupe_DeletePost, struct GameMsg_S2C_DanceTroupe_DeletePostRes> SendMsgDeletePost;
    Request<struct GameMsg_C2S_DanceTroupe_AssignPost, struct GameMsg_S2C_DanceTroupe_AssignPostRes> SendMsgAssignPost;
    Request<struct GameMsg_C2S_DanceTroupe_ChangeLeader, struct GameMsg_S2C_DanceTroupe_ChangeLeaderRes>
        SendMsgChangeLeader;
    Request<struct GameMsg_C2S_DanceTroupe_SendMail, struct GameMsg_S2C_DanceTroupe_SendMailRes> SendMsgSendMail;
    Request<struct GameMsg_C2S_DanceTroupe_Dismiss, struct GameMsg_S2C_DanceTroupe_DismissRes>
        SendMsgDismissDanceTroupe;
    Request<struct GameMsg_C2S_DanceTroupe_KickMember, struct GameMsg_S2C_DanceTroupe_KickMemberRes> SendMsgKickMember;
    Request<struct GameMsg_C2S_DanceTroupe_Quit, struct GameMsg_S2C_DanceTroupe_QuitRes> SendMsgQuitDanceTroupe;
    Request<struct GameMsg_C2S_DanceTroupe_GetApplyList, struct GameMsg_S2C_DanceTroupe_GetApplyListRes>
        SendMsgGetApplyList;
    Request<struct GameMsg_C2S_DanceTroupe_GetApplySetting, struct GameMsg_S2C_DanceTroupe_GetApplySettingRes>
        SendMsgGetApplySetting;
    Request<struct GameMsg_C2S_DanceTroupe_ChangeApplySetting, struct GameMsg_S2C_DanceTroupe_ChangeApplySettingRes>
        SendMsgChangeApplySetting;
    Request<struct GameMsg_C2S_DanceTroupe_ReplyApply, struct GameMsg_S2C_DanceTroupe_ReplyApplyRes> SendMsgReplyApply;
    // The batch form has its own request and reply types, so a callback written for the reply type
    // of SendMsgReplyApply does not fit here.
    Request<struct GameMsg_C2S_DanceTroupe_BatchReplyApply, struct GameMsg_S2C_DanceTroupe_BatchReplyApplyRes>
        SendMsgBatchReplyApply;
    Request<struct GameMsg_C2S_DanceTroupe_GetRecord, struct GameMsg_S2C_DanceTroupe_GetRecordRes> SendMsgGetRecord;
    Request<struct GameMsg_C2S_DanceTroupe_BuildFacility, struct GameMsg_S2C_DanceTroupe_BuildFacilityRes>
        SendMsgBuildFacility;
    Request<struct GameMsg_C2S_DanceTroupe_DrawEgg, struct GameMsg_S2C_DanceTroupe_DrawEggRes> SendMsgDrawEgg;
    Request<struct GameMsg_C2S_DanceTroupe_GetVoteList, struct GameMsg_S2C_DanceTroupe_GetVoteListRes>
        SendMsgGetVoteList;
    Request<struct GameMsg_C2S_DanceTroupe_Vote, struct GameMsg_S2C_DanceTroupe_VoteRes> SendMsgVote;
    Request<struct GameMsg_C2S_DanceTroupe_CheckIn, struct GameMsg_S2C_DanceTroupe_CheckInRes> SendMsgCheckIn;
    Request<struct GameMsg_C2S_DanceTroupe_QuickJoin, struct GameMsg_S2C_DanceTroupe_QuickJoinRes> SendMsgQuickJoin;
    Request<struct GameMsg_C2S_DanceTroupe_InviteJoin, struct GameMsg_S2C_DanceTroupe_InviteJoinRes> SendMsgInviteJoin;
    // Although the name says Response, this is an outgoing request with a reply of its own,
    // GameMsg_S2C_DanceTroupe_InviteJoinResponseRes. The invitation itself arrives as a push,
    // through RegPushMsgNotifyInviteJoin.
    Request<struct GameMsg_C2S_DanceTroupe_InviteJoinResponse, struct GameMsg_S2C_DanceTroupe_InviteJoinResponseRes>
        SendMsgInviteJoinResponse;
    // The yacht and fishing messages have no DanceTroupe in their type names but are still reached
    // through this class, so callers need no separate operations object for them.
    Request<struct GameMsg_C2S_Yacht_Build, struct GameMsg_S2C_Yacht_BuildRes> SendMsgYachtBuild;
    Request<struct GameMsg_C2S_Yacht_PickToolChest, struct GameMsg_S2C_Yacht_PickToolChestRes>
        SendMsgPickYachtToolChest;
    Request<struct GameMsg_C2S_Yacht_GetTravelInfo, struct GameMsg_S2C_Yacht_GetTravelInfoRes> SendMsgGetTravelInfo;
    Request<struct GameMsg_C2S_Yacht_Travel, struct GameMsg_S2C_Yacht_TravelRes> SendMsgYachtTravel;
    Request<struct GameMsg_C2S_Yacht_Supply, struct GameMsg_S2C_Yacht_SupplyRes> SendMsgYachtSupply;
    Request<struct GameMsg_C2S_Fishing_Start, struct GameMsg_S2C_Fishing_StartRes> SendMsgFishingStart;
    Request<struct GameMsg_C2S_Fishing_Cancel, struct GameMsg_S2C_Fishing_CancelRes> SendMsgFishingCancel;
    // This covers the manual reward only. The automatic one has no request here and comes as a
    // push, through RegPushMsgSyncFishingAutoReward.
    Request<struct GameMsg_C2S_Fishing_GetManualReward, struct GameMsg_S2C_Fishing_GetManualRewardRes>
        SendMsgFishingGetReward;

    // A Push names a single message type and is called with a handler, not with message fields,
    // because the client sends nothing to get it.
    Push<struct GameMsg_S2C_DanceTroupe_SyncInfo> RegPushMsgDanceTroupeSyncInfo;
    Push<struct GameMsg_S2C_DanceTroupe_SyncRoleOperation> RegPushMsgDanceTroupeSyncRoleOperation;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyApply> RegPushMsgNotifyApply;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyCancelApply> RegPushMsgNotifyCancelApply;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyMemberIn> RegPushMsgNotifyMemberIn;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyMemberOut> RegPushMsgNotifyMemberOut;
    Push<struct GameMsg_S2C_DanceTroupe_UpdateMemberInfo> RegPushMsgUpdateMemberInfo;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyResetContribute> RegPushMsgNotifyResetContribute;
    // Replies and pushes share no type in this block: a rename is answered with
    // GameMsg_S2C_DanceTroupe_RenameRes and announced with this message, so code that reacts to
    // both needs two handlers. RoomBlock.h differs, as some types there serve in both roles.
    Push<struct GameMsg_S2C_DanceTroupe_NotifyRename> RegPushMsgNotifyRename;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyUpdateAnnouncement> RegPushMsgNotifyUpdateAnnouncement;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyUpdatePost> RegPushMsgNotifyUpdatePost;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyDeletePost> RegPushMsgNotifyDeletePost;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyAssignPost> RegPushMsgNotifyAssignPost;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyChangeLeader> RegPushMsgNotifyChangeLeader;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyDismiss> RegPushMsgNotifyDismiss;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyApplyInvalid> RegPushMsgNotifyApplyInvalid;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyUpdateFacility> RegPushMsgNotifyUpdateFacility;
    Push<struct GameMsg_S2C_DanceTroupe_NotifyInviteJoin> RegPushMsgNotifyInviteJoin;
    Push<struct GameMsg_S2C_Yacht_NotifyUpdateLevel> RegPushMsgNotifyUpdateYachtLevel;
    Push<struct GameMsg_S2C_Yacht_SendStageReward> RegPushMsgSendStageReward;
    Push<struct GameMsg_S2C_Yacht_SyncTravelInfo> RegPushMsgSyncTravelInfo;
    // The message type is spelled with Atuo and the member with Auto. The type's spelling has to
    // agree with its definition, so changing it here alone would name a different type.
    Push<struct GameMsg_S2C_Fishing_SyncAtuoReward> RegPushMsgSyncFishingAutoReward;
};

}  // namespace Modules::Network
