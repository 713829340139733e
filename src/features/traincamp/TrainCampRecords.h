/// What the game server keeps of a player's training: albums, songs, total scores and the ranking's looks.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "engine/reflect/Fields.h"

namespace Modules::Network {

/// The counts of one album's songs.
struct TrainCampAlbumInfo {
    int16_t m_nAlbumID = 0;
    uint8_t m_nPassedCount = 0;
    uint8_t m_nSCount = 0;
    uint8_t m_nACCount = 0;
    uint8_t m_nAPCount = 0;
    FIELDS(m_nAlbumID, m_nPassedCount, m_nSCount, m_nACCount, m_nAPCount)
};

/// The player's best at one song of an album.
struct TrainCampMusicInfo {
    /// The low byte of the song's position in its album.
    uint8_t m_nOrderID = 0;
    bool m_bAllCombo = false;
    bool m_bAllPerfect = false;
    int32_t m_nMaxScore = 0;
    /// An `eDanceGradeLevel`.
    uint8_t m_nGrade = 0;
    FIELDS(m_nOrderID, m_bAllCombo, m_bAllPerfect, m_nMaxScore, m_nGrade)
};

struct TrainCampScoreInfo {
    uint32_t m_nRoleID = 0;
    uint32_t m_nTotalScore = 0;
    uint32_t m_nUpdateTime = 0;
    FIELDS(m_nRoleID, m_nTotalScore, m_nUpdateTime)
};

/// A ranked player's score and looks.
struct TrainCampRankRoleInfo {
    uint32_t m_nScore = 0;
    std::vector<uint32_t> m_listItems;
    std::vector<uint16_t> m_listModelItems;
    std::vector<uint8_t> m_listFaceData;
    FIELDS(m_nScore, m_listItems, m_listModelItems, m_listFaceData)
};

}  // namespace Modules::Network
