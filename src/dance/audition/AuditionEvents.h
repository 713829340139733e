/// How the arrow mode's controller drives its window. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"
#include "dance/audition/AuditionGroup.h"

namespace Modules::Event {

/// The beat bar appears or goes. Its cursor sweeps once in `BeatTime`, from `BeginTime` of the music on.
struct AuditionChangeUIActiveEventArgs : EventOf<AuditionChangeUIActiveEventArgs> {
    bool IsShow = false;
    float BeatTime = 0;
    float BeginTime = 0;
    FIELDS(IsShow, BeatTime, BeginTime)
};

/// A group appears or goes. In between, the window records the player's hits in it.
struct AuditionChangeArrowsActiveEventArgs : EventOf<AuditionChangeArrowsActiveEventArgs> {
    bool IsShow = false;
    std::shared_ptr<AuditionGroup> Group;
    float OneBeatTime = 0;
    FIELDS(IsShow, Group, OneBeatTime)
};

/// `ComboNumb` is the run of Perfects, this group included.
struct AuditionShowJudgeLevelEventArgs : EventOf<AuditionShowJudgeLevelEventArgs> {
    eNoteJudgeLevel Level = eNoteJudgeLevel::Miss;
    uint16_t ComboNumb = 0;
    FIELDS(Level, ComboNumb)
};

}  // namespace Modules::Event
