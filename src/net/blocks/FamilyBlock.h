/// The family block: couples and kinfolk.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct FamilyMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_FAMILY> {
    Slot<struct GameMsg_S2C_SyncCPData> syncCpData;
    Slot<struct GameMsg_S2C_SyncLoveMessage> syncLoveMessage;
    Slot<struct GameMsg_S2C_SyncCoupleCDTime> syncCoupleCDTime;
    Slot<struct GameMsg_S2C_SendLoveMessageRes> sendLoveMessageRes;
    Slot<struct GameMsg_S2C_AnswerLoveMessageRes> answerLoveMessageRes;
    Slot<struct GameMsg_S2C_CPBreakUpRes> breakUpRes;
    Slot<struct GameMsg_S2C_NotifyCPBreakUp> notifyCPBreakUp;
    Slot<struct GameMsg_S2C_GetCPDataRes> getCpDataRes;
    Slot<struct GameMsg_S2C_ChangeLoveDeclarationRes> changeLoveDeclarationRes;
    Slot<struct GameMsg_S2C_SyncLoveDeclaration> syncLoveDeclaration;
    Slot<struct GameMsg_S2C_Kinfolk_SyncMemberInfo> syncKinfolkMemberInfo;
    Slot<struct GameMsg_S2C_Kinfolk_SyncInviteList> syncKinfolkInviteList;
    Slot<struct GameMsg_S2C_Kinfolk_InviteRes> inviteKinfolkRes;
    Slot<struct GameMsg_S2C_Kinfolk_NotifyInvite> notifyKinfolkInvite;
    Slot<struct GameMsg_S2C_Kinfolk_ReplyInviteRes> replyKinfolkInviteRes;
    Slot<struct GameMsg_S2C_Kinfolk_NotifyMemberIn> notifyKinfolkMemberIn;
    Slot<struct GameMsg_S2C_Kinfolk_BatchRefuseInviteRes> batchRefuseKinfolkInviteRes;
    Slot<struct GameMsg_S2C_Kinfolk_SendGiftRes> sendKinfolkGiftRes;
    Slot<struct GameMsg_S2C_Kinfolk_NotifyUpdateIntimacy> notifyKinfolkUpdateIntimacy;
    Slot<struct GameMsg_S2C_Kinfolk_DeleteMemberRes> deleteKinfolkMemberRes;
    Slot<struct GameMsg_S2C_Kinfolk_NotifyDeleteMember> notifyKinfolkDeleteMember;
    Slot<struct GameMsg_S2C_Kinfolk_LookMemberRes> lookKinfolkMemberRes;
    Slot<struct GameMsg_S2C_Kinfolk_DisplaySettingRes> displayKinfolkSettingRes;
};

class FamilyOperations {
    using Slots = FamilyMsgProcesser;

public:
    Request<struct GameMsg_C2S_SendLoveMessage, &Slots::sendLoveMessageRes> SendMsgSendLoveMessage;
    Request<struct GameMsg_C2S_AnswerLoveMessage, &Slots::answerLoveMessageRes> SendMsgAnswerLoveMessage;
    Request<struct GameMsg_C2S_CPBreakUp, &Slots::breakUpRes> SendMsgCPBreakUp;
    Request<struct GameMsg_C2S_GetCPData, &Slots::getCpDataRes> SendMsgGetCPData;
    Request<struct GameMsg_C2S_ChangeLoveDeclaration, &Slots::changeLoveDeclarationRes> SendMsgChangeLoveDeclaration;
    Request<struct GameMsg_C2S_Kinfolk_Invite, &Slots::inviteKinfolkRes> SendMsgInviteKinfolk;
    Request<struct GameMsg_C2S_Kinfolk_ReplyInvite, &Slots::replyKinfolkInviteRes> SendMsgReplyKinfolkInvite;
    Request<struct GameMsg_C2S_Kinfolk_BatchRefuseInvite, &Slots::batchRefuseKinfolkInviteRes>
        SendMsgBatchRefuseKinfolkInvite;
    Request<struct GameMsg_C2S_Kinfolk_SendGift, &Slots::sendKinfolkGiftRes> SendMsgSendKinfolkGift;
    Request<struct GameMsg_C2S_Kinfolk_DeleteMember, &Slots::deleteKinfolkMemberRes> SendMsgDeleteKinfolkMember;
    Request<struct GameMsg_C2S_Kinfolk_LookMember, &Slots::lookKinfolkMemberRes> SendMsgLookKinfolkMember;
    Request<struct GameMsg_C2S_Kinfolk_DisplaySetting, &Slots::displayKinfolkSettingRes> SendMsgDisplayKinfolkSetting;

    Push<&Slots::syncCpData> RegPushMsgSyncCPData;
    Push<&Slots::syncLoveMessage> RegPushMsgSyncLoveMessage;
    Push<&Slots::syncCoupleCDTime> RegPushMsgSyncCoupleCDTime;
    Push<&Slots::notifyCPBreakUp> RegPushMsgNotifyCPBreakUp;
    Push<&Slots::syncLoveDeclaration> RegPushMsgSyncLoveDeclaration;
    Push<&Slots::syncKinfolkMemberInfo> RegPushMsgSyncKinfolkMemberInfo;
    Push<&Slots::syncKinfolkInviteList> RegPushMsgSyncKinfolkInviteList;
    Push<&Slots::notifyKinfolkInvite> RegPushMsgNotifyKinfolkInvite;
    Push<&Slots::notifyKinfolkMemberIn> RegPushMsgNotifyKinfolkMemberIn;
    Push<&Slots::notifyKinfolkUpdateIntimacy> RegPushMsgNotifyUpdateKinfolkIntimacy;
    Push<&Slots::notifyKinfolkDeleteMember> RegPushMsgNotifyDeleteKinfolkMember;
};

}  // namespace Modules::Network
