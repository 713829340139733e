/// What the room tells the windows. All are fired at once, after the room's data has changed. What it tells the
/// scenes as well is in scene/RoomSyncEvents.h.
#pragma once

#include "core/event/GameEventArgs.h"
#include "features/room/RoomMessages.h"
#include "features/room/YachtToolChestData.h"
#include "scene/RoomSyncEvents.h"

namespace Modules::Event {

// ---- Rooms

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

/// The server has ended the local player's fishing, as when the bait is used up.
struct OwnFishingEndedEventArgs : EventOf<OwnFishingEndedEventArgs> {};

/// Only for other players.
struct UpdatePlayerFishingStatusEventArgs : EventOf<UpdatePlayerFishingStatusEventArgs> {
    uint32_t RoleID = 0;
    uint16_t Point = 0;
    FIELDS(RoleID, Point)
};

// ---- Things in the scene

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

struct SyncPetCollectPointEventArgs : EventOf<SyncPetCollectPointEventArgs> {
    PickUpPoints NewPoints;
    FIELDS(NewPoints)
};

struct RemovePetCollectPointEventArgs : EventOf<RemovePetCollectPointEventArgs> {
    uint16_t Point = 0;
    FIELDS(Point)
};

}  // namespace Modules::Event
