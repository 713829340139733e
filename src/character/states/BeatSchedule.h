/// Sets a dance clip's time and speed so that its key frames land on the song's beats.
#pragma once

#include "core/Game.h"

namespace Engine {
class ClipState;
}

namespace Modules {

class DanceAnimData;

class BeatSchedule {
public:
    /// `elapsed` is the music's seconds since the clip was due. A clip that starts early begins at once, and makes up
    /// for it by playing its later stretches more slowly. `dance` is read again by `Follow`, so it must outlive the
    /// clip's schedule (the dancing state holds it for as long as it dances).
    void Begin(ClipState& clip, const DanceAnimData& dance, float bpm, float elapsed);
    /// Takes up the next stretch's speed once the clip has reached a key frame.
    void Follow(ClipState& clip);

private:
    /// The part of the clip up to a key frame or to its end.
    struct Stretch {
        float endTime;
        float speed;
    };

    /// Worked out when it is needed rather than kept in a list, so that a dance move costs no memory.
    Stretch StretchAt(size_t index) const;

    const DanceAnimData* m_dance = nullptr;
    float m_bpm = 0;
    /// How much sooner than its beat the clip began, in the music's seconds; never negative.
    float m_earliness = 0;
    /// None for a clip that has neither key frames nor beats.
    size_t m_stretchCount = 0;
    size_t m_keyBeatIndex = 0;
};

}  // namespace Modules
