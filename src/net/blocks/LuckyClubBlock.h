/// The lucky club block: the lucky club: roulette and clothing shop.
#pragma once

#include "net/Operations.h"

namespace Modules::Network {

struct LuckyClubMsgProcesser final : BlockProcesser<NetMsgTypeDef::MSG_TYPE_LUCKCLUB> {
    Slot<struct GameMsg_S2C_LuckClub_GetRouletteInfo> getRouletteInfoRes;
    Slot<struct GameMsg_S2C_LuckClub_RouletteCallRes> rouletteCallRes;
    Slot<struct GameMsg_S2C_ExchangeShop_ExchangeRes> rouletteExchangeRes;
    Slot<struct GameMsg_S2C_ClothingShop_ExchangeRes> clothingShopExchangeRes;
    Slot<struct GameMsg_S2C_ClothingShop_SyncWishInfo> syncClothingShopWishInfo;
    Slot<struct GameMsg_S2C_ClothingShop_WishRes> clothingShopWishRes;
    Slot<struct GameMsg_S2C_ClothingShop_GetWishListRes> clothingShopGetWishListRes;
    Slot<struct GameMsg_S2C_ClothingShop_SendRes> clothingShopSendRes;
    Slot<struct GameMsg_S2C_ClothingShop_NotifyUpdateDiary> clothingShopNotifyUpdateDiary;
    Slot<struct GameMsg_S2C_ClothingShop_SyncAssistDiary> clothingShopSyncAssistDiary;
};

class LuckyClubOperations {
    using Slots = LuckyClubMsgProcesser;

public:
    Request<struct GameMsg_C2S_LuckClub_GetRouletteInfo, &Slots::getRouletteInfoRes> SendMsgGetRouletteInfo;
    // TODO(features/mall): report the draw to analytics before this request is sent.
    Request<struct GameMsg_C2S_LuckClub_RouletteCall, &Slots::rouletteCallRes> SendMsgRouletteCall;
    Request<struct GameMsg_C2S_ExchangeShop_Exchange, &Slots::rouletteExchangeRes> SendMsgRouletteExchange;
    Request<struct GameMsg_C2S_ClothingShop_Exchange, &Slots::clothingShopExchangeRes> SendMsgClothingShopExchange;
    Request<struct GameMsg_C2S_ClothingShop_Wish, &Slots::clothingShopWishRes> SendMsgClothingShopWish;
    Request<struct GameMsg_C2S_ClothingShop_GetWishList, &Slots::clothingShopGetWishListRes>
        SendMsgClothingShopGetWishList;
    Request<struct GameMsg_C2S_ClothingShop_Send, &Slots::clothingShopSendRes> SendMsgClothingShopSend;

    Push<&Slots::syncClothingShopWishInfo> RegPushMsgSyncClothingShopWishInfo;
    Push<&Slots::clothingShopNotifyUpdateDiary> RegPushMsgNotifyUpdateClothingShopDiary;
    Push<&Slots::clothingShopSyncAssistDiary> RegPushMsgSyncClothingShopAssistDiary;
};

}  // namespace Modules::Network
