/// The room that the player is in, and everything that they ask of it. Only the server's pushes change the room.
///
/// ClientRoom.cpp has lists, entering and leaving; ClientRoomSeats.cpp the host, seats and invitations;
/// ClientRoomActions.cpp moves and actions; ClientRoomBroadcasts.cpp the players' changes and the things in the scene.
#pragma once

#include <deque>

#include "commons/player/BlackListEvents.h"
#include "core/module/IClientSystem.h"
#include "features/room/ClientRoomData.h"
#include "features/room/RoomBroadcastMessages.h"
#include "features/room/RoomEvents.h"
#include "types/SceneType.h"
#include "types/SystemType.h"

namespace Modules::Client {

using namespace Network;

class ClientRoom final : public IClientSystem {
    REFLECTED(ClientRoom, IClientSystem)

    NAMED_MEMBER_ENUM(InviteType, int32_t, None, Friend, FreePlayer);
    using ToolChestPtr = std::shared_ptr<YachtToolChestData>;

    void RegisterMessage() override;
    void RemoveMessage() override;
    void Clear() override;

    /// Replaced with every room, so do not keep it.
    ClientRoomData& CurrRoomData() const;
    static ERoomType ConvertType(SceneType type);
    bool IsInTargetRoom(SceneType type) const;

    // ---- Finding, entering and leaving. Whatever succeeds ends in `CreateRoomSucEventArgs`.

    void SendMsgGetRoomList(ERoomType type, bool isAll, int32_t extend, uint16_t page);
    void SendMsgGetRoomUsageList(uint16_t page);
    void SendMsgCreateRoom(ERoomType type, const CreateRoomInfo& info);
    void SendMsgEnterRoom(ERoomType type, uint32_t roomID, const std::string& password);
    /// Any room of the scene's kind. For the capital it asks first, and quits the room.
    void SendMsgEnterRoom(SceneType type);
    void SendMsgQuickEnterRoom(ERoomType type);
    /// To another instance of the city.
    void SendMsgSwitchRoom(uint32_t roomID);
    /// Offers to follow a player into their room.
    void SendMsgTraceRoom(uint32_t roleID);
    void SendMsgQuitRoom();

    // ---- The host, the seats and invitations

    /// Opens a closed seat and closes an open one.
    void SendMsgChangeRoomPosState(int16_t pos);
    void SendMsgChangeRoomPlayerPos(uint32_t roleID, int16_t pos);
    void SendMsgLeaveMicrophonePos(uint32_t roleID);
    /// These two ask first.
    void SendMsgChangeRoomHost(uint32_t roleID);
    void SendMsgKickPlayer(uint32_t roleID);
    void SendMsgChangeRoomInfo(const std::string& name, const std::string& password);
    void SendMsgChangeRoomRoleType(bool isDancer);
    void SendMsgChangeRoomRoleState(ERoomRoleState state);

    /// The list comes in `GetInvitePlayerListEventArgs`.
    void GetInvitePlayerList(InviteType type);
    void SendMsgGetInviteeList();
    void SendMsgInvitePlayer(ERoomInviteType type, const std::vector<uint32_t>& roleIDs);
    /// Seconds since the player was last invited; 999 for never.
    float GetInvitePlayerCDTime(uint32_t roleID) const;

    /// In a party room: the player hears nobody on their blacklist.
    void CheckAllPlayerBlackList();
    /// In a party room: stops or starts hearing that player's voice.
    void SetPlayerBlackListState(uint32_t roleID, bool isBlacklisted);

    // ---- Moves and actions

    void SendMsgPlayerMoveTo(Vec3 position, float angle);
    /// The target is a partner's role id, an interaction point's index, or 0.
    void SendMsgExecuteAction(uint32_t actionID, uint32_t targetID);
    /// Answers the oldest invitation to an action.
    void SendMsgActionInviteeResponse(bool accept);
    void SendMsgEndAction();
    void SendLaunchShowLove(uint32_t targetRoleID, uint8_t showID);

