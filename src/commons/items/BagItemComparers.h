/// The orders of the bag.
#pragma once

#include "commons/items/ClientItemData.h"
#include "commons/items/ClothGroupInfo.h"
#include "types/BagSortTypes.h"

namespace Modules::Client {

/// What an outfit wears comes first, whatever the direction; then a key decides. Ties keep their order.
class BagItemOrder {
public:
    virtual ~BagItemOrder() = default;

    void Sort(ItemDataList& list) const;

    eBagItem2ndSortType type = eBagItem2ndSortType::LowToHigh;
    uint8_t groupsId = kCurrentClothGroup;
    /// Without it the key alone decides.
    bool isHaveEquiped = true;
    FIELDS(type, groupsId, isHaveEquiped)

protected:
    BagItemOrder(eBagItem2ndSortType direction, uint8_t outfit);

private:
    virtual uint32_t KeyOf(const ClientItemData& item) const = 0;
};

/// By the item table's order.
class BagItemComparer final : public BagItemOrder {
public:
    BagItemComparer(eBagItem2ndSortType direction, uint8_t outfit);

private:
    uint32_t KeyOf(const ClientItemData& item) const override;
};

/// By when the stack last grew.
class BagItemComparerByGetTime final : public BagItemOrder {
public:
    BagItemComparerByGetTime(eBagItem2ndSortType direction, uint8_t outfit, bool wornFirst);

private:
    uint32_t KeyOf(const ClientItemData& item) const override;
};

class BagItemComparerByQuality final : public BagItemOrder {
public:
    BagItemComparerByQuality(eBagItem2ndSortType direction, uint8_t outfit);

private:
    uint32_t KeyOf(const ClientItemData& item) const override;
};

}  // namespace Modules::Client
