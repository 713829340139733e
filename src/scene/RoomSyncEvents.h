/// What the room tells the scenes about the players and the things in it. All are fired at once, after the room's
/// data has changed.
#pragma once

#include "core/event/GameEventArgs.h"
#include "types/RoomTypes.h"
#include "types/ShowLoveInfo.h"

namespace Modules::Event {

/// The player is in another room.
struct CreateRoomSucEventArgs : EventOf<CreateRoomSucEventArgs> {};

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
    static Pooled<SyncPlayerMoveEventArgs> Create(const PlayerPositions& moves);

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

// ---- Things in the scene

struct UpdateShowLoveInfoEventArgs : EventOf<UpdateShowLoveInfoEventArgs> {
    ShowLoveInfo Info;
    FIELDS(Info)
};

struct RemoveShowLoveInfoEventArgs : EventOf<RemoveShowLoveInfoEventArgs> {
    ShowLoveInfo Info;
    FIELDS(Info)
};

struct SyncSceneEggEventArgs : EventOf<SyncSceneEggEventArgs> {
    PickUpPoints NewEggs;
    FIELDS(NewEggs)
};

struct RemoveEggPointEventArgs : EventOf<RemoveEggPointEventArgs> {
    uint16_t Point = 0;
    FIELDS(Point)
};

}  // namespace Modules::Event
