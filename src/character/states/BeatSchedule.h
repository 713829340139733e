/// Sets a dance clip's time and speed so that its key frames land on the song's beats.
#pragma once

#include <vector>

#include "core/Game.h"

namespace Engine {
class ClipState;
}

namespace Modules {

class DanceAnimData;

class BeatSchedule {
public:
    /// `elapsed` is the music's seconds since the clip was due. A clip that starts early begins at once, and makes up
    /// for it by playing its later stretches more slowly.
    void Begin(ClipState& clip, const DanceAnimData& dance, float bpm, float elapsed);
    /// Takes up the next stretch's speed once the clip has reached a key frame.
    void Follow(ClipState& clip);

private:
    /// The part of the clip up to a key frame or to its end.
    struct Stretch {
        float endTime;
        float speed;
    };

    std::vector<Stretch> m_stretches;
    size_t m_keyBeatIndex = 0;
};

}  // namespace Modules
