/// The room block: rooms and the dances in them.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct RoomMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ROOM> {
    Slot<struct GameMsg_S2C_GetRoomListRes> getRoomListRes;
    Slot<struct GameMsg_S2C_GetRoomUsageListRes> getRoomUsageListRes;
    Slot<struct GameMsg_S2C_CreateRoomSuc> createRoomSucRes;
    Slot<struct GameMsg_S2C_CreateRoomFail> createRoomFailRes;
    Slot<struct GameMsg_S2C_EnterRoomFail> enterRoomFailRes;
    Slot<struct GameMsg_S2C_NotifyEnterPlayer> notifyEnterPlayer;
    Slot<struct GameMsg_S2C_QuickEnterRoomFail> quickEnterRoomFailRes;
    Slot<struct GameMsg_S2C_SwitchRoomFail> switchRoomFailRes;
    Slot<struct GameMsg_S2C_QuitRoomSuc> quitRoomSucRes;
    Slot<struct GameMsg_S2C_QuitRoomFail> quitRoomFailRes;
    Slot<struct GameMsg_S2C_KickPlayerFail> kickPlayerFailRes;
    Slot<struct GameMsg_S2C_NotifyQuitePlayer> notifyQuitePlayer;
    Slot<struct GameMsg_S2C_ChangeRoomInfoSuc> changeRoomInfoSucRes;
    Slot<struct GameMsg_S2C_ChangeRoomInfoFail> changeRoomInfoFailRes;
    Slot<struct GameMsg_S2C_ChangeRoomHostSuc> changeRoomHostSucRes;
    Slot<struct GameMsg_S2C_ChangeRoomHostFail> changeRoomHostFailRes;
    Slot<struct GameMsg_S2C_ChangeRoomPosStateRes> changeRoomPosStateRes;
    Slot<struct GameMsg_S2C_SyncChangeRoomPosState> syncChangeRoomPosState;
    Slot<struct GameMsg_S2C_ChangeDanceInfoSuc> changeDanceInfoSucRes;
    Slot<struct GameMsg_S2C_ChangeDanceInfoFail> changeDanceInfoFailRes;
    Slot<struct GameMsg_S2C_ChangeRoomRoleTypeSuc> changeRoomRoleTypeSucRes;
    Slot<struct GameMsg_S2C_ChangeRoomRoleTypeFail> changeRoomRoleTypeFailRes;
    Slot<struct GameMsg_S2C_ChangeRoomRoleStateSuc> changeRoomRoleStateSucRes;
    Slot<struct GameMsg_S2C_ChangeRoomRoleStateFail> changeRoomRoleStateFailRes;
    Slot<struct GameMsg_S2C_GetInviteeListSuc> getInviteeListSucRes;
    Slot<struct GameMsg_S2C_GetInviteeListFail> getInviteeListFailRes;
    Slot<struct GameMsg_S2C_InvitePlayerRes> invitePlayerRes;
    Slot<struct GameMsg_S2C_NotifyInvitee> notifyInvitee;
    Slot<struct GameMsg_S2C_NotifyPlayerMoveTo> notifyPlayerMoveTo;
    Slot<struct GameMsg_S2C_RequestToStartFail> requestStartDanceFail;
    Slot<struct GameMsg_S2C_Preparing> syncDancePreparing;
    Slot<struct GameMsg_S2C_PreparingProgress> syncDancePreparingProgress;
    Slot<struct GameMsg_S2C_EnterDancingScene> syncEnterDancingScene;
    Slot<struct GameMsg_S2C_StartDancing> syncStartDancing;
    Slot<struct GameMsg_S2C_SyncRoundScore> syncRoundMark;
    Slot<struct GameMsg_S2C_EndDancing> syncEndDancing;
    Slot<struct GameMsg_S2C_DanceReward> syncDanceReward;
    Slot<struct GameMsg_S2C_QuitHalfway> syncDancQuitHalfway;
    Slot<struct GameMsg_S2C_NotifyDancingKick> syncDancingKick;
    Slot<struct GameMsg_S2C_CollectMusic_Sync> syncCollectMusic;
    Slot<struct GameMsg_S2C_CollectMusic_ModifyRes> collectMusicModifyRes;
    Slot<struct GameMsg_S2C_ExecuteActionRes> executeActionRes;
    Slot<struct GameMsg_S2C_NotifyExecuteAction> syncExecuteAction;
    Slot<struct GameMsg_S2C_NotifyActionInvitee> syncActionInvitee;
    Slot<struct GameMsg_S2C_ActionInviteeResponseRes> actionInviteeResponseRes;
    Slot<struct GameMsg_S2C_NotifyEndAction> syncEndAction;
    Slot<struct GameMsg_S2C_ChangePlayerPosRes> changePlayerPosRes;
    Slot<struct GameMsg_S2C_SyncChangePlayerPos> syncChangePlayerPos;
    Slot<struct GameMsg_S2C_TraceRoomRoleRes> onTraceRoomRoleRes;
    Slot<struct GameMsg_S2C_LaunchShowLoveRes> launchShowLoveRes;
};