    // ---- What lies in the scene

    const OrderedMap<uint16_t, ToolChestPtr>& YachtRefreshPoint() const;
    /// Null for none.
    ToolChestPtr GetToolChestDataByPoint(uint16_t point) const;
    /// The first whose point is at most a metre away; null for none.
    ToolChestPtr GetToolChestDataByPos(Vec3 position) const;
    void RemoveAllToolChest();
    /// Gives the chests' name plates back.
    void ClearToolChestModelTop();
    const PickUpPoints& AllEggPoint() const;
    void SelfCatchEggRes(uint16_t point);
    const PickUpPoints& AllPetCollectPoint() const;
    void RemovePetCollectPoint(uint16_t point);
    /// Forgets the eggs and the collect points.
    void ClearEggData();

    /// The sum of those red dots, for a "more" button.
    static uint32_t GetExBtnRedPointByType(const std::vector<SystemType>& types);

    /// The rooms of the page that was listed last.
    std::vector<RoomBriefInfo> m_RoomBriefInfoList;
    uint8_t ShowLoveMaxCount = 0;

private:
    struct ActionInviteData {
        uint32_t inviteID = 0;
        uint32_t actionID = 0;
    };

    /// These log a push that names nobody in the room, and give null.
    ClientRoomData::PlayerPtr PushedPlayer(uint32_t roleID) const;
    ClientRoomData::PlayerPtr PushedSeat(int16_t pos) const;

    void OnGetRoomListRes(const GameMsg_S2C_GetRoomListRes& msg);
    void OnGetRoomUsageListRes(const GameMsg_S2C_GetRoomUsageListRes& msg);
    void OnEnterRoomFail(const GameMsg_S2C_EnterRoomFail& msg);
    void OnQuickEnterRoomFail(const GameMsg_S2C_QuickEnterRoomFail& msg);
    void OnTraceRoomRes(const GameMsg_S2C_TraceRoomRoleRes& msg);
    void OnQuitRoomFail(const GameMsg_S2C_QuitRoomFail& msg);
    void CreateRoomSucHandle(const GameMsg_S2C_CreateRoomSuc& msg);
    void NotifyQuitRoomSucHandle(const GameMsg_S2C_QuitRoomSuc& msg);
    void NotifyEnterPlayerHandle(const GameMsg_S2C_NotifyEnterPlayer& msg);
    void NotifyQuitePlayerHandle(const GameMsg_S2C_NotifyQuitePlayer& msg);

    void RegisterSeatMessages();
    /// A black-listed player in a party room is not heard, until forgiven.
    void OnBlackListed(const AddInBlackListResEventArgs& event);
    void OnForgiven(const RemoveBlackListResEventArgs& event);
    /// Asks with the player's name, and on OK gives the position that they have by then.
    void ConfirmForPlayer(uint32_t roleID, const std::string& question, Action<int16_t> confirmed);
    void OnChangeRoomInfoFail(const GameMsg_S2C_ChangeRoomInfoFail& msg);
    void OnChangeRoomRoleTypeFail(const GameMsg_S2C_ChangeRoomRoleTypeFail& msg);
    void OnChangeRoomRoleStateFail(const GameMsg_S2C_ChangeRoomRoleStateFail& msg);
    void OnGetInviteeListSuc(const GameMsg_S2C_GetInviteeListSuc& msg);
    void SyncChangeRoomPosState(const GameMsg_S2C_SyncChangeRoomPosState& msg);
    void OnSyncChangeRoomPlayerPos(const GameMsg_S2C_SyncChangePlayerPos& msg);
    void ChangeRoomHostSucHandle(const GameMsg_S2C_ChangeRoomHostSuc& msg);
    void NotifyChangeRoomInfoHandle(const GameMsg_S2C_ChangeRoomInfoSuc& msg);
    void ChangeRoomRoleTypeSucHandle(const GameMsg_S2C_ChangeRoomRoleTypeSuc& msg);
    void ChangeRoomRoleStateSucHandle(const GameMsg_S2C_ChangeRoomRoleStateSuc& msg);
    void NotifyInviteeHandle(const GameMsg_S2C_NotifyInvitee& msg);

