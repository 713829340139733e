/*
 * Resolves a magazine's parts, reward, icon and name for the local player's sex, and finds
 * magazines by type or part. `MagazineID` parses the part cell at each call, and the name, the
 * list of all parts and the search by part build on it.
 */
#include "data/tables/Config_t_magazine.h"

#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_item.h"

namespace Common {

std::vector<uint32_t> Item_t_magazine::MagazineID() const {
    return Utility::ConvertExcel::ParseUIntArray2(ForLocalSex(f_MagazineMaleID, f_MagazineFemaleID));
}

std::vector<ItemInfo> Item_t_magazine::RewardList() const {
    return Utility::ConvertExcel::ParseRewards(ForLocalSex(f_MaleReward, f_FemaleReward));
}

const std::string& Item_t_magazine::IconName() const {
    // Refers to a string inside the row, so it must not outlive the table's data.
    return ForLocalSex(f_MaleIcon, f_FemaleIcon);
}

std::string Item_t_magazine::MagazineName() const {
    const auto parts = MagazineID();
    if (parts.empty()) return {};
    const auto item = Config_t_item::Instance()->GetConfig(parts.front());
    return item ? item->f_Name() : std::string();
}

RowList<Item_t_magazine> Config_t_magazine::GetConfigByType(EMagazineType type) const {
    return ConfigDic().Where([type](const Row& row) { return row.f_MagazineType == type; });
}

EMagazineType Config_t_magazine::GetTypeByIndex(uint16_t index) const {
    const auto magazine = GetConfig(index);
    return magazine ? magazine->f_MagazineType : EMagazineType::None;
}

const std::vector<uint32_t>& Config_t_magazine::AllMagazineItemId() const {
    // Parts are joined in row order and not made unique: one that is in two magazines appears
    // twice.
    return m_allMagazineItemId.Get([this] {
        std::vector<uint32_t> all;
        for (const Row* magazine : ConfigDic()) {
            const auto parts = magazine->MagazineID();
            all.insert(all.end(), parts.begin(), parts.end());
        }
        return all;
    });
}

uint16_t Config_t_magazine::GetIndexByPartID(uint32_t itemId) const {
    for (const Row* magazine : ConfigDic()) {
        // Only the local sex's parts are compared, so an item found solely in the other sex's
        // column gives 0.
        const auto parts = magazine->MagazineID();
        if (std::ranges::find(parts, itemId) != parts.end()) return magazine->f_Index;
    }
    return 0;
}

}  // namespace Common
