/// A row of arrows that the player types in order, and then confirms on the beat.
#pragma once

#include <vector>

#include "dance/NoteJudgeRange.h"

namespace Modules {

NAMED_ENUM(AuditionArrowsDirection, uint8_t, None, Up, Down, Left, Right, End);
/// The keys. The first four have their directions' numbers.
NAMED_ENUM(AuditionBeatType, uint8_t, Up = 1, Down, Left, Right, Beat);
/// A reverse arrow takes the opposite key. Only common ones are generated.
NAMED_ENUM(AuditionArrowType, uint8_t, common, reverse, doubleKey);
/// A level's number is its number of arrows.
NAMED_ENUM(AuditionLevelState, uint8_t, Wait, Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9,
           Level10, Level11);

struct AuditionArrows {
    /// The key that hits it.
    AuditionBeatType Key() const;

    AuditionArrowsDirection arrowsDir = AuditionArrowsDirection::Up;
    AuditionArrowType arrowType = AuditionArrowType::common;
    bool isHit = false;
};

struct AuditionGroup {
    /// Marks the next arrow when this is its key.
    bool CheckNextHit(AuditionBeatType key);
    bool IsAllHit() const;
    void ResetArrowsHit();

    std::vector<AuditionArrows> arrowsList;
    /// `Wait` for the lead-in, which has no arrows and never scores.
    AuditionLevelState levelState = AuditionLevelState::Wait;
    /// How many beats it takes, the pause after it included.
    int32_t beat = 0;
    int32_t curArrowIndex = 0;
    /// Among the song's scoring groups, from 0.
    int32_t groupIndex = 0;
    // Seconds of music.
    float displayTime = 0;
    float hideTime = 0;
    /// Show time begins when it closes.
    bool isShowTime = false;
    bool isShow = false;
    bool isHitBeat = false;
    /// In beats around the bar's fourth.
    JudgeRanges rangeList;
    eNoteJudgeLevel judgeLevel = eNoteJudgeLevel::Miss;
    AuditionArrowType groupType = AuditionArrowType::common;
};

}  // namespace Modules
