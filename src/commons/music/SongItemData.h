/// One song of a song list.
#pragma once

#include "data/tables/Config_t_music.h"

namespace Common {

struct SongItemData {
    /// The position in its list; -1 for the entry that stands for a random song, which has no row.
    int32_t index = 0;
    bool isSelected = false;
    Found<const Item_t_music> musicConfig;
    bool isRandom = false;
    /// The sort weight, kept for the songs whose row marks them new (1) or no longer new (2).
    uint32_t sort = 0;
    uint32_t musicId = 0;
    FIELDS(index, isSelected, isRandom, sort, musicId)

    /// Lists show the larger values, which are the new songs, first.
    uint32_t sortValue() const { return musicConfig && musicConfig->f_IsNew == 1 ? 2 : 0; }
};

}  // namespace Common
