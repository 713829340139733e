/// Takes one dancer through a song's clips and expressions, by the music clock.
#pragma once

#include "dance/stage/DanceEmotionController.h"
#include "engine/base/Callback.h"

namespace Modules {

class Choreography;
class DanceAnimData;
class MusicData;

class DanceAnimController final : public Object {
public:
    /// Leaves out the clips that the avatar or the choreography lacks.
    void InitController(Player& avatar, const MusicData& song, const Choreography& choreography);
    void BeginDance(std::span<const DanceEmotionData> emotions);
    void Update();

private:
    struct Entry {
        std::shared_ptr<const DanceAnimData> beats;
        float danceTime = 0;
    };

    void PlayNext();
    void OnClipEnd();

    Handle<Player> dancer;
    /// Made once and handed to every move, so that a move costs no memory.
    Action<> m_onClipEnd;
    DanceEmotionController emotionCtrl;
    float bpm = 0;
    std::vector<Entry> AnimList;
    /// The entry that is to play next.
    size_t animIndex = 0;
    /// Before that, the music clock is not this song's.
    bool m_hasBegun = false;
};

}  // namespace Modules
