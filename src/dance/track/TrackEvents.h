/// What the track mode's controller, window and note pools tell each other. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

struct TrackUIRootActiveEventArgs : EventOf<TrackUIRootActiveEventArgs> {
    bool IsShow = false;
    FIELDS(IsShow)
};

/// Shows or hides the hints on the two buttons.
struct TrackShowButtonEventArgs : EventOf<TrackShowButtonEventArgs> {
    bool IsShow = false;
    float OneBeatTime = 0;
    FIELDS(IsShow, OneBeatTime)
};

/// The note with that `NoteNumb` is over.
struct TrackCalculeNoteScoreEventArgs : EventOf<TrackCalculeNoteScoreEventArgs> {
    int32_t NoteIndex = 0;
    FIELDS(NoteIndex)
};

/// The long note with that `NoteNumb` was pressed, held for another step, released or missed.
struct TrackCalculeHodeScoreEventArgs : EventOf<TrackCalculeHodeScoreEventArgs> {
    int32_t NoteIndex = 0;
    FIELDS(NoteIndex)
};

struct TrackLongNoteMissEventArgs : EventOf<TrackLongNoteMissEventArgs> {};

/// The last note of a track is over.
struct TrackCloseJudgeCircleEventArgs : EventOf<TrackCloseJudgeCircleEventArgs> {};

}  // namespace Modules::Event
