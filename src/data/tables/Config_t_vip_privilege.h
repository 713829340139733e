/// The texts that describe the privileges of VIP levels.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_vip_privilege {
    uint32_t f_ID = 0;
    std::string f_text_old;
    FIELDS(f_ID, f_text_old)

    std::string f_text() const { return Localized(f_text_old); }
};

class Config_t_vip_privilege : public KeyedTable<Config_t_vip_privilege, &Item_t_vip_privilege::f_ID> {};

}  // namespace Common
