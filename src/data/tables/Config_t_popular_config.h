/// One row of general limits, rates and cool-downs.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_popular_config {
    uint32_t f_ID = 0;
    /// Beauty liquid for each face value that is changed.
    uint32_t f_RepaintFaceCost = 0;
    uint32_t f_OneGemToPt = 0;
    uint32_t f_OneGemToGold = 0;
    uint32_t f_OneGemToSpriteCoin = 0;
    std::string f_TroupeCheckIn;
    uint32_t f_LeaderOutlineDay = 0;
    uint32_t f_DanceGroupVotingDay = 0;
    uint32_t f_YachtCDTime = 0;
    std::string f_ExpiredDecomposeProduct;
    std::string f_FirstBindReward;
    uint32_t f_PartyRoomNameLenth = 0;
    uint32_t f_PartyRoomPasswordLenth = 0;
    uint32_t f_PartyRoomDecLenth = 0;
    /// The item and count that opening a party room costs.
    std::string f_PartyRoomOpenGiftMar;
    uint32_t f_showfreecardcount = 0;
    /// The price of each dance card beyond the free ones.
    std::string f_unlockcarditem;
    uint32_t f_showfreeEditCount = 0;
    uint32_t f_ExchangeDelGiftValue = 0;
    uint32_t f_ExchangeAddGem = 0;
    uint32_t f_ExchangeStartGiftValue = 0;
    /// Seconds for which a party room outlives its host's leaving.
    uint32_t f_PartyRoomMaxOutTime = 0;
    uint32_t f_LoveMessageLength = 0;
    uint32_t f_LoveMessageCount = 0;
    uint32_t f_LoveDeclaretionLength = 0;
    /// Seconds from the level road's last reward until it hides.
    uint32_t f_LevelRoadHideTime = 0;
    uint8_t f_SceneShowLoveCount = 0;
    /// 0 means 50.
    uint16_t f_BlackListCount = 0;
    FIELDS(f_ID, f_RepaintFaceCost, f_OneGemToPt, f_OneGemToGold, f_OneGemToSpriteCoin, f_TroupeCheckIn,
           f_LeaderOutlineDay, f_DanceGroupVotingDay, f_YachtCDTime, f_ExpiredDecomposeProduct, f_FirstBindReward,
           f_PartyRoomNameLenth, f_PartyRoomPasswordLenth, f_PartyRoomDecLenth, f_PartyRoomOpenGiftMar,
           f_showfreecardcount, f_unlockcarditem, f_showfreeEditCount, f_ExchangeDelGiftValue, f_ExchangeAddGem,
           f_ExchangeStartGiftValue, f_PartyRoomMaxOutTime, f_LoveMessageLength, f_LoveMessageCount,
           f_LoveDeclaretionLength, f_LevelRoadHideTime, f_SceneShowLoveCount, f_BlackListCount)
};

class Config_t_popular_config : public ConstTable<Config_t_popular_config, Item_t_popular_config> {};

}  // namespace Common
