/// The room block: rooms and the dances in them.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Carries room management and the dances played in a room. Many requests here split their outcome,
// with a failure type as the plain reply and a success type inside AnsweredBy; those success types
// are also registered as pushes further down. One success message can therefore matter to the
// caller of a request and to a push handler alike. Nothing in the class enforces an order among
// the dance messages, so keeping them in sequence is up to the callers.
struct RoomMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ROOM> {};

class RoomOperations {
public:
    Request<struct GameMsg_C2S_GetRoomList, struct GameMsg_S2C_GetRoomListRes> SendGetRoomList;
    Request<struct GameMsg_C2S_GetRoomUsageList, struct GameMsg_S2C_GetRoomUsageListRes> SendGetRoomUsageList;
    // Failure comes as GameMsg_S2C_CreateRoomFail and success as GameMsg_S2C_CreateRoomSuc, the
    // type that RegPushMsgCreateRoomSuc registers for.
    Request<struct GameMsg_C2S_CreateRoom, struct GameMsg_S2C_CreateRoomFail, AnsweredBy<struct GameMsg_S2C_CreateRoomSuc>>
        SendCreateRoom;
    // Entering has its own failure type but shares the success type of creating a room, as do
    // quick entry and switching. A change to GameMsg_S2C_CreateRoomSuc thus touches four requests
    // and one push.
    Request<struct GameMsg_C2S_EnterRoom, struct GameMsg_S2C_EnterRoomFail, AnsweredBy<struct GameMsg_S2C_CreateRoomSuc>>
        SendEnterRoom;
    Request<struct GameMsg_C2S_QuickEnterRoom, struct GameMsg_S2C_QuickEnterRoomFail,
            AnsweredBy<struct GameMsg_S2C_CreateRoomSuc>>
        SendQuickEnterRoom;
    Request<struct GameMsg_C2S_SwitchRoom, struct GameMsg_S2C_SwitchRoomFail, AnsweredBy<struct GameMsg_S2C_CreateRoomSuc>>
        SendSwitchRoom;
    Request<struct GameMsg_C2S_QuitRoom, struct GameMsg_S2C_QuitRoomFail, AnsweredBy<struct GameMsg_S2C_QuitRoomSuc>>
        SendQuitRoom;
    // Only a failure type is named, with no AnsweredBy for success as in SendQuitRoom, so a
    // callback should not be written as if a success message were declared.
    Request<struct GameMsg_C2S_KickPlayer, struct GameMsg_S2C_KickPlayerFail> SendKickPlayer;
    Request<struct GameMsg_C2S_ChangeRoomInfo, struct GameMsg_S2C_ChangeRoomInfoFail,
            AnsweredBy<struct GameMsg_S2C_ChangeRoomInfoSuc>>
        SendChangeRoomInfo;
    Request<struct GameMsg_C2S_ChangeRoomHost, struct GameMsg_S2C_ChangeRoomHostFail,
            AnsweredBy<struct GameMsg_S2C_ChangeRoomHostSuc>>
        SendChangeRoomHost;
    // Unlike its neighbours this has a single Res type for the outcome, and the push for the same
    // change, GameMsg_S2C_SyncChangeRoomPosState, is a separate type.
    Request<struct GameMsg_C2S_ChangeRoomPosState, struct GameMsg_S2C_ChangeRoomPosStateRes> SendChangeRoomPosState;
    Request<struct GameMsg_C2S_ChangeDanceInfo, struct GameMsg_S2C_ChangeDanceInfoFail,
            AnsweredBy<struct GameMsg_S2C_ChangeDanceInfoSuc>>
        SendChangeDanceInfo;
    Request<struct GameMsg_C2S_ChangeRoomRoleType, struct GameMsg_S2C_ChangeRoomRoleTypeFail,
            AnsweredBy<struct GameMsg_S2C_ChangeRoomRoleTypeSuc>>
        SendChangeRoomRoleType;
    Request<struct GameMsg_C2S_ChangeRoomRoleState, struct GameMsg_S2C_ChangeRoomRoleStateFail,
            AnsweredBy<struct GameMsg_S2C_ChangeRoomRoleStateSuc>>
        SendChangeRoomRoleState;
    // Both outcomes are plain reply types here, success first and failure second, without
    // AnsweredBy. The success type has no Push in this class, so the list is delivered only as an
    // answer to this request.
    Request<struct GameMsg_C2S_GetInviteeList, struct GameMsg_S2C_GetInviteeListSuc,
            struct GameMsg_S2C_GetInviteeListFail>
        SendGetInviteeList;
    Request<struct GameMsg_C2S_InvitePlayer, struct GameMsg_S2C_InvitePlayerRes> SendInvitePlayer;
    Request<struct GameMsg_C2S_PlayerMoveTo> SendPlayerMoveTo;
    Request<struct GameMsg_C2S_ExecuteAction, struct GameMsg_S2C_ExecuteActionRes> SendMsgExecuteAction;
    // This is an outgoing answer to an action invitation, which arrives through
    // RegPushMsgNotifyActionInvitee, and it has a reply of its own.
    Request<struct GameMsg_C2S_ActionInviteeResponse, struct GameMsg_S2C_ActionInviteeResponseRes>
        SendMsgActionInviteeResponse;
    Request<struct GameMsg_C2S_EndAction> SendMsgEndAction;
    // Success is announced by GameMsg_S2C_Preparing, the message that RegPushMsgDancePreparing
    // also registers for, and a refusal comes as GameMsg_S2C_RequestToStartFail.
    Request<struct GameMsg_C2S_RequestToStart, struct GameMsg_S2C_RequestToStartFail, AnsweredBy<struct GameMsg_S2C_Preparing>>
        SendMsgRequestStartDance;
    // From here to SendMsgDanceQuitHalfway the requests name no reply type, so the progress of a
    // dance has to be followed through the pushes.
    Request<struct GameMsg_C2S_PreparingProgress> SendMsgDancePreparingProgress;
    Request<struct GameMsg_C2S_WaitToStart> SendMsgDanceWaitToStart;
    Request<struct GameMsg_C2S_SyncRoundScore> SendMsgDancingScore;
    Request<struct GameMsg_C2S_WaitToEnd> SendMsgDanceWaitToEnd;
    Request<struct GameMsg_C2S_QuitHalfway> SendMsgDanceQuitHalfway;
    Request<struct GameMsg_C2S_CollectMusic_Modify, struct GameMsg_S2C_CollectMusic_ModifyRes>
        SendMsgCollectMusicModify;
    Request<struct GameMsg_C2S_ChangePlayerPos, struct GameMsg_S2C_ChangePlayerPosRes> SendMsgChangePlayerPos;
    Request<struct GameMsg_C2S_TraceRoomRole, struct GameMsg_S2C_TraceRoomRoleRes> SendMsgTraceRoomRole;
    Request<struct GameMsg_C2S_LaunchShowLove, struct GameMsg_S2C_LaunchShowLoveRes> SendMsgLaunchShowLove;

