/// The songs.
#pragma once

#include "data/Table.h"
#include "types/DanceTypes.h"

namespace Common {

struct Item_t_music {
    uint32_t f_MusicId = 0;
    std::string f_Title_old;
    std::string f_Resources;
    std::string f_Icon;
    std::string f_Artist_old;
    uint16_t f_BPM = 0;
    /// The length in seconds.
    uint16_t f_Time = 0;
    MusicLanguage f_Languages{};
    /// The `DanceModeType` numbers in which the song may be danced.
    std::string f_ModeLimit;
    uint8_t f_IsNew = 0;
    /// The note file.
    std::string f_NodeFile;
    /// Only background music, never danced to.
    bool f_Bgm = false;
    bool f_Death = false;
    bool f_Hide = false;
    bool f_LoversMode = false;
    /// Stars at the three difficulties, each with one entry for every mode from `VOS` to `Track`.
    std::string f_Star1;
    std::string f_Star2;
    std::string f_Star3;
    FIELDS(f_MusicId, f_Title_old, f_Resources, f_Icon, f_Artist_old, f_BPM, f_Time, f_Languages, f_ModeLimit, f_IsNew,
           f_NodeFile, f_Bgm, f_Death, f_Hide, f_LoversMode, f_Star1, f_Star2, f_Star3)

    std::string f_Title() const { return Localized(f_Title_old); }
    std::string f_Artist() const { return Localized(f_Artist_old); }
    bool OffersMode(DanceModeType mode) const;
    const std::vector<uint8_t>& EasyStar() const;
    const std::vector<uint8_t>& NormalStar() const;
    const std::vector<uint8_t>& HardStar() const;

private:
    Cached<std::vector<uint8_t>> m_easyStar;
    Cached<std::vector<uint8_t>> m_normalStar;
    Cached<std::vector<uint8_t>> m_hardStar;
};

class Config_t_music : public KeyedTable<Config_t_music, &Item_t_music::f_MusicId> {
public:
    /// 0 for a song, mode or difficulty that has no stars.
    int GetMusicStar(uint32_t musicID, DanceModeType mode, DanceDifficultyLevel diff) const;
    static int GetMusicStar(Found<const Row> config, DanceModeType mode, DanceDifficultyLevel diff);
    RowList<Row> GetMusicByType(MusicLanguage type) const;
};

}  // namespace Common
