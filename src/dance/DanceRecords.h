/// The records that the dance's messages carry.
#pragma once

#include "core/Game.h"
#include "net/Wire.h"
#include "types/DanceTypes.h"

namespace Common {

/// A room's dance settings.
struct DanceInfo {
    void Layout(auto& wire) {
        using Modules::Network::As;
        wire(m_nScene, As<uint8_t>(m_nMusicLevel), As<uint8_t>(m_nMusicMode), m_nMusicID, m_nReverseKey);
    }
    bool operator==(const DanceInfo&) const = default;

    /// A row of `Config_t_scene`.
    int32_t m_nScene = 0;
    DanceDifficultyLevel m_nMusicLevel{};
    DanceModeType m_nMusicMode{};
    /// A row of `Config_t_music`; in a room's settings, 0 is a random song.
    uint32_t m_nMusicID = 0;
    uint8_t m_nReverseKey = 0;
    FIELDS(m_nScene, m_nMusicLevel, m_nMusicMode, m_nMusicID, m_nReverseKey)
};

/// One judged note or arrow group. Each mode has its own use for most of the fields.
struct RankInfo {
    bool operator==(const RankInfo&) const = default;

    uint8_t m_nNodeType = 0;
    /// The `eNoteJudgeLevel` plus 1.
    uint8_t m_nRank = 0;
    /// A hit of a burst that was not broken.
    bool m_bBurst = false;
    bool m_bShowTime = false;
    uint8_t m_nNoteLevel = 0;
    uint8_t m_nSkillID = 0;
    uint8_t m_nReverseKey = 0;
    uint8_t m_nNormalKey = 0;
    FIELDS(m_nNodeType, m_nRank, m_bBurst, m_bShowTime, m_nNoteLevel, m_nSkillID, m_nReverseKey, m_nNormalKey)
};

struct DancingResult {
    uint32_t m_nRoleID = 0;
    /// From 1. Equal scores share a place.
    uint8_t m_nPlace = 0;
    uint8_t m_nGrade = 0;
    int32_t m_nScore = 0;
    uint16_t m_nPerfect = 0;
    uint16_t m_nGreat = 0;
    uint16_t m_nCool = 0;
    uint16_t m_nBad = 0;
    uint16_t m_nMiss = 0;
    uint16_t m_nMaxCombo = 0;
    FIELDS(m_nRoleID, m_nPlace, m_nGrade, m_nScore, m_nPerfect, m_nGreat, m_nCool, m_nBad, m_nMiss, m_nMaxCombo)
};

}  // namespace Common
