/// The buttons of celebration pages. Positions are "x|y|z".
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_celebration_button_config {
    uint32_t f_ID = 0;
    uint32_t f_Button_Group = 0;
    // The text as stored, like `f_Text_old`. The accessors below, without "_old", give the form
    // for display.
    std::string f_Close_Text_old;
    std::string f_Text_old;
    std::string f_Bg;
    /// 0 embeds an activity, 1 opens a function, 2 opens a window.
    uint32_t f_Jump_Type = 0;
    // Goes with `f_Jump_Type`, whose default is a real choice: a row that leaves that cell empty
    // has type 0 and embeds an activity.
    std::string f_Jump_Config;
    std::string f_Time_Description;
    std::string f_DayBeginDate;
    std::string f_DayEndDate;
    // A date written as "{today+7}" is already replaced when the row is read. Loaded on the 10th,
    // it holds the 17th and stays there until the table is read again.
    std::string f_BeginDate;
    std::string f_EndDate;
    uint32_t f_wight = 0;
    uint32_t f_hight = 0;
    std::string f_Pos;
    std::string f_Data_Pos;
    std::string f_Title_Pos;
    std::string f_Activity_Bg;
    std::string f_Mask;
    std::string f_RpType;
    std::string f_Rp_Pos;
    uint32_t f_TitleFSize = 0;
    uint32_t f_TimeFSize = 0;
    FIELDS(f_ID, f_Button_Group, f_Close_Text_old, f_Text_old, f_Bg, f_Jump_Type, f_Jump_Config, f_Time_Description,
           f_DayBeginDate, f_DayEndDate, f_BeginDate, f_EndDate, f_wight, f_hight, f_Pos, f_Data_Pos, f_Title_Pos,
           f_Activity_Bg, f_Mask, f_RpType, f_Rp_Pos, f_TitleFSize, f_TimeFSize)

    std::string f_Close_Text() const { return Localized(f_Close_Text_old); }
    std::string f_Text() const { return Localized(f_Text_old); }
};

// The group comes before `f_ID` in the key, although the row declares them the other way round. A
// button is looked up by its group first and then by its own id.
class Config_t_activity_celebration_button_config
    : public Table<Config_t_activity_celebration_button_config, Item_t_activity_celebration_button_config,
                   &Item_t_activity_celebration_button_config::f_Button_Group,
                   &Item_t_activity_celebration_button_config::f_ID> {};

}  // namespace Common
