/// The lucky club's messages: the roulette, the exchange shops, the clothing shop and its wishes.
#pragma once

#include <vector>

#include "core/Game.h"
#include "data/tables/Config_t_exchange_shop.h"
#include "engine/base/OrderedMap.h"
#include "features/luckyclub/LuckyClubRecords.h"
#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

// ---- The roulette

struct GameMsg_C2S_LuckClub_GetRouletteInfo
    : Message<GameMsg_C2S_LuckClub_GetRouletteInfo, GameMsgType::MSG_C2S_LuckClub_GetRouletteInfo> {};

struct GameMsg_S2C_LuckClub_GetRouletteInfo
    : Message<GameMsg_S2C_LuckClub_GetRouletteInfo, GameMsgType::MSG_S2C_LuckClub_GetRouletteInfoRes> {
    /// Server seconds from which the next free call is allowed.
    uint32_t m_nRouletteFreeCallTime = 0;
    /// The luck progress.
    uint32_t m_nRouletteIncreaseTimes = 0;
    FIELDS(m_nRouletteFreeCallTime, m_nRouletteIncreaseTimes)
};

struct GameMsg_C2S_LuckClub_RouletteCall
    : Message<GameMsg_C2S_LuckClub_RouletteCall, GameMsgType::MSG_C2S_LuckClub_RouletteCall> {
    /// 0 the free call, 1 one paid call, 10 ten paid calls.
    uint8_t m_nCallTimes = 0;
    FIELDS(m_nCallTimes)
};

struct GameMsg_S2C_LuckClub_RouletteCallRes
    : Message<GameMsg_S2C_LuckClub_RouletteCallRes, GameMsgType::MSG_S2C_LuckClub_RouletteCallRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nRouletteFreeCallTime = 0;
    uint32_t m_nRouletteIncreaseTimes = 0;
    /// The wheel's slots that were hit, from 0.
    std::vector<int32_t> m_listPos;
    std::vector<ItemInfo> m_listReward;
    FIELDS(m_nMsgCode, m_nRouletteFreeCallTime, m_nRouletteIncreaseTimes, m_listPos, m_listReward)
};

// ---- The exchange shops

struct GameMsg_C2S_ExchangeShop_Exchange
    : Message<GameMsg_C2S_ExchangeShop_Exchange, GameMsgType::MSG_C2S_ExchangeShop_Exchange> {
    EExchangeShopType m_nType = EExchangeShopType::EExchangeShopType_None;
    /// The shop's row.
    uint16_t m_nID = 0;
    FIELDS(m_nType, m_nID)
};

struct GameMsg_S2C_ExchangeShop_ExchangeRes
    : Message<GameMsg_S2C_ExchangeShop_ExchangeRes, GameMsgType::MSG_S2C_ExchangeShop_ExchangeRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

// ---- The clothing shop

struct GameMsg_C2S_ClothingShop_Exchange
    : Message<GameMsg_C2S_ClothingShop_Exchange, GameMsgType::MSG_C2S_ClothingShop_Exchange> {
    std::vector<uint16_t> m_listExchange;
    FIELDS(m_listExchange)
};

struct GameMsg_S2C_ClothingShop_ExchangeRes
    : Message<GameMsg_S2C_ClothingShop_ExchangeRes, GameMsgType::MSG_S2C_ClothingShop_ExchangeRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// Today's gifts given and wishes made.
struct GameMsg_S2C_ClothingShop_SyncWishInfo
    : Message<GameMsg_S2C_ClothingShop_SyncWishInfo, GameMsgType::MSG_S2C_ClothingShop_SyncWishInfo> {
    uint8_t m_nSendCount = 0;
    bool m_bKinfolkWish = false;
    bool m_bTroupekWish = false;
    FIELDS(m_nSendCount, m_bKinfolkWish, m_bTroupekWish)
};

struct GameMsg_C2S_ClothingShop_Wish : Message<GameMsg_C2S_ClothingShop_Wish, GameMsgType::MSG_C2S_ClothingShop_Wish> {
    Common::EClothingShopType m_nShopType = Common::EClothingShopType::EClothingShopType_None;
    uint32_t m_nWishItemType = 0;
    FIELDS(m_nShopType, m_nWishItemType)
};

struct GameMsg_S2C_ClothingShop_WishRes
    : Message<GameMsg_S2C_ClothingShop_WishRes, GameMsgType::MSG_S2C_ClothingShop_WishRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_ClothingShop_GetWishList
    : Message<GameMsg_C2S_ClothingShop_GetWishList, GameMsgType::MSG_C2S_ClothingShop_GetWishList> {
    Common::EClothingShopType m_nShopType = Common::EClothingShopType::EClothingShopType_None;
    FIELDS(m_nShopType)
};

/// Carries no result code.
struct GameMsg_S2C_ClothingShop_GetWishListRes
    : Message<GameMsg_S2C_ClothingShop_GetWishListRes, GameMsgType::MSG_S2C_ClothingShop_GetWishListRes> {
    /// The wisher's role id to the wish, in the order sent.
    OrderedMap<uint32_t, Common::ClothingShopWishInfo> m_mapWishInfo;
    FIELDS(m_mapWishInfo)
};

struct GameMsg_C2S_ClothingShop_Send : Message<GameMsg_C2S_ClothingShop_Send, GameMsgType::MSG_C2S_ClothingShop_Send> {
    /// The wisher.
    uint32_t m_nRoleID = 0;
    uint32_t m_nSendItemType = 0;
    Common::EClothingShopType m_nShopType = Common::EClothingShopType::EClothingShopType_None;
    FIELDS(m_nRoleID, m_nSendItemType, m_nShopType)
};

struct GameMsg_S2C_ClothingShop_SendRes
    : Message<GameMsg_S2C_ClothingShop_SendRes, GameMsgType::MSG_S2C_ClothingShop_SendRes> {
    uint32_t m_nMsgCode = 0;
    /// The giver's reward.
    std::vector<ItemInfo> m_listReward;
    FIELDS(m_nMsgCode, m_listReward)
};

/// Somebody gave the player a wished chip.
struct GameMsg_S2C_ClothingShop_NotifyUpdateDiary
    : Message<GameMsg_S2C_ClothingShop_NotifyUpdateDiary, GameMsgType::MSG_S2C_ClothingShop_NotifyUpdateDiary> {
    /// The giver.
    uint32_t m_nRoleID = 0;
    Common::EClothingShopType m_nShopType = Common::EClothingShopType::EClothingShopType_None;
    uint32_t m_nItemType = 0;
    FIELDS(m_nRoleID, m_nShopType, m_nItemType)
};

/// The whole assist diary.
struct GameMsg_S2C_ClothingShop_SyncAssistDiary
    : Message<GameMsg_S2C_ClothingShop_SyncAssistDiary, GameMsgType::MSG_S2C_ClothingShop_SyncAssistDiary> {
    std::vector<Common::ClothingShopAssistDiary> m_listAssistDiary;
    FIELDS(m_listAssistDiary)
};

}  // namespace Modules::Network
