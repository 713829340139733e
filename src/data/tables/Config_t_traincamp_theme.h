/// The training camp's themes: albums, and rewards for the S grades reached in them.
#pragma once

#include "data/Table.h"
#include "types/ThemeTargetReward.h"

namespace Common {

// Describes one theme, found by its id. The album list, reward conditions and rewards arrive as
// text, and the two list methods parse them into caches held by the row.
struct Item_t_traincamp_theme {
    uint8_t f_ThemeID = 0;
    std::string f_ThemeName_old;
    std::string f_AlbumList;
    uint32_t f_UnlockLevel = 0;
    std::string f_RewardConditions;
    std::string f_RewardMale;
    std::string f_RewardFemale;
    FIELDS(f_ThemeID, f_ThemeName_old, f_AlbumList, f_UnlockLevel, f_RewardConditions, f_RewardMale, f_RewardFemale)

    std::string f_ThemeName() const { return Localized(f_ThemeName_old); }
    const std::vector<uint32_t>& AlbumArray() const;
    // Each target joins the condition, male reward and female reward at the same position, and
    // positions that lack any of the three are left out.
    const std::vector<ThemeTargetReward>& TargetRewardArray() const;

private:
    Cached<std::vector<uint32_t>> m_albumArray;
    Cached<std::vector<ThemeTargetReward>> m_targetRewards;
};

class Config_t_traincamp_theme : public KeyedTable<Config_t_traincamp_theme, &Item_t_traincamp_theme::f_ThemeID> {};

}  // namespace Common
