/*
 * Splits the gifts into a common and a VIP list, each sorted by `f_order` and cached on its own.
 */
#include "data/tables/Config_t_party_rewardgift.h"

namespace Common {

const RowList<Item_t_party_rewardgift>& Config_t_party_rewardgift::CommonGift() const {
    return m_commonGiftList.Get([this] { return SortedGifts(false); });
}

const RowList<Item_t_party_rewardgift>& Config_t_party_rewardgift::VipGift() const {
    return m_vipGiftList.Get([this] { return SortedGifts(true); });
}

RowList<Item_t_party_rewardgift> Config_t_party_rewardgift::SortedGifts(bool forVips) const {
    // Level 0 goes to the common list and any other level to the VIP list, so no gift is in both.
    auto gifts = RowsWhere([forVips](const Row& row) { return (row.f_VipLV != 0) == forVips; });
    std::ranges::stable_sort(gifts, {}, &Row::f_order);
    return gifts;
}

}  // namespace Common
