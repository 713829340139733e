/// The family block: couples and kinfolk.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Offers the couple and kinfolk messages of the family block as callable members, beside the
// processer that binds the block number. Actions go out through Request members and come back to
// the caller's callback, while changes that the client did not ask for arrive through Push
// members. The two groups share the class but no message types.
struct FamilyMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_FAMILY> {};

class FamilyOperations {
public:
    Request<struct GameMsg_C2S_SendLoveMessage, struct GameMsg_S2C_SendLoveMessageRes> SendMsgSendLoveMessage;
    // Answers a declaration sent with SendMsgSendLoveMessage by another player. Incoming
    // declarations are delivered by RegPushMsgSyncLoveMessage, not by a reply to either request.
    Request<struct GameMsg_C2S_AnswerLoveMessage, struct GameMsg_S2C_AnswerLoveMessageRes> SendMsgAnswerLoveMessage;
    Request<struct GameMsg_C2S_CPBreakUp, struct GameMsg_S2C_CPBreakUpRes> SendMsgCPBreakUp;
    Request<struct GameMsg_C2S_GetCPData, struct GameMsg_S2C_GetCPDataRes> SendMsgGetCPData;
    Request<struct GameMsg_C2S_ChangeLoveDeclaration, struct GameMsg_S2C_ChangeLoveDeclarationRes>
        SendMsgChangeLoveDeclaration;
    Request<struct GameMsg_C2S_Kinfolk_Invite, struct GameMsg_S2C_Kinfolk_InviteRes> SendMsgInviteKinfolk;
    Request<struct GameMsg_C2S_Kinfolk_ReplyInvite, struct GameMsg_S2C_Kinfolk_ReplyInviteRes>
        SendMsgReplyKinfolkInvite;
    // The batch form only refuses. Accepting an invitation has no batch request here and goes
    // through SendMsgReplyKinfolkInvite.
    Request<struct GameMsg_C2S_Kinfolk_BatchRefuseInvite, struct GameMsg_S2C_Kinfolk_BatchRefuseInviteRes>
        SendMsgBatchRefuseKinfolkInvite;
    Request<struct GameMsg_C2S_Kinfolk_SendGift, struct GameMsg_S2C_Kinfolk_SendGiftRes> SendMsgSendKinfolkGift;
    Request<struct GameMsg_C2S_Kinfolk_DeleteMember, struct GameMsg_S2C_Kinfolk_DeleteMemberRes>
        SendMsgDeleteKinfolkMember;
    Request<struct GameMsg_C2S_Kinfolk_LookMember, struct GameMsg_S2C_Kinfolk_LookMemberRes> SendMsgLookKinfolkMember;
    Request<struct GameMsg_C2S_Kinfolk_DisplaySetting, struct GameMsg_S2C_Kinfolk_DisplaySettingRes>
        SendMsgDisplayKinfolkSetting;

    Push<struct GameMsg_S2C_SyncCPData> RegPushMsgSyncCPData;
    Push<struct GameMsg_S2C_SyncLoveMessage> RegPushMsgSyncLoveMessage;
    Push<struct GameMsg_S2C_SyncCoupleCDTime> RegPushMsgSyncCoupleCDTime;
    // A break-up has two message types: GameMsg_S2C_CPBreakUpRes as the reply to SendMsgCPBreakUp,
    // and this one as a push.
    Push<struct GameMsg_S2C_NotifyCPBreakUp> RegPushMsgNotifyCPBreakUp;
    Push<struct GameMsg_S2C_SyncLoveDeclaration> RegPushMsgSyncLoveDeclaration;
    Push<struct GameMsg_S2C_Kinfolk_SyncMemberInfo> RegPushMsgSyncKinfolkMemberInfo;
    // The invite list and a single new invitation are separate pushes; the latter uses
    // RegPushMsgNotifyKinfolkInvite.
    Push<struct GameMsg_S2C_Kinfolk_SyncInviteList> RegPushMsgSyncKinfolkInviteList;
    Push<struct GameMsg_S2C_Kinfolk_NotifyInvite> RegPushMsgNotifyKinfolkInvite;
    Push<struct GameMsg_S2C_Kinfolk_NotifyMemberIn> RegPushMsgNotifyKinfolkMemberIn;
    Push<struct GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy> RegPushMsgNotifyUpdateKinfolkIntimacy;
    Push<struct GameMsg_S2C_Kinfolk_NotifyDeleteMember> RegPushMsgNotifyDeleteKinfolkMember;
};

}  // namespace Modules::Network