class RoomOperations {
    using Slots = RoomMsgProcesser;

public:
    Request<struct GameMsg_C2S_GetRoomList, &Slots::getRoomListRes> SendGetRoomList;
    Request<struct GameMsg_C2S_GetRoomUsageList, &Slots::getRoomUsageListRes> SendGetRoomUsageList;
    Request<struct GameMsg_C2S_CreateRoom, &Slots::createRoomFailRes> SendCreateRoom;
    Request<struct GameMsg_C2S_EnterRoom, &Slots::enterRoomFailRes> SendEnterRoom;
    Request<struct GameMsg_C2S_QuickEnterRoom, &Slots::quickEnterRoomFailRes> SendQuickEnterRoom;
    Request<struct GameMsg_C2S_SwitchRoom, &Slots::switchRoomFailRes> SendSwitchRoom;
    Request<struct GameMsg_C2S_QuitRoom, &Slots::quitRoomFailRes> SendQuitRoom;
    Request<struct GameMsg_C2S_KickPlayer, &Slots::kickPlayerFailRes> SendKickPlayer;
    Request<struct GameMsg_C2S_ChangeRoomInfo, &Slots::changeRoomInfoFailRes> SendChangeRoomInfo;
    Request<struct GameMsg_C2S_ChangeRoomHost, &Slots::changeRoomHostFailRes> SendChangeRoomHost;
    Request<struct GameMsg_C2S_ChangeRoomPosState, &Slots::changeRoomPosStateRes> SendChangeRoomPosState;
    Request<struct GameMsg_C2S_ChangeDanceInfo, &Slots::changeDanceInfoFailRes> SendChangeDanceInfo;
    Request<struct GameMsg_C2S_ChangeRoomRoleType, &Slots::changeRoomRoleTypeFailRes> SendChangeRoomRoleType;
    Request<struct GameMsg_C2S_ChangeRoomRoleState, &Slots::changeRoomRoleStateFailRes> SendChangeRoomRoleState;
    Request<struct GameMsg_C2S_GetInviteeList, &Slots::getInviteeListSucRes, &Slots::getInviteeListFailRes>
        SendGetInviteeList;
    Request<struct GameMsg_C2S_InvitePlayer, &Slots::invitePlayerRes> SendInvitePlayer;
    Request<struct GameMsg_C2S_PlayerMoveTo> SendPlayerMoveTo;
    Request<struct GameMsg_C2S_ExecuteAction, &Slots::executeActionRes> SendMsgExecuteAction;
    Request<struct GameMsg_C2S_ActionInviteeResponse, &Slots::actionInviteeResponseRes> SendMsgActionInviteeResponse;
    Request<struct GameMsg_C2S_EndAction> SendMsgEndAction;
    Request<struct GameMsg_C2S_RequestToStart, &Slots::requestStartDanceFail> SendMsgRequestStartDance;
    Request<struct GameMsg_C2S_PreparingProgress> SendMsgDancePreparingProgress;
    Request<struct GameMsg_C2S_WaitToStart> SendMsgDanceWaitToStart;
    Request<struct GameMsg_C2S_SyncRoundScore> SendMsgDancingScore;
    Request<struct GameMsg_C2S_WaitToEnd> SendMsgDanceWaitToEnd;
    Request<struct GameMsg_C2S_QuitHalfway> SendMsgDanceQuitHalfway;
    Request<struct GameMsg_C2S_CollectMusic_Modify, &Slots::collectMusicModifyRes> SendMsgCollectMusicModify;
    Request<struct GameMsg_C2S_ChangePlayerPos, &Slots::changePlayerPosRes> SendMsgChangePlayerPos;
    Request<struct GameMsg_C2S_TraceRoomRole, &Slots::onTraceRoomRoleRes> SendMsgTraceRoomRole;
    Request<struct GameMsg_C2S_LaunchShowLove, &Slots::launchShowLoveRes> SendMsgLaunchShowLove;

    Push<&Slots::createRoomSucRes> RegPushMsgCreateRoomSuc;
    Push<&Slots::notifyEnterPlayer> RegPushMsgNotifyEnterPlayer;
    Push<&Slots::quitRoomSucRes> RegPushMsgNotifyQuitRoomSuc;
    Push<&Slots::notifyQuitePlayer> RegPushMsgNotifyQuitePlayer;
    Push<&Slots::changeRoomInfoSucRes> RegPushMsgNotifyChangeRoomInfo;
    Push<&Slots::changeRoomHostSucRes> RegPushMsgNotifyChangeRoomHost;
    Push<&Slots::syncChangeRoomPosState> RegPushMsgSyncChangeRoomPosState;
    Push<&Slots::changeDanceInfoSucRes> RegPushMsgSyncDanceInfo;
    Push<&Slots::changeRoomRoleTypeSucRes> RegPushMsgSyncRoomRoleType;
    Push<&Slots::changeRoomRoleStateSucRes> RegPushMsgSyncRoomRoleState;
    Push<&Slots::notifyInvitee> RegPushMsgNotifyInvitee;
    Push<&Slots::notifyPlayerMoveTo> RegPushMsgNotifyPlayerMoveTo;
    Push<&Slots::syncExecuteAction> RegPushMsgNotifyExecuteAction;
    Push<&Slots::syncActionInvitee> RegPushMsgNotifyActionInvitee;
    Push<&Slots::syncEndAction> RegPushMsgNotifyEndAction;
    Push<&Slots::syncDancePreparing> RegPushMsgDancePreparing;
    Push<&Slots::syncDancePreparingProgress> RegPushMsgDancePreparingProgress;
    Push<&Slots::syncEnterDancingScene> RegPushMsgEnterDancingScene;
    Push<&Slots::syncStartDancing> RegPushMsgStartDancing;
    Push<&Slots::syncRoundMark> RegPushMsgSyncDancingScore;
    Push<&Slots::syncEndDancing> RegPushMsgSyncEndDancing;
    Push<&Slots::syncDancQuitHalfway> RegPushMsgSyncQuitHalfway;
    Push<&Slots::syncDancingKick> RegPushMsgSyncNotifyDancingKick;
    Push<&Slots::syncDanceReward> RegPushMsgSyncDanceReward;
    Push<&Slots::syncCollectMusic> RegPushMsgSyncCollectMusic;
    Push<&Slots::syncChangePlayerPos> RegPushMsgSyncChangePlayerPos;
};

}  // namespace Modules::Network
