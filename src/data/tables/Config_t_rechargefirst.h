/// The gift for the first recharge.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_rechargefirst {
    std::string f_MaleRewardItem;
    std::string f_FeMaleRewardItem;
    std::string f_pic;
    FIELDS(f_MaleRewardItem, f_FeMaleRewardItem, f_pic)
};

class Config_t_rechargefirst : public ConstTable<Config_t_rechargefirst, Item_t_rechargefirst> {};

}  // namespace Common
