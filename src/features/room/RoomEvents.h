/// What the room tells the scene and the windows. All are fired at once, after the room's data has changed.
#pragma once

#include "core/event/GameEventArgs.h"
#include "features/room/RoomMessages.h"
#include "features/yacht/YachtToolChestData.h"

namespace Modules::Event {

// ---- Rooms

/// The player is in another room.
struct CreateRoomSucEventArgs : EventOf<CreateRoomSucEventArgs> {};

/// The page's rooms are in `ClientRoom::m_RoomBriefInfoList`.
struct GetRoomListResEventArgs : EventOf<GetRoomListResEventArgs> {
    uint16_t CurPage = 0;
    uint32_t TotalCount = 0;
    FIELDS(CurPage, TotalCount)
};

struct GetRoomUsageListResEventArgs : EventOf<GetRoomUsageListResEventArgs> {
    Network::GameMsg_S2C_GetRoomUsageListRes Msg;
    FIELDS(Msg)
};

struct ChangeRoomHostResEventArgs : EventOf<ChangeRoomHostResEventArgs> {};

struct ChangeRoomInfoResEventArgs : EventOf<ChangeRoomInfoResEventArgs> {};

struct ChangeRoomPosStateEventArgs : EventOf<ChangeRoomPosStateEventArgs> {
    int16_t Pos = 0;
    /// Open.
    bool State = false;
    FIELDS(Pos, State)
};

struct ChangeRoomRoleStateResEventArgs : EventOf<ChangeRoomRoleStateResEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

struct GetInvitePlayerListEventArgs : EventOf<GetInvitePlayerListEventArgs> {
    std::vector<InviteeInfo> PlayerList;
    FIELDS(PlayerList)
};

// ---- Players in the scene

/// A player entered or left the room, or a party room's stage.
struct ScenePlayerChangeEventArgs : EventOf<ScenePlayerChangeEventArgs> {
    uint32_t RoleID = 0;
    bool IsEnter = false;
    FIELDS(RoleID, IsEnter)
};

/// The local player has another position in a party room.
struct PartyRoomChangeSelfModelStateEventArgs : EventOf<PartyRoomChangeSelfModelStateEventArgs> {};

struct SyncPlayerMoveEventArgs : EventOf<SyncPlayerMoveEventArgs> {
    static Pooled<SyncPlayerMoveEventArgs> Create(const PlayerPositions& moves) {
        Pooled<SyncPlayerMoveEventArgs> event = EventOf::Create();
        for (const auto& [roleID, position] : moves) {
            event->PlayersPos[roleID] = position.Point();
            event->PlayersAngle[roleID] = position.m_fAngle;
        }
        return event;
    }

    OrderedMap<uint32_t, Vec3> PlayersPos;
    OrderedMap<uint32_t, float> PlayersAngle;
    FIELDS(PlayersPos, PlayersAngle)
};

struct SyncExecuteActionEventArgs : EventOf<SyncExecuteActionEventArgs> {
    ExecuteActionInfo ActionInfo;
    FIELDS(ActionInfo)
};

struct SyncEndActionEventArgs : EventOf<SyncEndActionEventArgs> {
    ExecuteActionInfo ActionInfo;
    FIELDS(ActionInfo)
};

// ---- Changes to one player

/// The name, level, VIP level or club.
struct SyncRoomRoleInfoEventArgs : EventOf<SyncRoomRoleInfoEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

struct SyncRoomRoleEquipedEventArgs : EventOf<SyncRoomRoleEquipedEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

/// The lists are the pushed ones: an empty one has not changed.
struct SyncRoomFaceInfoEventArgs : EventOf<SyncRoomFaceInfoEventArgs> {
    uint32_t RoleID = 0;
    std::vector<uint16_t> ListModelItem;
    std::vector<uint8_t> ListFaceData;
    FIELDS(RoleID, ListModelItem, ListFaceData)
};

struct SyncChangeEquipedTitleEventArgs : EventOf<SyncChangeEquipedTitleEventArgs> {
    uint32_t RoleID = 0;
    uint16_t TitleID = 0;
    FIELDS(RoleID, TitleID)
};

struct SyncChangeCPInfoEventArgs : EventOf<SyncChangeCPInfoEventArgs> {
    uint32_t RoleId = 0;
    uint32_t CpRoleId = 0;
    FIELDS(RoleId, CpRoleId)
};

struct UpdateRoomKinfolkDisplayEventArgs : EventOf<UpdateRoomKinfolkDisplayEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

struct UpdateRoomPetCarriedEventArgs : EventOf<UpdateRoomPetCarriedEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

struct UpdateRoomPetNameEventArgs : EventOf<UpdateRoomPetNameEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

struct UpdateRoomPetSkillEventArgs : EventOf<UpdateRoomPetSkillEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

struct UpdateRoomPetStarEventArgs : EventOf<UpdateRoomPetStarEventArgs> {
    uint32_t RoleID = 0;
    FIELDS(RoleID)
};

/// Only for other players.
struct UpdatePlayerFishingStatusEventArgs : EventOf<UpdatePlayerFishingStatusEventArgs> {
    uint32_t RoleID = 0;
    uint16_t Point = 0;
    FIELDS(RoleID, Point)
};

// ---- Things in the scene

struct UpdateShowLoveInfoEventArgs : EventOf<UpdateShowLoveInfoEventArgs> {
    ShowLoveInfo Info;
    FIELDS(Info)
};

struct RemoveShowLoveInfoEventArgs : EventOf<RemoveShowLoveInfoEventArgs> {
    ShowLoveInfo Info;
    FIELDS(Info)
};

struct SyncToolChestRefreshPointEventArgs : EventOf<SyncToolChestRefreshPointEventArgs> {
    /// Only the new ones.
    std::vector<uint16_t> PointList;
    FIELDS(PointList)
};

struct NotifyRemoveToolChestPointEventArgs : EventOf<NotifyRemoveToolChestPointEventArgs> {
    /// Null when no chest lay there.
    std::shared_ptr<YachtToolChestData> ToolChestData;
    FIELDS(ToolChestData)
};

struct SyncSceneEggEventArgs : EventOf<SyncSceneEggEventArgs> {
    PickUpPoints NewEggs;
    FIELDS(NewEggs)
};

struct RemoveEggPointEventArgs : EventOf<RemoveEggPointEventArgs> {
    uint16_t Point = 0;
    FIELDS(Point)
};

struct SyncPetCollectPointEventArgs : EventOf<SyncPetCollectPointEventArgs> {
    PickUpPoints NewPoints;
    FIELDS(NewPoints)
};

struct RemovePetCollectPointEventArgs : EventOf<RemovePetCollectPointEventArgs> {
    uint16_t Point = 0;
    FIELDS(Point)
};

}  // namespace Modules::Event
