/// The pet block: pets, eggs, tool chests, recipes and workshops, and the daily reset that other features follow too.
#pragma once

#include <vector>

#include "commons/items/PetItemData.h"
#include "data/tables/Config_t_sprite.h"
#include "net/Message.h"
#include "types/ItemInfo.h"
#include "types/PetRecords.h"

namespace Modules::Network {

// ---- Pushes

/// A new day has begun. The body is empty.
struct GameMsg_S2C_System_DataReset : Message<GameMsg_S2C_System_DataReset, GameMsgType::MSG_S2C_System_DataReset> {};

/// All of the player's pets, sent as the player enters.
struct GameMsg_S2C_Sprite_SyncInfo : Message<GameMsg_S2C_Sprite_SyncInfo, GameMsgType::MSG_S2C_Sprite_SyncInfo> {
    /// 0 when no pet is carried.
    uint8_t m_nCarrySpriteID = 0;
    Common::PetClothSkillType m_nUsingClothSkill{};
    /// Tool chests picked today.
    uint8_t m_nPickToolChestCount = 0;
    /// The highest own workshop bought; 0 when none was.
    uint8_t m_nUnlockWorkShopPos = 0;
    /// Server seconds until which the player may stay on the pet island.
    uint32_t m_nTicketExpiredTime = 0;
    std::vector<PetBase> m_listPet;
    /// The recipes unlocked.
    std::vector<uint8_t> m_listFormula;
    FIELDS(m_nCarrySpriteID, m_nUsingClothSkill, m_nPickToolChestCount, m_nUnlockWorkShopPos, m_nTicketExpiredTime,
           m_listPet, m_listFormula)
};

/// The pet bag, which joins the player's bag.
struct GameMsg_S2C_Sprite_SyncBag : Message<GameMsg_S2C_Sprite_SyncBag, GameMsgType::MSG_S2C_Sprite_SyncBag> {
    std::vector<PetItemData> m_listSpriteItem;
    FIELDS(m_listSpriteItem)
};

struct GameMsg_S2C_Sprite_InfoUpdate : Message<GameMsg_S2C_Sprite_InfoUpdate, GameMsgType::MSG_S2C_Sprite_InfoUpdate> {
    /// Changed or new pets.
    std::vector<PetBase> m_listSpriteInfo;
    FIELDS(m_listSpriteInfo)
};

struct GameMsg_S2C_Sprite_ItemUpdate : Message<GameMsg_S2C_Sprite_ItemUpdate, GameMsgType::MSG_S2C_Sprite_ItemUpdate> {
    /// Single ids of the stacks removed.
    std::vector<int64_t> m_setDelete;
    /// Changed or new stacks.
    std::vector<PetItemData> m_setUpdate;
    FIELDS(m_setDelete, m_setUpdate)
};

struct GameMsg_S2C_Sprite_SyncWorkShop
    : Message<GameMsg_S2C_Sprite_SyncWorkShop, GameMsgType::MSG_S2C_Sprite_SyncWorkShop> {
    std::vector<PetWorkShopBase> m_listSelfWorkShop;
    /// The player's pets in friends' workshops.
    std::vector<PetAssistWorkShop> m_listAssistWorkShop;
    FIELDS(m_listSelfWorkShop, m_listAssistWorkShop)
};

struct GameMsg_S2C_Sprite_UpdateAssistWorkShop
    : Message<GameMsg_S2C_Sprite_UpdateAssistWorkShop, GameMsgType::MSG_S2C_Sprite_UpdateAssistWorkShop> {
    /// New or changed.
    PetAssistWorkShop m_workshop;
    FIELDS(m_workshop)
};

// ---- Requests

struct GameMsg_C2S_Sprite_UseTicket : Message<GameMsg_C2S_Sprite_UseTicket, GameMsgType::MSG_C2S_Sprite_UseTicket> {
    /// The pet-island ticket item used.
    uint32_t m_nItemType = 0;
    FIELDS(m_nItemType)
};

struct GameMsg_C2S_Sprite_Catch : Message<GameMsg_C2S_Sprite_Catch, GameMsgType::MSG_C2S_Sprite_Catch> {
    /// The egg point.
    uint16_t m_nPoint = 0;
    /// The chosen glove's index plus 1.
    uint8_t m_nGloveType = 0;
    FIELDS(m_nPoint, m_nGloveType)
};

struct GameMsg_C2S_Sprite_OpenEgg : Message<GameMsg_C2S_Sprite_OpenEgg, GameMsgType::MSG_C2S_Sprite_OpenEgg> {
    uint32_t m_nEggItemType = 0;
    /// 0 opens one egg, 1 opens ten.
    uint8_t m_nOpenEggTyp = 0;
    /// 0 for the normal chances, else the 1-based index of the chance-raising item.
    uint8_t m_nUpIndex = 0;
    FIELDS(m_nEggItemType, m_nOpenEggTyp, m_nUpIndex)
};

struct GameMsg_C2S_Sprite_LevelUp : Message<GameMsg_C2S_Sprite_LevelUp, GameMsgType::MSG_C2S_Sprite_LevelUp> {
    uint8_t m_nSpriteID = 0;
    bool m_bOneClickUpgrade = false;
    FIELDS(m_nSpriteID, m_bOneClickUpgrade)
};

struct GameMsg_C2S_Sprite_Rename : Message<GameMsg_C2S_Sprite_Rename, GameMsgType::MSG_C2S_Sprite_Rename> {
    uint8_t m_nSpriteID = 0;
    std::string m_strNewName;
    FIELDS(m_nSpriteID, m_strNewName)
};

struct GameMsg_C2S_Sprite_Breakthrough
    : Message<GameMsg_C2S_Sprite_Breakthrough, GameMsgType::MSG_C2S_Sprite_Breakthrough> {
    uint8_t m_nSpriteID = 0;
    FIELDS(m_nSpriteID)
};

struct GameMsg_C2S_Sprite_Play : Message<GameMsg_C2S_Sprite_Play, GameMsgType::MSG_C2S_Sprite_Play> {
    /// The mood item.
    uint32_t m_nItemType = 0;
    uint8_t m_nItemCount = 0;
    uint8_t m_nSpriteID = 0;
    FIELDS(m_nItemType, m_nItemCount, m_nSpriteID)
};

struct GameMsg_C2S_Sprite_Carry : Message<GameMsg_C2S_Sprite_Carry, GameMsgType::MSG_C2S_Sprite_Carry> {
    /// 0 puts the carried pet away.
    uint8_t m_nSpriteID = 0;
    FIELDS(m_nSpriteID)
};

struct GameMsg_C2S_Sprite_UseClothSkill
    : Message<GameMsg_C2S_Sprite_UseClothSkill, GameMsgType::MSG_C2S_Sprite_UseClothSkill> {
    /// The carried pet.
    uint8_t m_nSpriteID = 0;
    /// A `PetClothSkillType`; 0 switches the skill off.
    uint8_t m_nClothSkillType = 0;
    FIELDS(m_nSpriteID, m_nClothSkillType)
};

struct GameMsg_C2S_Sprite_PickToolChest
    : Message<GameMsg_C2S_Sprite_PickToolChest, GameMsgType::MSG_C2S_Sprite_PickToolChest> {
    uint16_t m_nPoint = 0;
    FIELDS(m_nPoint)
};

struct GameMsg_C2S_Sprite_UnlockFormula
    : Message<GameMsg_C2S_Sprite_UnlockFormula, GameMsgType::MSG_C2S_Sprite_UnlockFormula> {
    uint8_t m_nFormulaID = 0;
    FIELDS(m_nFormulaID)
};

struct GameMsg_C2S_Sprite_FormulaSynthetize
    : Message<GameMsg_C2S_Sprite_FormulaSynthetize, GameMsgType::MSG_C2S_Sprite_FormulaSynthetize> {
    uint8_t m_nFormulaID = 0;
    /// How many times.
    uint16_t m_nCount = 0;
    FIELDS(m_nFormulaID, m_nCount)
};

struct GameMsg_C2S_Sprite_UnlockWorkShop
    : Message<GameMsg_C2S_Sprite_UnlockWorkShop, GameMsgType::MSG_C2S_Sprite_UnlockWorkShop> {
    uint8_t m_nWorkShopID = 0;
    FIELDS(m_nWorkShopID)
};

struct GameMsg_C2S_Sprite_WorkShopBeginWork
    : Message<GameMsg_C2S_Sprite_WorkShopBeginWork, GameMsgType::MSG_C2S_Sprite_WorkShopBeginWork> {
    uint8_t m_nWorkShopID = 0;
    uint8_t m_nSpriteID = 0;
    FIELDS(m_nWorkShopID, m_nSpriteID)
};

struct GameMsg_C2S_Sprite_GetWorkShopReward
    : Message<GameMsg_C2S_Sprite_GetWorkShopReward, GameMsgType::MSG_C2S_Sprite_GetWorkShopReward> {
    uint8_t m_nWorkShopID = 0;
    FIELDS(m_nWorkShopID)
};

struct GameMsg_C2S_Sprite_LookFriendWorkShop
    : Message<GameMsg_C2S_Sprite_LookFriendWorkShop, GameMsgType::MSG_C2S_Sprite_LookFriendWorkShop> {
    uint32_t m_nFriendID = 0;
    FIELDS(m_nFriendID)
};

struct GameMsg_C2S_Sprite_AssistFriend
    : Message<GameMsg_C2S_Sprite_AssistFriend, GameMsgType::MSG_C2S_Sprite_AssistFriend> {
    uint32_t m_nFriendID = 0;
    /// An assist row of that friend's workshop.
    uint8_t m_nWorkShopID = 0;
    /// The player's own pet.
    uint8_t m_nSpriteID = 0;
    FIELDS(m_nFriendID, m_nWorkShopID, m_nSpriteID)
};

// ---- Replies

struct GameMsg_S2C_Sprite_UseTicketRes
    : Message<GameMsg_S2C_Sprite_UseTicketRes, GameMsgType::MSG_S2C_Sprite_UseTicketRes> {
    uint32_t m_nMsgCode = 0;
    /// The new end of the pet-island stay, in server seconds.
    uint32_t m_nTicketExpiredTime = 0;
    FIELDS(m_nMsgCode, m_nTicketExpiredTime)
};

struct GameMsg_S2C_Sprite_CatchRes : Message<GameMsg_S2C_Sprite_CatchRes, GameMsgType::MSG_S2C_Sprite_CatchRes> {
    uint32_t m_nMsgCode = 0;
    std::vector<ItemInfo> m_listReward;
    FIELDS(m_nMsgCode, m_listReward)
};

struct GameMsg_S2C_Sprite_OpenEggRes : Message<GameMsg_S2C_Sprite_OpenEggRes, GameMsgType::MSG_S2C_Sprite_OpenEggRes> {
    uint32_t m_nMsgCode = 0;
    /// One entry for each egg opened.
    std::vector<ItemInfo> m_listReward;
    FIELDS(m_nMsgCode, m_listReward)
};

struct GameMsg_S2C_Sprite_LevelUpRes : Message<GameMsg_S2C_Sprite_LevelUpRes, GameMsgType::MSG_S2C_Sprite_LevelUpRes> {
    uint32_t m_nMsgCode = 0;
    uint16_t m_nNewLevel = 0;
    FIELDS(m_nMsgCode, m_nNewLevel)
};

struct GameMsg_S2C_Sprite_RenameRes : Message<GameMsg_S2C_Sprite_RenameRes, GameMsgType::MSG_S2C_Sprite_RenameRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Sprite_BreakthroughRes
    : Message<GameMsg_S2C_Sprite_BreakthroughRes, GameMsgType::MSG_S2C_Sprite_BreakthroughRes> {
    uint32_t m_nMsgCode = 0;
    /// The pet clips that the breakthrough gives.
    ItemInfo m_aItemChip;
    FIELDS(m_nMsgCode, m_aItemChip)
};

struct GameMsg_S2C_Sprite_PlayRes : Message<GameMsg_S2C_Sprite_PlayRes, GameMsgType::MSG_S2C_Sprite_PlayRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Sprite_CarryRes : Message<GameMsg_S2C_Sprite_CarryRes, GameMsgType::MSG_S2C_Sprite_CarryRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Sprite_UseClothSkillRes
    : Message<GameMsg_S2C_Sprite_UseClothSkillRes, GameMsgType::MSG_S2C_Sprite_UseClothSkillRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Sprite_PickToolChestRes
    : Message<GameMsg_S2C_Sprite_PickToolChestRes, GameMsgType::MSG_S2C_Sprite_PickToolChestRes> {
    uint32_t m_nMsgCode = 0;
    std::vector<ItemInfo> m_listReward;
    FIELDS(m_nMsgCode, m_listReward)
};

struct GameMsg_S2C_Sprite_UnlockFormulaRes
    : Message<GameMsg_S2C_Sprite_UnlockFormulaRes, GameMsgType::MSG_S2C_Sprite_UnlockFormulaRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Sprite_FormulaSynthetizeRes
    : Message<GameMsg_S2C_Sprite_FormulaSynthetizeRes, GameMsgType::MSG_S2C_Sprite_FormulaSynthetizeRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Sprite_UnlockWorkShopRes
    : Message<GameMsg_S2C_Sprite_UnlockWorkShopRes, GameMsgType::MSG_S2C_Sprite_UnlockWorkShopRes> {
    uint32_t m_nMsgCode = 0;
    FIELDS(m_nMsgCode)
};

struct GameMsg_S2C_Sprite_WorkShopBeginWorkRes
    : Message<GameMsg_S2C_Sprite_WorkShopBeginWorkRes, GameMsgType::MSG_S2C_Sprite_WorkShopBeginWorkRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nWorkEndTime = 0;
    FIELDS(m_nMsgCode, m_nWorkEndTime)
};