    void RegisterActionMessages();
    void NotifyPlayerMoveToHandle(const GameMsg_S2C_NotifyPlayerMoveTo& msg);
    void MovePartnerWith(uint32_t actorID, const PlayerPosition& position);
    void NotifyExecuteAction(const GameMsg_S2C_NotifyExecuteAction& msg);
    void NotifyEndAction(const GameMsg_S2C_NotifyEndAction& msg);
    void NotifyActionInvitee(const GameMsg_S2C_NotifyActionInvitee& msg);
    void ShowActionInviteMsgBox();
    void ForgetActionInvites();
    void OnLaunchShowLoveRes(const GameMsg_S2C_LaunchShowLoveRes& msg);

    void RegisterBroadcasts();
    void OnSyncRoomRoleName(const GameMsg_S2C_UpdateRoomRoleName& msg);
    void OnSyncRoomRoleLevel(const GameMsg_S2C_UpdateRoomRoleLevel& msg);
    void OnSyncRoomEquipedItems(const GameMsg_S2C_UpdateRoomEquipedItems& msg);
    void OnSyncRoomVIPInfo(const GameMsg_S2C_UpdateRoomVIPInfo& msg);
    void OnSyncFaceRemapintInfo(const GameMsg_S2C_UpdatFaceRemapintInfo& msg);
    void OnUpdateDanceTroupeName(const GameMsg_S2C_UpdateDanceTroupeName& msg);
    void OnChangeEquipedTitle(const GameMsg_S2C_ChangeEquipedTitle& msg);
    void OnChangeCPInfo(const GameMsg_S2C_ChangeCPInfo& msg);
    void OnUpdateKinfolkDisplay(const GameMsg_S2C_UpdateKinfolkDisplay& msg);
    void OnUpdateCarriedPet(const GameMsg_S2C_UpdateCarriedSprite& msg);
    void OnUpdateRoomPetState(const GameMsg_S2C_UpdateSpriteState& msg);
    void OnUpdateFishingStatus(const GameMsg_S2C_UpdateFishingStatus& msg);
    void OnUpdateShowLoveInfo(const GameMsg_S2C_UpdateShowLoveInfo& msg);
    void OnSyncToolChestRefreshPoint(const GameMsg_S2C_SyncToolChestRefreshPoint& msg);
    void OnNotifyRemoveToolChestPoint(const GameMsg_S2C_NotifyRemoveToolChestPoint& msg);
    void OnPickYachtToolRes(const PickYachtToolChestResEventArgs& event);
    void OnRefreshPetEggPoint(const GameMsg_S2C_SyncSpriteEggRefreshPoint& msg);
    void OnRemovePetEggPoint(const GameMsg_S2C_NotifyRemoveSpriteEggPoint& msg);
    void RefreshPetCollectPoint(const GameMsg_S2C_SyncSpriteToolChestRefreshPoint& msg);
    void OnRemovePetCollectPoint(const GameMsg_S2C_NotifyRemoveSpriteToolChestPoint& msg);

    std::shared_ptr<ClientRoomData> currRoomData = std::make_shared<ClientRoomData>();
    /// When each player was last invited, in seconds since the start.
    std::unordered_map<uint32_t, double> invitePlayerTime;
    /// The first is the one that the box asks about.
    std::deque<ActionInviteData> inviteDataQueue;
    bool isShowInviterWnd = false;
    /// Only the box's buttons hold this, so it expires when the box is dismissed or replaced.
    std::weak_ptr<void> m_inviteBox;
    OrderedMap<uint16_t, ToolChestPtr> dicYachtRefreshPoint;
    PickUpPoints catchEggDic;
    PickUpPoints petCollectPointDic;
    FIELDS(m_RoomBriefInfoList, ShowLoveMaxCount, isShowInviterWnd)
};

}  // namespace Modules::Client
