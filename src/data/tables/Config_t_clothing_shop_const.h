/// The rules of the lucky club's wishes.
#pragma once

#include "data/Table.h"

namespace Common {

// Holds the wish settings, with rewards and drops for kinfolk and troupe in separate columns that
// stay unparsed text.
struct Item_t_clothing_shop_const {
    uint16_t f_ID = 0;
    std::string f_WishChip;
    uint8_t f_DailySendCount = 0;
    uint8_t f_RefreshWishListCD = 0;
    std::string f_KinfolkFixReward;
    std::string f_KinfolkAssistDrop;
    std::string f_TroupeFixReward;
    std::string f_TroupeAssistDrop;
    FIELDS(f_ID, f_WishChip, f_DailySendCount, f_RefreshWishListCD, f_KinfolkFixReward, f_KinfolkAssistDrop,
           f_TroupeFixReward, f_TroupeAssistDrop)
};

// Unlike the keyed tables, it names no key member, so f_ID is just another column.
class Config_t_clothing_shop_const : public ConstTable<Config_t_clothing_shop_const, Item_t_clothing_shop_const> {};

}  // namespace Common
