/// The training camp's albums.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_traincamp_album {
    uint32_t f_AlbumID = 0;
    /// 1 easy, 2 normal, 3 hard.
    uint8_t f_AlbumCover = 0;
    FIELDS(f_AlbumID, f_AlbumCover)
};

class Config_t_traincamp_album : public KeyedTable<Config_t_traincamp_album, &Item_t_traincamp_album::f_AlbumID> {};

}  // namespace Common