    // Despite its name, this message does not by itself mean that a room was created: entering,
    // quick entry and switching name it as their success too.
    Push<struct GameMsg_S2C_CreateRoomSuc> RegPushMsgCreateRoomSuc;
    Push<struct GameMsg_S2C_NotifyEnterPlayer> RegPushMsgNotifyEnterPlayer;
    // Quitting is confirmed with this type, whereas RegPushMsgNotifyQuitePlayer uses another for a
    // player's departure.
    Push<struct GameMsg_S2C_QuitRoomSuc> RegPushMsgNotifyQuitRoomSuc;
    Push<struct GameMsg_S2C_NotifyQuitePlayer> RegPushMsgNotifyQuitePlayer;
    Push<struct GameMsg_S2C_ChangeRoomInfoSuc> RegPushMsgNotifyChangeRoomInfo;
    Push<struct GameMsg_S2C_ChangeRoomHostSuc> RegPushMsgNotifyChangeRoomHost;
    Push<struct GameMsg_S2C_SyncChangeRoomPosState> RegPushMsgSyncChangeRoomPosState;
    Push<struct GameMsg_S2C_ChangeDanceInfoSuc> RegPushMsgSyncDanceInfo;
    Push<struct GameMsg_S2C_ChangeRoomRoleTypeSuc> RegPushMsgSyncRoomRoleType;
    Push<struct GameMsg_S2C_ChangeRoomRoleStateSuc> RegPushMsgSyncRoomRoleState;
    Push<struct GameMsg_S2C_NotifyInvitee> RegPushMsgNotifyInvitee;
    Push<struct GameMsg_S2C_NotifyPlayerMoveTo> RegPushMsgNotifyPlayerMoveTo;
    Push<struct GameMsg_S2C_NotifyExecuteAction> RegPushMsgNotifyExecuteAction;
    Push<struct GameMsg_S2C_NotifyActionInvitee> RegPushMsgNotifyActionInvitee;
    Push<struct GameMsg_S2C_NotifyEndAction> RegPushMsgNotifyEndAction;
    Push<struct GameMsg_S2C_Preparing> RegPushMsgDancePreparing;
    Push<struct GameMsg_S2C_PreparingProgress> RegPushMsgDancePreparingProgress;
    Push<struct GameMsg_S2C_EnterDancingScene> RegPushMsgEnterDancingScene;
    Push<struct GameMsg_S2C_StartDancing> RegPushMsgStartDancing;
    // The outgoing and incoming scores are different types that differ only in C2S and S2C, so
    // take care over which one a handler accepts.
    Push<struct GameMsg_S2C_SyncRoundScore> RegPushMsgSyncDancingScore;
    Push<struct GameMsg_S2C_EndDancing> RegPushMsgSyncEndDancing;
    Push<struct GameMsg_S2C_QuitHalfway> RegPushMsgSyncQuitHalfway;
    Push<struct GameMsg_S2C_NotifyDancingKick> RegPushMsgSyncNotifyDancingKick;
    Push<struct GameMsg_S2C_DanceReward> RegPushMsgSyncDanceReward;
    Push<struct GameMsg_S2C_CollectMusic_Sync> RegPushMsgSyncCollectMusic;
    Push<struct GameMsg_S2C_SyncChangePlayerPos> RegPushMsgSyncChangePlayerPos;
};

}  // namespace Modules::Network
