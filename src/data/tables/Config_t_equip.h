/// Wearable items with their models, animations and suits.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_equip {
    uint32_t f_ItemID = 0;
    std::string f_Name_old;
    std::string f_Model;
    /// Has an animation for moving.
    bool f_CanAction = false;
    bool f_EnterAction = false;
    std::string f_EnterEffect;
    bool f_StandbyAction = false;
    bool f_RestAction = false;
    uint8_t f_RidePosition = 0;
    /// A skin's colour: "red,green,blue,alpha".
    std::string f_SkinValue;
    /// A vehicle's speed.
    float f_Speed = 0;
    bool f_CanEffect = false;
    bool f_FollowingFody = false;
    std::string f_PutonEffAudio;
    std::string f_MoveEffAudio;
    // 0 means that the item belongs to no suit; items with the same other value form one suit.
    uint32_t f_SuitID = 0;
    FIELDS(f_ItemID, f_Name_old, f_Model, f_CanAction, f_EnterAction, f_EnterEffect, f_StandbyAction, f_RestAction,
           f_RidePosition, f_SkinValue, f_Speed, f_CanEffect, f_FollowingFody, f_PutonEffAudio, f_MoveEffAudio,
           f_SuitID)

    std::string f_Name() const { return Localized(f_Name_old); }
    bool IsSuit() const { return f_SuitID != 0; }
};

class Config_t_equip : public KeyedTable<Config_t_equip, &Item_t_equip::f_ItemID> {
public:
    // Key 0 is refused before the lookup, because the grouping takes in the items without a suit
    // as well, and they would otherwise come back as one huge suit.
    Found<const RowList<Row>> GetSuit(uint32_t key) const { return key == 0 ? nullptr : SuitDic().Find(key); }

private:
    const RowGroups<uint32_t, Row>& SuitDic() const {
        // Groups by `f_SuitID` over all rows, unfiltered. With suit ids 7, 0, 7 the first and
        // third rows share group 7.
        return m_suitDic.Get([this] { return GroupRows(AllRows(), &Row::f_SuitID); });
    }

    Cached<RowGroups<uint32_t, Row>> m_suitDic;
};

}  // namespace Common
