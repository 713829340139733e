/// The messages of the item block: the bag, saved outfits and magazines.
#pragma once

#include "commons/items/ClothGroupInfo.h"
#include "commons/items/Item.h"
#include "commons/items/MagazineInfo.h"
#include "engine/base/OrderedMap.h"
#include "net/Message.h"
#include "types/ItemInfo.h"

namespace Modules::Network {

// ---- The bag

/// One page of the bag. Each adds to what the client holds.
struct GameMsg_S2C_Item_Sync : Message<GameMsg_S2C_Item_Sync, GameMsgType::MSG_S2C_Item_Sync> {
    bool m_bEnd = false;
    std::vector<Item> m_listItems;
    FIELDS(m_bEnd, m_listItems)
};

struct GameMsg_S2C_Item_Update : Message<GameMsg_S2C_Item_Update, GameMsgType::MSG_S2C_Item_Update> {
    std::vector<int64_t> m_setDelete;
    std::vector<Item> m_setUpdate;
    FIELDS(m_setDelete, m_setUpdate)
};

struct GameMsg_C2S_Item_Use : Message<GameMsg_C2S_Item_Use, GameMsgType::MSG_C2S_Item_Use> {
    int64_t m_nSingleID = 0;
    uint8_t m_nCount = 0;
    /// The chosen entry of a selectable gift pack; otherwise 0.
    uint8_t m_nOptional = 0;
    FIELDS(m_nSingleID, m_nCount, m_nOptional)
};

struct GameMsg_S2C_Item_UseRes : Message<GameMsg_S2C_Item_UseRes, GameMsgType::MSG_S2C_Item_UseRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

/// What an opened gift pack gave.
struct GameMsg_S2C_Item_OpenGiftRes : Message<GameMsg_S2C_Item_OpenGiftRes, GameMsgType::MSG_S2C_Item_OpenGiftRes> {
    std::vector<ItemInfo> m_listItems;
    FIELDS(m_listItems)
};

struct GameMsg_C2S_Item_Decompose : Message<GameMsg_C2S_Item_Decompose, GameMsgType::MSG_C2S_Item_Decompose> {
    /// How many pieces of each stack, by single id.
    std::map<int64_t, uint8_t> m_mapItems;
    FIELDS(m_mapItems)
};

struct GameMsg_S2C_Item_DecomposeRes : Message<GameMsg_S2C_Item_DecomposeRes, GameMsgType::MSG_S2C_Item_DecomposeRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_Item_GetExpiredList
    : Message<GameMsg_C2S_Item_GetExpiredList, GameMsgType::MSG_C2S_Item_GetExpiredList> {};

struct GameMsg_S2C_Item_GetExpiredListRes
    : Message<GameMsg_S2C_Item_GetExpiredListRes, GameMsgType::MSG_S2C_Item_GetExpiredListRes> {
    /// By item id. The client makes no use of the values.
    Engine::OrderedMap<uint32_t, uint32_t> m_mapExpiredItemList;
    FIELDS(m_mapExpiredItemList)
};

// ---- Saved outfits

struct GameMsg_S2C_Item_SyncClothGroup
    : Message<GameMsg_S2C_Item_SyncClothGroup, GameMsgType::MSG_S2C_Item_SyncClothGroup> {
    uint8_t m_nCurGroupID = 0;
    std::vector<Common::ClothGroupInfo> m_listClothGroup;
    FIELDS(m_nCurGroupID, m_listClothGroup)
};

/// The server changed an outfit by itself, as when a piece of it expires.
struct GameMsg_S2C_Item_NotifyUpdateClothGroup
    : Message<GameMsg_S2C_Item_NotifyUpdateClothGroup, GameMsgType::MSG_S2C_Item_NotifyUpdateClothGroup> {
    /// The outfit that changed, which need not be the worn one.
    uint8_t m_nCurGroupID = 0;
    Common::ClothMap m_mapClothes;
    FIELDS(m_nCurGroupID, m_mapClothes)
};

struct GameMsg_C2S_Item_SelectClothGroup
    : Message<GameMsg_C2S_Item_SelectClothGroup, GameMsgType::MSG_C2S_Item_SelectClothGroup> {
    uint8_t m_nGroupID = 0;
    FIELDS(m_nGroupID)
};

struct GameMsg_S2C_Item_SelectClothGroupRes
    : Message<GameMsg_S2C_Item_SelectClothGroupRes, GameMsgType::MSG_S2C_Item_SelectClothGroupRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_C2S_Item_UpdateClothGroup
    : Message<GameMsg_C2S_Item_UpdateClothGroup, GameMsgType::MSG_C2S_Item_UpdateClothGroup> {
    uint8_t m_nGroupID = 0;
    /// Also wear it.
    bool m_bSelectClothGroup = false;
    Common::ClothMap m_mapClothes;
    FIELDS(m_nGroupID, m_bSelectClothGroup, m_mapClothes)
};

struct GameMsg_S2C_Item_UpdateClothGroupRes
    : Message<GameMsg_S2C_Item_UpdateClothGroupRes, GameMsgType::MSG_S2C_Item_UpdateClothGroupRes> {
    uint32_t m_nMsgCode = 0;
    Common::ClothMap m_mapClothes;
    FIELDS(m_nMsgCode, m_mapClothes)
};

// ---- Magazines

struct GameMsg_S2C_Item_SyncMagazine : Message<GameMsg_S2C_Item_SyncMagazine, GameMsgType::MSG_S2C_Item_SyncMagazine> {
    std::vector<Common::MagazineInfo> m_listMagazine;
    FIELDS(m_listMagazine)
};

struct GameMsg_C2S_Item_GetMagazineReward
    : Message<GameMsg_C2S_Item_GetMagazineReward, GameMsgType::MSG_C2S_Item_GetMagazineReward> {
    uint16_t m_nMagazineID = 0;
    FIELDS(m_nMagazineID)
};

struct GameMsg_S2C_Item_GetMagazineRewardRes
    : Message<GameMsg_S2C_Item_GetMagazineRewardRes, GameMsgType::MSG_S2C_Item_GetMagazineRewardRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

}  // namespace Modules::Network
