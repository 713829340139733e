/// The gifts that are sent in party rooms. A gift's id is also its item's and its goods'.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_party_rewardgift {
    uint32_t f_ID = 0;
    /// 0 plain, 1 with an effect, 2 broadcast.
    uint8_t f_level = 0;
    std::string f_texture;
    std::string f_effect;
    /// Seconds.
    std::string f_effectTime;
    uint8_t f_VipLV = 0;
    uint32_t f_GiftValue = 0;
    uint32_t f_GoldMasterValue = 0;
    uint32_t f_order = 0;
    FIELDS(f_ID, f_level, f_texture, f_effect, f_effectTime, f_VipLV, f_GiftValue, f_GoldMasterValue, f_order)
};

class Config_t_party_rewardgift : public KeyedTable<Config_t_party_rewardgift, &Item_t_party_rewardgift::f_ID> {
public:
    /// Both in the order in which they are shown.
    const RowList<Row>& CommonGift() const;
    const RowList<Row>& VipGift() const;

private:
    RowList<Row> SortedGifts(bool forVips) const;

    Cached<RowList<Row>> m_commonGiftList;
    Cached<RowList<Row>> m_vipGiftList;
};

}  // namespace Common
