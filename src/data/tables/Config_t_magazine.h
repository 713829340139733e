/// Magazines: sets of items whose complete collection earns a reward.
#pragma once

#include "data/LocalSex.h"
#include "data/Table.h"
#include "types/ItemInfo.h"
#include "types/MagazineTypes.h"

namespace Common {

struct Item_t_magazine {
    uint16_t f_Index = 0;
    EMagazineType f_MagazineType{};
    std::string f_MagazineMaleID;
    std::string f_MagazineFemaleID;
    std::string f_MaleReward;
    std::string f_FemaleReward;
    std::string f_MaleIcon;
    std::string f_FemaleIcon;
    std::string f_Time;
    uint16_t f_Sort = 0;
    FIELDS(f_Index, f_MagazineType, f_MagazineMaleID, f_MagazineFemaleID, f_MaleReward, f_FemaleReward, f_MaleIcon,
           f_FemaleIcon, f_Time, f_Sort)

    /// The parts. Like the reward, the icon and the name they depend on the local player's sex.
    std::vector<uint32_t> MagazineID() const;
    std::vector<ItemInfo> RewardList() const;
    const std::string& IconName() const;
    /// The name of the first part.
    std::string MagazineName() const;
    EMagazineType MagezineType() const { return f_MagazineType; }
};

class Config_t_magazine : public KeyedTable<Config_t_magazine, &Item_t_magazine::f_Index> {
public:
    RowList<Row> GetConfigByType(EMagazineType type) const;
    EMagazineType GetTypeByIndex(uint16_t index) const;
    /// The parts of all magazines, for the local player's sex.
    const std::vector<uint32_t>& AllMagazineItemId() const;
    /// The first magazine that holds the part; 0 for none.
    uint16_t GetIndexByPartID(uint32_t itemId) const;

private:
    CachedPerSex<std::vector<uint32_t>> m_allMagazineItemId;
};

}  // namespace Common
