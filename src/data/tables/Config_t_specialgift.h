/// Gift packs that are on sale for a time.
#pragma once

#include "data/Table.h"
#include "types/ChargeType.h"

namespace Common {

// Describes one gift pack, and the table below finds it by f_ID. The start and end times, both
// reward cells and the discount stay as raw text, so whoever reads them must parse them. The
// description and the limit description pass through Localized on every call and come back as new
// strings.
struct Item_t_specialgift {
    uint32_t f_ID = 0;
    uint32_t f_RechargeID = 0;
    std::string f_StartTime;
    std::string f_EndTime;
    // The braces give a new row the enum's zero value instead of an indeterminate one.
    SpecialGiftLimitType f_LimitType{};
    uint32_t f_LimitValue = 0;
    std::string f_MaleRewards;
    std::string f_FemaleRewards;
    std::string f_GiftBgName;
    std::string f_GiftTitle;
    std::string f_Discount;
    std::string f_Discription_old;
    std::string f_LimitDiscription_old;
    FIELDS(f_ID, f_RechargeID, f_StartTime, f_EndTime, f_LimitType, f_LimitValue, f_MaleRewards, f_FemaleRewards,
           f_GiftBgName, f_GiftTitle, f_Discount, f_Discription_old, f_LimitDiscription_old)

    std::string f_Discription() const { return Localized(f_Discription_old); }
    std::string f_LimitDiscription() const { return Localized(f_LimitDiscription_old); }
};

class Config_t_specialgift : public Table<Config_t_specialgift, Item_t_specialgift, &Item_t_specialgift::f_ID> {};

}  // namespace Common
