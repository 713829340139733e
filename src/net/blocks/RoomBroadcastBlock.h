/// The room broadcast block: what the server tells everybody in a room.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Adds no members of its own: the template argument, fixed at compile time, is all that ties this
// processer to the room broadcast message type.
struct RoomBroadcastProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ROOMBROADCAST> {};

class RoomBroadcastOperations {
public:
    // Writing struct inside the template argument declares the message type in this namespace if
    // it is not known yet, so the header needs no message definitions. A misspelt name would
    // declare a new, incomplete type instead of being reported as unknown.
    Push<struct GameMsg_S2C_UpdateRoomRoleName> RegPushMsgSyncRoomRoleName;
    Push<struct GameMsg_S2C_UpdateRoomRoleLevel> RegPushMsgSyncRoomRoleLevel;
    Push<struct GameMsg_S2C_UpdateRoomEquipedItems> RegPushMsgSyncRoomEquipedItems;
    Push<struct GameMsg_S2C_UpdateRoomVIPInfo> RegPushMsgSyncRoomVIPInfo;
    // The message type is spelt differently from the member, and the spelling here has to match
    // the type's definition letter for letter.
    Push<struct GameMsg_S2C_UpdatFaceRemapintInfo> RegPushMsgSyncFaceRepaintInfo;
    Push<struct GameMsg_S2C_UpdateDanceTroupeName> RegPushMsgUpdateDanceTroupeName;
    Push<struct GameMsg_S2C_SyncToolChestRefreshPoint> RegPushMsgSyncToolChestRefreshPoint;
    Push<struct GameMsg_S2C_NotifyRemoveToolChestPoint> RegPushMsgNotifyRemoveToolChestPoint;
    Push<struct GameMsg_S2C_ChangeEquipedTitle> RegPushMsgNotifyChangeEquipedTitle;
    Push<struct GameMsg_S2C_ChangeCPInfo> RegPushMsgNotifyChangeCPInfo;
    Push<struct GameMsg_S2C_SyncSpriteEggRefreshPoint> RegPushMsgSyncSpriteEggRefreshPoint;
    Push<struct GameMsg_S2C_NotifyRemoveSpriteEggPoint> RegPushMsgNotifyRemoveSpriteEggPoint;
    // Sprite tool chests have a refresh and a remove message of their own, distinct types from the
    // plain tool chest pair above.
    Push<struct GameMsg_S2C_SyncSpriteToolChestRefreshPoint> RegPushMsgSyncSpriteToolChestRefreshPoint;
    Push<struct GameMsg_S2C_NotifyRemoveSpriteToolChestPoint> RegPushMsgNotifyRemoveSpriteToolChestPoint;
    Push<struct GameMsg_S2C_UpdateCarriedSprite> RegPushMsgUpdateCarriedSprite;
    Push<struct GameMsg_S2C_UpdateSpriteState> RegPushMsgUpdateSpriteState;
    Push<struct GameMsg_S2C_UpdateKinfolkDisplay> RegPushMsgUpdateKinfolkDisplay;
    Push<struct GameMsg_S2C_UpdateFishingStatus> RegPushMsgUpdateFishingStatus;
    Push<struct GameMsg_S2C_UpdateShowLoveInfo> RegPushMsgUpdateShowLoveInfo;
};

}  // namespace Modules::Network
