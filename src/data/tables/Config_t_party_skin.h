/// The looks of party rooms.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_party_skin {
    uint32_t f_SkinID = 0;
    /// 0 when open to everyone.
    uint8_t f_UnlockType = 0;
    std::string f_SkinPrice;
    FIELDS(f_SkinID, f_UnlockType, f_SkinPrice)
};

class Config_t_party_skin : public KeyedTable<Config_t_party_skin, &Item_t_party_skin::f_SkinID> {};

}  // namespace Common
