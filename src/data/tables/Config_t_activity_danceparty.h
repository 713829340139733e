/// The dance party event: its drops, costs and showcase.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_danceparty {
    uint32_t f_ActivityID = 0;
    uint8_t f_ID = 0;
    uint8_t f_DanceGrade = 0;
    // Eight bits hold 0 to 255, here and in the other `uint8_t` columns; 256 needs a wider type.
    uint8_t f_DropCount = 0;
    std::string f_EasyMusicDrop;
    std::string f_NormalMusicDrop;
    std::string f_HardMusicDrop;
    uint8_t f_HundredPercentCount = 0;
    std::string f_HundredPercentReward;
    std::string f_ConsumeCount;
    // A text in spite of its name, like `f_ConsumeCount`, so it needs parsing before any
    // arithmetic.
    std::string f_DrawCoinCount;
    std::string f_RewardM;
    std::string f_RewardF;
    FIELDS(f_ActivityID, f_ID, f_DanceGrade, f_DropCount, f_EasyMusicDrop, f_NormalMusicDrop, f_HardMusicDrop,
           f_HundredPercentCount, f_HundredPercentReward, f_ConsumeCount, f_DrawCoinCount, f_RewardM, f_RewardF)
};

// `f_ID` is not part of the key, so two rows of one activity would share a key.
class Config_t_activity_danceparty : public Table<Config_t_activity_danceparty, Item_t_activity_danceparty,
                                                  &Item_t_activity_danceparty::f_ActivityID> {};

}  // namespace Common