struct GameMsg_S2C_Sprite_GetWorkShopRewardRes
    : Message<GameMsg_S2C_Sprite_GetWorkShopRewardRes, GameMsgType::MSG_S2C_Sprite_GetWorkShopRewardRes> {
    uint32_t m_nMsgCode = 0;
    /// For a friend's workshop: the help has ended and its entry goes; else only the count collected is cleared.
    bool m_bClearShop = false;
    ItemInfo m_aOutputItem;
    FIELDS(m_nMsgCode, m_bClearShop, m_aOutputItem)
};

struct GameMsg_S2C_Sprite_LookFriendWorkShopRes
    : Message<GameMsg_S2C_Sprite_LookFriendWorkShopRes, GameMsgType::MSG_S2C_Sprite_LookFriendWorkShopRes> {
    /// Own jobs and helpers' places alike. The one reply without a result code: an empty list is an answer.
    std::vector<PetWorkShopBase> m_listWorkShop;
    FIELDS(m_listWorkShop)
};

struct GameMsg_S2C_Sprite_AssistFriendRes
    : Message<GameMsg_S2C_Sprite_AssistFriendRes, GameMsgType::MSG_S2C_Sprite_AssistFriendRes> {
    uint32_t m_nMsgCode = 0;
    uint32_t m_nWorkEndTime = 0;
    FIELDS(m_nMsgCode, m_nWorkEndTime)
};

}  // namespace Modules::Network
