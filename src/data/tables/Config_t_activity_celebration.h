/// The layout of a celebration's page. Positions are "x|y|z".
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_celebration {
    uint32_t f_ActivityID = 0;
    uint32_t f_ID = 0;
    uint32_t f_Button_Config = 0;
    std::string f_Title;
    std::string f_Bg;
    // The reader's vector form is "x,y,z", so this "x|y|z" stays a text and its user has to split
    // it, as with the other positions here.
    std::string f_Pos;
    uint32_t f_TitleHight = 0;
    uint32_t f_TitleWight = 0;
    std::string f_TitlePos;
    std::string f_BtnBgPos;
    uint32_t f_BtnBgHight = 0;
    uint32_t f_BtnBgWight = 0;
    std::string f_BtnBgName;
    std::string f_VerticalDrawing;
    uint32_t f_VerticalDrawingHight = 0;
    uint32_t f_VerticalDrawingWight = 0;
    std::string f_VerticalDrawingPos;
    // Names each field above once, in the same order. A new field needs its entry here as well.
    FIELDS(f_ActivityID, f_ID, f_Button_Config, f_Title, f_Bg, f_Pos, f_TitleHight, f_TitleWight, f_TitlePos,
           f_BtnBgPos, f_BtnBgHight, f_BtnBgWight, f_BtnBgName, f_VerticalDrawing, f_VerticalDrawingHight,
           f_VerticalDrawingWight, f_VerticalDrawingPos)
};

// The activity and `f_ID` form the key together, so `f_ID` 1 may occur once in each activity.
class Config_t_activity_celebration
    : public Table<Config_t_activity_celebration, Item_t_activity_celebration,
                   &Item_t_activity_celebration::f_ActivityID, &Item_t_activity_celebration::f_ID> {};

}  // namespace Common
