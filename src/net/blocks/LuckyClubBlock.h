/// The lucky club block: the roulette, the exchange shops, the clothing shop and its wishes.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct LuckyClubMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_LUCKCLUB> {};

class LuckyClubOperations {
public:
    Request<struct GameMsg_C2S_LuckClub_GetRouletteInfo, struct GameMsg_S2C_LuckClub_GetRouletteInfo>
        SendMsgGetRouletteInfo;
    /// The lucky club reports the draw to analytics before it sends this.
    Request<struct GameMsg_C2S_LuckClub_RouletteCall, struct GameMsg_S2C_LuckClub_RouletteCallRes> SendMsgRouletteCall;
    Request<struct GameMsg_C2S_ExchangeShop_Exchange, struct GameMsg_S2C_ExchangeShop_ExchangeRes>
        SendMsgRouletteExchange;
    Request<struct GameMsg_C2S_ClothingShop_Exchange, struct GameMsg_S2C_ClothingShop_ExchangeRes>
        SendMsgClothingShopExchange;
    Request<struct GameMsg_C2S_ClothingShop_Wish, struct GameMsg_S2C_ClothingShop_WishRes> SendMsgClothingShopWish;
    Request<struct GameMsg_C2S_ClothingShop_GetWishList, struct GameMsg_S2C_ClothingShop_GetWishListRes>
        SendMsgClothingShopGetWishList;
    Request<struct GameMsg_C2S_ClothingShop_Send, struct GameMsg_S2C_ClothingShop_SendRes> SendMsgClothingShopSend;

    Push<struct GameMsg_S2C_ClothingShop_SyncWishInfo> RegPushMsgSyncClothingShopWishInfo;
    Push<struct GameMsg_S2C_ClothingShop_NotifyUpdateDiary> RegPushMsgNotifyUpdateClothingShopDiary;
    Push<struct GameMsg_S2C_ClothingShop_SyncAssistDiary> RegPushMsgSyncClothingShopAssistDiary;
};

}  // namespace Modules::Network
