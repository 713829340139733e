/// The item block: the bag, saved outfits and the magazine.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

// Groups the requests and pushes for the bag, saved outfits and the magazine, with the processer
// that binds them to the item block number. Requests get their result in a callback, while the
// contents of the bag are delivered by pushes.
struct ItemMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_ITEM> {};

class ItemOperations {
public:
    Request<struct GameMsg_C2S_Item_Use, struct GameMsg_S2C_Item_UseRes> SendMsgUseItem;
    Request<struct GameMsg_C2S_Item_SelectClothGroup, struct GameMsg_S2C_Item_SelectClothGroupRes>
        SendMsgSelectClothGroup;
    Request<struct GameMsg_C2S_Item_UpdateClothGroup, struct GameMsg_S2C_Item_UpdateClothGroupRes>
        SendMsgUpdateClothGroup;
    Request<struct GameMsg_C2S_Item_GetExpiredList, struct GameMsg_S2C_Item_GetExpiredListRes> SendMsgGetExpiredList;
    Request<struct GameMsg_C2S_Item_Decompose, struct GameMsg_S2C_Item_DecomposeRes> SendMsgItemDecompose;
    Request<struct GameMsg_C2S_Item_GetMagazineReward, struct GameMsg_S2C_Item_GetMagazineRewardRes>
        SendMsgGetMagazineReward;

    // The sync and the later update are different message types, so following the bag takes this
    // handler and the one for RegPushMsgItemUpdate.
    Push<struct GameMsg_S2C_Item_Sync> RegPushMsgItemSync;
    // Though its type ends in Res, no request here names it as a reply, so it needs a handler of
    // its own.
    Push<struct GameMsg_S2C_Item_OpenGiftRes> RegPushMsgItemOpenGiftRes;
    Push<struct GameMsg_S2C_Item_Update> RegPushMsgItemUpdate;
    Push<struct GameMsg_S2C_Item_SyncClothGroup> RegPushMsgItemSyncClothGroup;
    Push<struct GameMsg_S2C_Item_NotifyUpdateClothGroup> RegPushMsgItemNotifyUpdateClothGroup;
    Push<struct GameMsg_S2C_Item_SyncMagazine> RegPushMsgSyncMagazine;
};

}  // namespace Modules::Network
