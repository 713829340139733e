/// What the mall's model tries on: the item at each part, the outfit the fitting started from, and the default clothes
/// that fill a part when an item comes off or a suit is replaced. Which tried-on goods go into the buy-all or give-all
/// list, and what the player wears after buying, follow from it. It holds item ids only; the window dresses the model.
#pragma once

#include <map>
#include <vector>

#include "commons/items/ClientItemData.h"
#include "commons/items/ClothGroupInfo.h"
#include "features/mall/ClientGoodsData.h"
#include "types/ItemTypes.h"
#include "types/SexType.h"

namespace Modules::Client {

class FittingClothesLogicOfMall {
public:
    /// One tried-on piece.
    struct MallFittingClothData {
        ItemCoustum_2rdType m_Pos = ItemCoustum_2rdType::Hair;
        uint32_t m_ItemID = 0;
        FIELDS(m_Pos, m_ItemID)

        /// Nothing changes without an item.
        void SetData(const ItemDataPtr& item);
        MallFittingClothData Clone() const;
    };
    using Outfit = std::map<ItemCoustum_2rdType, MallFittingClothData>;

    /// What a click on a goods did.
    enum TryOnResult : int32_t { Refused = 0, PutOn = 1, TakenOff = 2 };

    virtual ~FittingClothesLogicOfMall() = default;

    void InitData(SexType sex);
    /// Empties the try-on and starting outfits; the defaults stay.
    void CleanData();
    int32_t TryOnCloth(const ClientGoodsData& goods);
    bool CheckIsTryOn(const ClientGoodsData& goods) const;
    /// Whether a part holds an item that the start did not; a part emptied does not count.
    bool WhetherToChange() const;
    /// Back to the starting outfit, with what its suits cover taken off again.
    void RecoverDefaultCloth();
    bool SetBuyAllFittingClothesData();
    bool SetSendAllFittingClothesData();
    /// Whether a tried-on item is sold in the mall but not for sale, and, with `checkOwned`, not held either.
    bool HasNotSaleItem(bool checkOwned) const;
    /// Puts on what was just bought to be worn, as a tap on each goods would, unless it is on already: a goods bought
    /// from its cell's button was never tried on.
    void TryOnBoughtCloth(const std::vector<uint32_t>& itemIds);
    /// The held copies of the tried-on items, ready to be worn.
    ClothMap GetConvertClothGroupInfo() const;
    void GetOriginClothItemList(std::vector<uint32_t>& list) const;
    bool WasSelfData() const;

    const Outfit& CurClothes() const;

protected:
    // The player's data, which a test replaces.
    virtual ItemDataList GetCurrentEquipedCloth() const;
    virtual ItemDataPtr GetDefaultCloth(ItemCoustum_2rdType part) const;
    virtual SexType GetSelfSex() const;
    virtual uint32_t GetItemAllCount(uint32_t itemId) const;
    virtual ItemDataPtr GetItemByItemID(uint32_t itemId) const;
    virtual ItemDataPtr GetEquipItem(uint32_t itemId) const;

private:
    void RemoveSuitData(ItemCoustum_2rdType suit);
    void PutOnDefaultCloth(ItemCoustum_2rdType part);
    int32_t TryOffCloth(const ItemDataPtr& item);
    void CoverBySuits();
    bool Wears(ItemCoustum_2rdType part) const;

    Outfit m_CurClothes;
    Outfit m_OriginCloth;
    Outfit m_DefaultCloth;
    /// Written by each default fill: true when the piece came from the start, false from the defaults. Kept for
    /// scripts; nothing reads it.
    std::map<ItemCoustum_2rdType, bool> m_TryoffPos;
    SexType m_PlayerType = SexType::Boy;
    SexType m_CurType = SexType::Boy;
    FIELDS(m_CurClothes, m_OriginCloth, m_DefaultCloth, m_TryoffPos, m_PlayerType, m_CurType)
};

}  // namespace Modules::Client
