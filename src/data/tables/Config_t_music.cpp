/*
 * Answers which modes a song may be danced in, how many stars it has, and which songs belong to a
 * language. The three star cells are parsed into per-row caches, which `GetMusicStar` indexes by
 * mode after choosing the cell by difficulty.
 */
#include "data/tables/Config_t_music.h"

#include "core/utility/Strings.h"
#include "data/Cells.h"

namespace Common {

bool Item_t_music::OffersMode(DanceModeType mode) const {
    // Whole numbers are compared, so mode 1 is not found in "11|12". An entry that does not parse
    // equals no mode.
    const auto isMode = [&](std::string_view number) { return TryParse<int>(number) == static_cast<int>(mode); };
    return std::ranges::any_of(Split(f_ModeLimit, '|'), isMode);
}

const std::vector<uint8_t>& Item_t_music::EasyStar() const {
    return m_easyStar.Get(Cells::NumbersByPosition<uint8_t>, f_Star1, "t_music f_Star1");
}

const std::vector<uint8_t>& Item_t_music::NormalStar() const {
    return m_normalStar.Get(Cells::NumbersByPosition<uint8_t>, f_Star2, "t_music f_Star2");
}

const std::vector<uint8_t>& Item_t_music::HardStar() const {
    return m_hardStar.Get(Cells::NumbersByPosition<uint8_t>, f_Star3, "t_music f_Star3");
}

int Config_t_music::GetMusicStar(uint32_t musicID, DanceModeType mode, DanceDifficultyLevel diff) const {
    return GetMusicStar(GetConfig(musicID), mode, diff);
}

int Config_t_music::GetMusicStar(Found<const Row> config, DanceModeType mode, DanceDifficultyLevel diff) {
    if (!config) return 0;
    // The mode's number is used directly as the position in the star list, so the cells must
    // follow the enum's order.
    const int position = static_cast<int>(mode);
    switch (diff) {
        case DanceDifficultyLevel::Easy: return Cells::NthOrZero(config->EasyStar(), position);
        case DanceDifficultyLevel::Normal: return Cells::NthOrZero(config->NormalStar(), position);
        case DanceDifficultyLevel::Hard: return Cells::NthOrZero(config->HardStar(), position);
        default: return 0;
    }
}

RowList<Item_t_music> Config_t_music::GetMusicByType(MusicLanguage type) const {
    // A row marked `All` is returned just for a request for `All`, not for a single language.
    return ConfigDic().Where([type](const Row& row) { return type == MusicLanguage::All || row.f_Languages == type; });
}

}  // namespace Common
