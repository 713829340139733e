/// The songs of the training camp's albums.
#pragma once

#include "core/utility/ConvertExcel.h"
#include "data/Table.h"
#include "types/DanceTypes.h"

namespace Common {

// Describes one song of an album and parses its two award cells through caches in the row. The
// table identifies a song by album and index together, and groups the rows by album so that a song
// is sought only among those of its own album.
struct Item_t_traincamp_music {
    uint32_t f_AlbumID = 0;
    uint16_t f_MusicIndex = 0;
    uint32_t f_MusicID = 0;
    DanceModeType f_MusicMode{};
    /// The difficulty, counted from 1.
    uint8_t f_MusicStar = 0;
    std::string f_FirstAward;
    std::string f_Award;
    FIELDS(f_AlbumID, f_MusicIndex, f_MusicID, f_MusicMode, f_MusicStar, f_FirstAward, f_Award)

    const std::vector<ItemInfo>& FirstAwardArray() const {
        // The first award and the regular award have separate caches, since they come from
        // different cells.
        return m_firstAwardArray.Get(Utility::ConvertExcel::ParseRewards, f_FirstAward);
    }
    const std::vector<ItemInfo>& AwardArray() const {
        return m_awardArray.Get(Utility::ConvertExcel::ParseRewards, f_Award);
    }

private:
    Cached<std::vector<ItemInfo>> m_firstAwardArray;
    Cached<std::vector<ItemInfo>> m_awardArray;
};

class Config_t_traincamp_music
    : public Table<Config_t_traincamp_music, Item_t_traincamp_music, &Item_t_traincamp_music::f_AlbumID,
                   &Item_t_traincamp_music::f_MusicIndex> {
public:
    // Yields groups of rows by album, not single rows by key.
    const RowGroups<uint32_t, Row>& ConfigDic() const {
        return m_configDic.Get([this] { return GroupRows(AllRows(), &Row::f_AlbumID); });
    }
    const RowList<Row>& GetAllMusicInAlbum(uint32_t albumId) const { return ConfigDic().RowsOf(albumId); }
    Found<const Row> GetMusic(uint32_t albumId, uint16_t index) const {
        // Compares the stored index instead of using it as a position, so gaps and row order do
        // not matter: index 5 is found even if it is the album's third row. An index that the
        // album lacks finds nothing.
        return FirstWhere(GetAllMusicInAlbum(albumId), [index](const Row& row) { return row.f_MusicIndex == index; });
    }

private:
    Cached<RowGroups<uint32_t, Row>> m_configDic;
};

}  // namespace Common
