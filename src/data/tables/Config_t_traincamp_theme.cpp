/*
 * Parses a theme's album list and joins three parallel cells, the conditions and the male and
 * female rewards, into one list of targets. Both results are cached in the row.
 */
#include "data/tables/Config_t_traincamp_theme.h"

#include "core/utility/ConvertExcel.h"
#include "data/Cells.h"
#include "engine/base/Log.h"

namespace Common {

const std::vector<uint32_t>& Item_t_traincamp_theme::AlbumArray() const {
    return m_albumArray.Get(Cells::Numbers<uint32_t>, f_AlbumList, '|', "t_traincamp_theme f_AlbumList");
}

const std::vector<ThemeTargetReward>& Item_t_traincamp_theme::TargetRewardArray() const {
    return m_targetRewards.Get([this] {
        const auto counts =
            Cells::NumbersByPosition<uint8_t>(f_RewardConditions, "t_traincamp_theme f_RewardConditions");
        const auto male = Utility::ConvertExcel::ParseRewards(f_RewardMale);
        const auto female = Utility::ConvertExcel::ParseRewards(f_RewardFemale);
        // Entries pair up by position, so the shortest list sets the length. Three conditions with
        // three male and two female rewards give two targets and a log entry.
        const size_t complete = std::min({counts.size(), male.size(), female.size()});
        // Only missing rewards are logged; surplus ones are dropped silently.
        if (complete < counts.size())
            Engine::Log::Error("Item_t_traincamp_theme TargetRewardArray, theme {} has too few rewards", f_ThemeID);

        std::vector<ThemeTargetReward> targets;
        for (size_t i = 0; i < complete; ++i) targets.push_back({counts[i], male[i], female[i]});
        return targets;
    });
}

}  // namespace Common
