/// The requests, replies and pushes about rooms. Most requests have only a failure reply: their success is a push.
#pragma once

#include "features/room/RoomRecords.h"
#include "net/Message.h"

namespace Modules::Network {

// ---- Lists

struct GameMsg_C2S_GetRoomList : Message<GameMsg_C2S_GetRoomList, GameMsgType::MSG_C2S_GetRoomList> {
    // The empty braces give the enumerator whose value is 0, so a sender should set the type and
    // not rely on the default.
    ERoomType m_nRoomType{};
    /// Counted from 0.
    uint16_t m_nPage = 0;
    /// False asks only for rooms with a free seat, or for party rooms with rewards.
    bool m_bAll = false;
    int32_t m_nExtend = 0;
    FIELDS(m_nRoomType, m_nPage, m_bAll, m_nExtend)
};

struct GameMsg_S2C_GetRoomListRes : Message<GameMsg_S2C_GetRoomListRes, GameMsgType::MSG_S2C_GetRoomListRes> {
    uint16_t m_nCurPage = 0;
    /// The rooms on all pages.
    uint32_t m_nTotalCount = 0;
    // This page's rooms only, so its size is not the total: with 45 rooms in all, the list may
    // hold 10 while the count above says 45. The size of a page is not in the message.
    std::vector<RoomBriefInfo> m_RoomInfoList;
    FIELDS(m_nCurPage, m_nTotalCount, m_RoomInfoList)
};

struct GameMsg_C2S_GetRoomUsageList : Message<GameMsg_C2S_GetRoomUsageList, GameMsgType::MSG_C2S_GetRoomUsageList> {
    uint16_t m_nPage = 0;
    FIELDS(m_nPage)
};

struct GameMsg_S2C_GetRoomUsageListRes
    : Message<GameMsg_S2C_GetRoomUsageListRes, GameMsgType::MSG_S2C_GetRoomUsageListRes> {
    // Repeats the page, so that a window can tell which page it has received if the player has
    // turned further since asking.
    uint16_t m_nCurPage = 0;
    uint32_t m_nTotalCount = 0;
    std::vector<RoomUsageInfo> m_listInfo;
    FIELDS(m_nCurPage, m_nTotalCount, m_listInfo)
};

// ---- Entering and leaving

struct GameMsg_C2S_CreateRoom : Message<GameMsg_C2S_CreateRoom, GameMsgType::MSG_C2S_CreateRoom> {
    ERoomType m_nRoomType{};
    CreateRoomInfo m_info;
    FIELDS(m_nRoomType, m_info)
};

/// The only way into any room: it also answers entering, switching, quitting and logging in.
struct GameMsg_S2C_CreateRoomSuc : Message<GameMsg_S2C_CreateRoomSuc, GameMsgType::MSG_S2C_CreateRoomSuc> {
    // Carries the whole room, which is what ClientRoomData::Create starts from. Nothing in it says
    // which request it answers, so a receiver must not assume that the player asked to create a
    // room.
    RoomInfo m_info;
    FIELDS(m_info)
};

struct GameMsg_S2C_CreateRoomFail : Message<GameMsg_S2C_CreateRoomFail, GameMsgType::MSG_S2C_CreateRoomFail> {
    // The refusal replies share this member's name. TipRefusal and BoxRefusal are each bound to
    // several kinds of reply, so the name should stay the same in all of them.
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_EnterRoom : Message<GameMsg_C2S_EnterRoom, GameMsgType::MSG_C2S_EnterRoom> {
    ERoomType m_nRoomType{};
    uint32_t m_nRoomID = 0;
    std::string m_strPassword;
    FIELDS(m_nRoomType, m_nRoomID, m_strPassword)
};

struct GameMsg_S2C_EnterRoomFail : Message<GameMsg_S2C_EnterRoomFail, GameMsgType::MSG_S2C_EnterRoomFail> {
    uint32_t m_nMsgCode = 0;
    // Sets a wanted password apart from other refusals without a look at the code, so that the
    // player can be asked for one and the request sent again.
    bool m_bNeedPassword = false;
    FIELDS(m_nMsgCode, m_bNeedPassword)
};

struct GameMsg_S2C_NotifyEnterPlayer : Message<GameMsg_S2C_NotifyEnterPlayer, GameMsgType::MSG_S2C_NotifyEnterPlayer> {
    // The complete record, as ClientRoomData::EnterPlayer takes it. Since that replaces a player
    // who is here already, a repeated push does not double anybody.
    RoomPlayerInfo m_playerInfo;
    FIELDS(m_playerInfo)
};

struct GameMsg_C2S_QuickEnterRoom : Message<GameMsg_C2S_QuickEnterRoom, GameMsgType::MSG_C2S_QuickEnterRoom> {
    // Names no room: the choice among those of this type is the server's.
    ERoomType m_nRoomType{};
    FIELDS(m_nRoomType)
};

struct GameMsg_S2C_QuickEnterRoomFail
    : Message<GameMsg_S2C_QuickEnterRoomFail, GameMsgType::MSG_S2C_QuickEnterRoomFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_SwitchRoom : Message<GameMsg_C2S_SwitchRoom, GameMsgType::MSG_C2S_SwitchRoom> {
    // Neither type nor password goes along, unlike in GameMsg_C2S_EnterRoom.
    uint32_t m_nRoomID = 0;
    FIELDS(m_nRoomID)
};

struct GameMsg_S2C_SwitchRoomFail : Message<GameMsg_S2C_SwitchRoomFail, GameMsgType::MSG_S2C_SwitchRoomFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_QuitRoom : Message<GameMsg_C2S_QuitRoom, GameMsgType::MSG_C2S_QuitRoom> {};

struct GameMsg_S2C_QuitRoomSuc : Message<GameMsg_S2C_QuitRoomSuc, GameMsgType::MSG_S2C_QuitRoomSuc> {
    // Says only how the player left. The room that comes next arrives as a
    // GameMsg_S2C_CreateRoomSuc.
    ERoomQuitType m_nQuitType{};
    FIELDS(m_nQuitType)
};

struct GameMsg_S2C_QuitRoomFail : Message<GameMsg_S2C_QuitRoomFail, GameMsgType::MSG_S2C_QuitRoomFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_KickPlayer : Message<GameMsg_C2S_KickPlayer, GameMsgType::MSG_C2S_KickPlayer> {
    // A seat and not a role id. It should be looked up as late as possible, as a seat that was
    // read earlier may by now belong to somebody else.
    int16_t m_nPos = 0;
    FIELDS(m_nPos)
};

struct GameMsg_S2C_KickPlayerFail : Message<GameMsg_S2C_KickPlayerFail, GameMsgType::MSG_S2C_KickPlayerFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// The host's state and position are those after the player has left.
struct GameMsg_S2C_NotifyQuitePlayer : Message<GameMsg_S2C_NotifyQuitePlayer, GameMsgType::MSG_S2C_NotifyQuitePlayer> {
    ERoomQuitType m_nQuitType{};
    // The seat of the player who leaves, while the host's position below belongs to another
    // player. If seat 2 leaves a room whose host sits in seat 0, this is 2 and the other is 0. No
    // role id is given, so the leaver must be found by seat.
    int16_t m_nPlayerPos = 0;
    ERoomRoleState m_nHostState{};
    int16_t m_nHostPos = 0;
    /// For the player who has just become host.
    std::string m_strPassword;
    FIELDS(m_nQuitType, m_nPlayerPos, m_nHostState, m_nHostPos, m_strPassword)
};

struct GameMsg_C2S_TraceRoomRole : Message<GameMsg_C2S_TraceRoomRole, GameMsgType::MSG_C2S_TraceRoomRole> {
    uint32_t m_nTargetID = 0;
    FIELDS(m_nTargetID)
};

struct GameMsg_S2C_TraceRoomRoleRes : Message<GameMsg_S2C_TraceRoomRoleRes, GameMsgType::MSG_S2C_TraceRoomRoleRes> {
    // One reply serves for success and failure, so the code has to be looked at before the room's
    // fields are used.
    uint32_t m_nMsgCode = 0;
    ERoomType m_nRoomType{};
    uint32_t m_nRoomID = 0;
    // A room is found by type, id and line together. GameMsg_C2S_EnterRoom has no field for the
    // line.
    int32_t m_nLine = 0;
    FIELDS(m_nMsgCode, m_nRoomType, m_nRoomID, m_nLine)
};

// ---- The room, its host and its seats

struct GameMsg_C2S_ChangeRoomInfo : Message<GameMsg_C2S_ChangeRoomInfo, GameMsgType::MSG_C2S_ChangeRoomInfo> {
    // Name and password always travel as a pair, with no mark for a value that stays, so a sender
    // who changes one must repeat the other.
    std::string m_strRoomName;
    std::string m_strRoomPwd;
    FIELDS(m_strRoomName, m_strRoomPwd)
};

struct GameMsg_S2C_ChangeRoomInfoSuc : Message<GameMsg_S2C_ChangeRoomInfoSuc, GameMsgType::MSG_S2C_ChangeRoomInfoSuc> {
    std::string m_strRoomName;
    std::string m_strRoomPwd;
    // Has no counterpart in the request, where only the text is sent.
    bool m_bHasPwd = false;
    FIELDS(m_strRoomName, m_strRoomPwd, m_bHasPwd)
};

struct GameMsg_S2C_ChangeRoomInfoFail
    : Message<GameMsg_S2C_ChangeRoomInfoFail, GameMsgType::MSG_S2C_ChangeRoomInfoFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ChangeRoomHost : Message<GameMsg_C2S_ChangeRoomHost, GameMsgType::MSG_C2S_ChangeRoomHost> {
    // Only the new host is named; the present one is the sender.
    int16_t m_nNewHostPos = 0;
    FIELDS(m_nNewHostPos)
};

struct GameMsg_S2C_ChangeRoomHostSuc : Message<GameMsg_S2C_ChangeRoomHostSuc, GameMsgType::MSG_S2C_ChangeRoomHostSuc> {
    // Both sides of the change in one push, so that the room is not left with two hosts or none
    // between messages. When the role passes from seat 0 to seat 3, the old position is 0 and the
    // new one 3, each with the state that its player has afterwards.
    int16_t m_nOldHostPos = 0;
    ERoomRoleState m_nOldHostState{};
    int16_t m_nNewHostPos = 0;
    ERoomRoleState m_nNewHostState{};
    std::string m_strPassword;
    FIELDS(m_nOldHostPos, m_nOldHostState, m_nNewHostPos, m_nNewHostState, m_strPassword)
};

struct GameMsg_S2C_ChangeRoomHostFail
    : Message<GameMsg_S2C_ChangeRoomHostFail, GameMsgType::MSG_S2C_ChangeRoomHostFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ChangeRoomPosState
    : Message<GameMsg_C2S_ChangeRoomPosState, GameMsgType::MSG_C2S_ChangeRoomPosState> {
    int16_t m_nPos = 0;
    // The state that is wanted, not a request to toggle: sending it twice asks for the same
    // result.
    bool m_bOpen = false;
    FIELDS(m_nPos, m_bOpen)
};

struct GameMsg_S2C_ChangeRoomPosStateRes
    : Message<GameMsg_S2C_ChangeRoomPosStateRes, GameMsgType::MSG_S2C_ChangeRoomPosStateRes> {
    // Answers the request with a code alone. Seat and state come in
    // GameMsg_S2C_SyncChangeRoomPosState, so nothing should be changed on the strength of this
    // reply.
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_SyncChangeRoomPosState
    : Message<GameMsg_S2C_SyncChangeRoomPosState, GameMsgType::MSG_S2C_SyncChangeRoomPosState> {
    int16_t m_nPos = 0;
    bool m_bOpen = false;
    FIELDS(m_nPos, m_bOpen)
};

struct GameMsg_C2S_ChangeRoomRoleType
    : Message<GameMsg_C2S_ChangeRoomRoleType, GameMsgType::MSG_C2S_ChangeRoomRoleType> {
    // Asks only for dancing or watching. Which seat goes with it is decided by the server and
    // comes back as the new position.
    bool m_bDancer = false;
    FIELDS(m_bDancer)
};

struct GameMsg_S2C_ChangeRoomRoleTypeSuc
    : Message<GameMsg_S2C_ChangeRoomRoleTypeSuc, GameMsgType::MSG_S2C_ChangeRoomRoleTypeSuc> {
    // Serves as the player's key, since there is no role id. A receiver must find the record by
    // this seat before storing the new one.
    int16_t m_nOldPos = 0;
    int16_t m_nNewPos = 0;
    ERoomRoleType m_nRoomRoleType{};
    FIELDS(m_nOldPos, m_nNewPos, m_nRoomRoleType)
};

struct GameMsg_S2C_ChangeRoomRoleTypeFail
    : Message<GameMsg_S2C_ChangeRoomRoleTypeFail, GameMsgType::MSG_S2C_ChangeRoomRoleTypeFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ChangeRoomRoleState
    : Message<GameMsg_C2S_ChangeRoomRoleState, GameMsgType::MSG_C2S_ChangeRoomRoleState> {
    ERoomRoleState m_nNewState{};
    FIELDS(m_nNewState)
};

struct GameMsg_S2C_ChangeRoomRoleStateSuc
    : Message<GameMsg_S2C_ChangeRoomRoleStateSuc, GameMsgType::MSG_S2C_ChangeRoomRoleStateSuc> {
    // The seat that the player has at the time of the push. After a change of role from seat 2 to
    // seat 6, the same player is named by 6, so these pushes have to be applied in the order in
    // which they arrive.
    int16_t m_nRolePos = 0;
    ERoomRoleState m_nNewState{};
    FIELDS(m_nRolePos, m_nNewState)
};

struct GameMsg_S2C_ChangeRoomRoleStateFail
    : Message<GameMsg_S2C_ChangeRoomRoleStateFail, GameMsgType::MSG_S2C_ChangeRoomRoleStateFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ChangePlayerPos : Message<GameMsg_C2S_ChangePlayerPos, GameMsgType::MSG_C2S_ChangePlayerPos> {
    // The player to be moved is named, so it need not be the sender.
    uint32_t m_nTargetRoleID = 0;
    // The destination, although the name sounds like the present seat. Leaving the microphone
    // sends Utility::PartyRoomMaxAvatarCount here.
    int16_t m_nNowPos = 0;
    FIELDS(m_nTargetRoleID, m_nNowPos)
};

struct GameMsg_S2C_ChangePlayerPosRes
    : Message<GameMsg_S2C_ChangePlayerPosRes, GameMsgType::MSG_S2C_ChangePlayerPosRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_SyncChangePlayerPos
    : Message<GameMsg_S2C_SyncChangePlayerPos, GameMsgType::MSG_S2C_SyncChangePlayerPos> {
    // By role id, so the player is found without knowing the seat that was left.
    uint32_t m_nRoleID = 0;
    int16_t m_nNowPos = 0;
    FIELDS(m_nRoleID, m_nNowPos)
};

// ---- Invitations

struct GameMsg_C2S_GetInviteeList : Message<GameMsg_C2S_GetInviteeList, GameMsgType::MSG_C2S_GetInviteeList> {};

struct GameMsg_S2C_GetInviteeListSuc : Message<GameMsg_S2C_GetInviteeListSuc, GameMsgType::MSG_S2C_GetInviteeListSuc> {
    // The same records that ClientRoom::GetInvitePlayerList builds from online friends, which lets
    // one event serve both lists.
    std::vector<InviteeInfo> m_listPlayers;
    FIELDS(m_listPlayers)
};

struct GameMsg_S2C_GetInviteeListFail
    : Message<GameMsg_S2C_GetInviteeListFail, GameMsgType::MSG_S2C_GetInviteeListFail> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_InvitePlayer : Message<GameMsg_C2S_InvitePlayer, GameMsgType::MSG_C2S_InvitePlayer> {
    ERoomInviteType mInviteType{};
    std::vector<uint32_t> mInviteList;
    FIELDS(mInviteType, mInviteList)
};

struct GameMsg_S2C_InvitePlayerRes : Message<GameMsg_S2C_InvitePlayerRes, GameMsgType::MSG_S2C_InvitePlayerRes> {
    // One code for the whole list: a refusal does not say which of the invited players caused it.
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_NotifyInvitee : Message<GameMsg_S2C_NotifyInvitee, GameMsgType::MSG_S2C_NotifyInvitee> {
    RoomInviterInfo m_info;
    FIELDS(m_info)
};

// ---- Moves and actions in the scene

struct GameMsg_C2S_PlayerMoveTo : Message<GameMsg_C2S_PlayerMoveTo, GameMsgType::MSG_C2S_PlayerMoveTo> {
    // The mover is not named, being the sender. The push below carries a collection instead, so
    // one message can move several players.
    PlayerPosition m_PlayerPosition;
    FIELDS(m_PlayerPosition)
};

struct GameMsg_S2C_NotifyPlayerMoveTo
    : Message<GameMsg_S2C_NotifyPlayerMoveTo, GameMsgType::MSG_S2C_NotifyPlayerMoveTo> {
    PlayerPositions m_mapPlayerPosition;
    FIELDS(m_mapPlayerPosition)
};

struct GameMsg_C2S_ExecuteAction : Message<GameMsg_C2S_ExecuteAction, GameMsgType::MSG_C2S_ExecuteAction> {
    uint32_t m_nActionID = 0;
    // Despite its name this can also be a point's index, as with the running actions in
    // ClientRoomData. Do not look it up as a player without allowing for that.
    uint32_t m_nTargetRoleID = 0;
    FIELDS(m_nActionID, m_nTargetRoleID)
};

struct GameMsg_S2C_ExecuteActionRes : Message<GameMsg_S2C_ExecuteActionRes, GameMsgType::MSG_S2C_ExecuteActionRes> {
    // Says only how the request fared. The action itself is described by
    // GameMsg_S2C_NotifyExecuteAction.
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_NotifyExecuteAction
    : Message<GameMsg_S2C_NotifyExecuteAction, GameMsgType::MSG_S2C_NotifyExecuteAction> {
    ExecuteActionInfo m_action;
    FIELDS(m_action)
};

struct GameMsg_S2C_NotifyActionInvitee
    : Message<GameMsg_S2C_NotifyActionInvitee, GameMsgType::MSG_S2C_NotifyActionInvitee> {
    // Action and inviter together identify the invitation. Both go back unchanged in
    // GameMsg_C2S_ActionInviteeResponse, so they must be kept until the player has answered.
    uint32_t m_nActionID = 0;
    uint32_t m_nInviter = 0;
    FIELDS(m_nActionID, m_nInviter)
};

struct GameMsg_C2S_ActionInviteeResponse
    : Message<GameMsg_C2S_ActionInviteeResponse, GameMsgType::MSG_C2S_ActionInviteeResponse> {
    uint32_t m_nActionID = 0;
    uint32_t m_nInviter = 0;
    // False unless set, so a response that is sent without a decision declines.
    bool m_bAccept = false;
    FIELDS(m_nActionID, m_nInviter, m_bAccept)
};

struct GameMsg_S2C_ActionInviteeResponseRes
    : Message<GameMsg_S2C_ActionInviteeResponseRes, GameMsgType::MSG_S2C_ActionInviteeResponseRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// Needs no action id: ClientRoomData::SetAcionInfo ends what an actor was doing before, so there
// is one action at a time to end.
struct GameMsg_C2S_EndAction : Message<GameMsg_C2S_EndAction, GameMsgType::MSG_C2S_EndAction> {};

struct GameMsg_S2C_NotifyEndAction : Message<GameMsg_S2C_NotifyEndAction, GameMsgType::MSG_S2C_NotifyEndAction> {
    // The full description, of the same type as in the starting push, so ClientRoomData::EndAction
    // can take it as it is.
    ExecuteActionInfo m_action;
    FIELDS(m_action)
};

struct GameMsg_C2S_LaunchShowLove : Message<GameMsg_C2S_LaunchShowLove, GameMsgType::MSG_C2S_LaunchShowLove> {
    // Sent by RoomView::SendLaunchShowLove together with an id of type uint8_t, which is widened
    // to fill the larger field below.
    uint32_t m_nTargetID = 0;
    /// Four bytes, although the ids end at 255.
    uint32_t m_nShowID = 0;
    FIELDS(m_nTargetID, m_nShowID)
};

struct GameMsg_S2C_LaunchShowLoveRes : Message<GameMsg_S2C_LaunchShowLoveRes, GameMsgType::MSG_S2C_LaunchShowLoveRes> {
    // No marker comes with this reply; a marker's data travels in GameMsg_S2C_UpdateShowLoveInfo.
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network
