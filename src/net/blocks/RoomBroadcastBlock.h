/// The room broadcast block: what the server tells everybody in a room.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct RoomBroadcastProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ROOMBROADCAST> {
    Slot<struct GameMsg_S2C_UpdateRoomRoleName> updateRoomRoleName;
    Slot<struct GameMsg_S2C_UpdateRoomRoleLevel> updateRoomRoleLevel;
    Slot<struct GameMsg_S2C_UpdateRoomEquipedItems> updateRoomEquipedItems;
    Slot<struct GameMsg_S2C_UpdateRoomVIPInfo> updateRoomVIPInfo;
    Slot<struct GameMsg_S2C_UpdatFaceRemapintInfo> updatFaceRemapintInfo;
    Slot<struct GameMsg_S2C_UpdateDanceTroupeName> updateDanceTroupeName;
    Slot<struct GameMsg_S2C_SyncToolChestRefreshPoint> syncToolChestRefreshPoint;
    Slot<struct GameMsg_S2C_NotifyRemoveToolChestPoint> notifyRemoveToolChestPoint;
    Slot<struct GameMsg_S2C_ChangeEquipedTitle> notifyChangeEquipedTitle;
    Slot<struct GameMsg_S2C_ChangeCPInfo> notifyChangeCPInfo;
    Slot<struct GameMsg_S2C_SyncSpriteEggRefreshPoint> syncSpriteEggRefreshPoint;
    Slot<struct GameMsg_S2C_NotifyRemoveSpriteEggPoint> notifyRemoveSpriteEggPoint;
    Slot<struct GameMsg_S2C_SyncSpriteToolChestRefreshPoint> syncSpriteToolChestRefreshPoint;
    Slot<struct GameMsg_S2C_NotifyRemoveSpriteToolChestPoint> notifyRemoveSpriteToolChestPoint;
    Slot<struct GameMsg_S2C_UpdateCarriedSprite> updateCarriedSprite;
    Slot<struct GameMsg_S2C_UpdateSpriteState> updateSpriteState;
    Slot<struct GameMsg_S2C_UpdateKinfolkDisplay> updateKinfolkDisplay;
    Slot<struct GameMsg_S2C_UpdateFishingStatus> updateFishingStatus;
    Slot<struct GameMsg_S2C_UpdateShowLoveInfo> updateShowLoveInfo;
};

class RoomBroadcastOperations {
    using Slots = RoomBroadcastProcesser;

public:
    Push<&Slots::updateRoomRoleName> RegPushMsgSyncRoomRoleName;
    Push<&Slots::updateRoomRoleLevel> RegPushMsgSyncRoomRoleLevel;
    Push<&Slots::updateRoomEquipedItems> RegPushMsgSyncRoomEquipedItems;
    Push<&Slots::updateRoomVIPInfo> RegPushMsgSyncRoomVIPInfo;
    Push<&Slots::updatFaceRemapintInfo> RegPushMsgSyncFaceRepaintInfo;
    Push<&Slots::updateDanceTroupeName> RegPushMsgUpdateDanceTroupeName;
    Push<&Slots::syncToolChestRefreshPoint> RegPushMsgSyncToolChestRefreshPoint;
    Push<&Slots::notifyRemoveToolChestPoint> RegPushMsgNotifyRemoveToolChestPoint;
    Push<&Slots::notifyChangeEquipedTitle> RegPushMsgNotifyChangeEquipedTitle;
    Push<&Slots::notifyChangeCPInfo> RegPushMsgNotifyChangeCPInfo;
    Push<&Slots::syncSpriteEggRefreshPoint> RegPushMsgSyncSpriteEggRefreshPoint;
    Push<&Slots::notifyRemoveSpriteEggPoint> RegPushMsgNotifyRemoveSpriteEggPoint;
    Push<&Slots::syncSpriteToolChestRefreshPoint> RegPushMsgSyncSpriteToolChestRefreshPoint;
    Push<&Slots::notifyRemoveSpriteToolChestPoint> RegPushMsgNotifyRemoveSpriteToolChestPoint;
    Push<&Slots::updateCarriedSprite> RegPushMsgUpdateCarriedSprite;
    Push<&Slots::updateSpriteState> RegPushMsgUpdateSpriteState;
    Push<&Slots::updateKinfolkDisplay> RegPushMsgUpdateKinfolkDisplay;
    Push<&Slots::updateFishingStatus> RegPushMsgUpdateFishingStatus;
    Push<&Slots::updateShowLoveInfo> RegPushMsgUpdateShowLoveInfo;
};

}  // namespace Modules::Network
