/// The item block: the bag, saved outfits and the magazine.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct ItemMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ITEM> {
    Slot<struct GameMsg_S2C_Item_Sync> itemSyncCallback;
    Slot<struct GameMsg_S2C_Item_UseRes> itemUseRes;
    Slot<struct GameMsg_S2C_Item_OpenGiftRes> itemOpenGiftRes;
    Slot<struct GameMsg_S2C_Item_Update> itemUpdateCallback;
    Slot<struct GameMsg_S2C_Item_SyncClothGroup> itemSyncClothGroupCallback;
    Slot<struct GameMsg_S2C_Item_NotifyUpdateClothGroup> itemNotifyUpdateClothGroup;
    Slot<struct GameMsg_S2C_Item_SelectClothGroupRes> itemSelectClothGroup;
    Slot<struct GameMsg_S2C_Item_UpdateClothGroupRes> itemUpdateClothGroupRes;
    Slot<struct GameMsg_S2C_Item_DecomposeRes> itemDecomposeRes;
    Slot<struct GameMsg_S2C_Item_GetExpiredListRes> itemGetExpiredListCallback;
    Slot<struct GameMsg_S2C_Item_SyncMagazine> syncMagazine;
    Slot<struct GameMsg_S2C_Item_GetMagazineRewardRes> getMagazineRewardRes;
};

class ItemOperations {
    using Slots = ItemMsgProcesser;

public:
    Request<struct GameMsg_C2S_Item_Use, &Slots::itemUseRes> SendMsgUseItem;
    Request<struct GameMsg_C2S_Item_SelectClothGroup, &Slots::itemSelectClothGroup> SendMsgSelectClothGroup;
    Request<struct GameMsg_C2S_Item_UpdateClothGroup, &Slots::itemUpdateClothGroupRes> SendMsgUpdateClothGroup;
    Request<struct GameMsg_C2S_Item_GetExpiredList, &Slots::itemGetExpiredListCallback> SendMsgGetExpiredList;
    Request<struct GameMsg_C2S_Item_Decompose, &Slots::itemDecomposeRes> SendMsgItemDecompose;
    Request<struct GameMsg_C2S_Item_GetMagazineReward, &Slots::getMagazineRewardRes> SendMsgGetMagazineReward;

    Push<&Slots::itemSyncCallback> RegPushMsgItemSync;
    Push<&Slots::itemOpenGiftRes> RegPushMsgItemOpenGiftRes;
    Push<&Slots::itemUpdateCallback> RegPushMsgItemUpdate;
    Push<&Slots::itemSyncClothGroupCallback> RegPushMsgItemSyncClothGroup;
    Push<&Slots::itemNotifyUpdateClothGroup> RegPushMsgItemNotifyUpdateClothGroup;
    Push<&Slots::syncMagazine> RegPushMsgSyncMagazine;
};

}  // namespace Modules::Network
