/// What the key-channel mode's controller tells its windows. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"
#include "dance/vos/VOSNote.h"

namespace Modules::Event {

/// The keys are to appear or disappear.
struct OnVosShowUIEventArgs : EventOf<OnVosShowUIEventArgs> {
    bool IsShow = false;
    FIELDS(IsShow)
};

/// In the tutorial dance, a widget was made for a single note, a double's head or a long note's start.
struct OnVosGuideCreateNoteEventArgs : EventOf<OnVosGuideCreateNoteEventArgs> {
    VOSNotePtr NextNote;
    /// Seconds of music.
    float MusicTime = 0;
    FIELDS(NextNote, MusicTime)
};

}  // namespace Modules::Event

namespace Modules::Event {

/// The tutorial dance is over. Nothing in the client listens.
struct OnFinishVOSGuideDanceEventArgs : EventOf<OnFinishVOSGuideDanceEventArgs> {};

}  // namespace Modules::Event
