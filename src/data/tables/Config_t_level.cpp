/*
 * Reads the level rewards for the local player's sex and gathers those that a rise in level makes
 * due. Each query picks the male or female cell through `RewardCell` and parses it afresh; only
 * the list of levels with rewards is cached.
 */
#include "data/tables/Config_t_level.h"

#include <string_view>

#include "core/utility/ConvertExcel.h"
#include "types/SexType.h"

namespace Common {

namespace {

/// Unlike most pairs, this one has nothing for a role that is neither boy nor girl.
std::string_view RewardCell(const std::string& male, const std::string& female) {
    const SexType sex = LocalSex();
    if (sex != SexType::Boy && sex != SexType::Girl) return {};
    return BySex(sex, male, female);
}

}  // namespace

bool Item_t_level::IsHasReward() const {
    return !RewardCell(f_BasicM, f_BasicF).empty() || !RewardCell(f_AdvancedM, f_AdvancedF).empty();
}

std::optional<std::vector<ItemInfo>> Item_t_level::BasicReward() const {
    const std::string_view cell = RewardCell(f_BasicM, f_BasicF);
    // An empty cell gives no value rather than an empty list, so callers must test the result
    // before use.
    if (cell.empty()) return std::nullopt;
    return Utility::ConvertExcel::ParseRewards(cell);
}

std::optional<ItemInfo> Item_t_level::AdvancedReward() const {
    return Utility::ConvertExcel::ParseReward(RewardCell(f_AdvancedM, f_AdvancedF));
}

const RowList<Item_t_level>& Config_t_level::AllLevelReward() const {
    // Cached per sex because `IsHasReward` looks at different columns for boys and girls.
    return m_allLevelReward.Get([this] { return ConfigDic().Where([](const Row& row) { return row.IsHasReward(); }); });
}

std::vector<ItemInfo> Config_t_level::GetLevelRewardByLevelDiff(uint16_t oldBasic, uint16_t newBasic,
                                                                uint16_t oldAdvanced, uint16_t newAdvanced) const {
    std::vector<ItemInfo> due;
    // The old level is excluded and the new one included: from 3 to 5 yields levels 4 and 5, and
    // equal levels yield nothing. The `int` counter lets the loop end even at 65535, where a
    // `uint16_t` would wrap to 0.
    for (int level = oldBasic + 1; level <= newBasic; ++level) {
        const auto row = GetConfig(static_cast<uint16_t>(level));
        if (!row) continue;
        if (const auto rewards = row->BasicReward()) due.insert(due.end(), rewards->begin(), rewards->end());
    }
    for (int level = oldAdvanced + 1; level <= newAdvanced; ++level) {
        const auto row = GetConfig(static_cast<uint16_t>(level));
        if (!row) continue;
        if (const auto reward = row->AdvancedReward()) due.push_back(*reward);
    }
    return due;
}

}  // namespace Common
