/// Notices from the game's operators.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_activity_notice {
    uint32_t f_ID = 0;
    std::string f_BeginDate;
    std::string f_EndDate;
    std::string f_Name_old;
    std::string f_Content_old;
    std::string f_StartTimes;
    /// 0 text, 1 a picture that opens a link, 2 a picture that opens a function.
    uint32_t f_NoticeType = 0;
    uint32_t f_SignType = 0;
    FIELDS(f_ID, f_BeginDate, f_EndDate, f_Name_old, f_Content_old, f_StartTimes, f_NoticeType, f_SignType)

    std::string f_Name() const { return Localized(f_Name_old); }
    std::string f_Content() const { return Localized(f_Content_old); }
};

class Config_t_activity_notice : public KeyedTable<Config_t_activity_notice, &Item_t_activity_notice::f_ID> {};

}  // namespace Common
