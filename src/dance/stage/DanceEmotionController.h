/// Plays a song's emotion track on one dancer's face.
#pragma once

#include <span>

#include "dance/stage/DanceEmotionConfig.h"

namespace Modules {

class Player;

class DanceEmotionController {
public:
    void BeginEmotion(Player& dancer, std::span<const DanceEmotionData> entries);
    /// `time` is the music clock's.
    void Update(float time);

private:
    void Show(const DanceEmotionData& entry, float time);
    void SetWeight(FacialGroupType expression, float percent);

    Handle<Player> character;
    /// In the order of their key frames.
    std::vector<DanceEmotionData> emotionDatas;
    /// How many of them have started.
    size_t m_started = 0;
    std::vector<const DanceEmotionData*> executedList;
    // The avatar's own eyelids, in percent.
    float defaultEyeUp = 0;
    float defaultEyeDown = 0;
};

}  // namespace Modules
