/// The rules of families and couples.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_family_const {
    uint32_t f_ID = 0;
    /// Seconds after a break-up in which a player accepts no confession.
    uint32_t f_CD = 0;
    uint16_t f_CoupleMinLevel = 0;
    std::string f_FamilyGift;
    FIELDS(f_ID, f_CD, f_CoupleMinLevel, f_FamilyGift)
};

class Config_t_family_const : public ConstTable<Config_t_family_const, Item_t_family_const> {};

}  // namespace Common
