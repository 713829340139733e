/// Shows in turn, on the sprite of its node, the sprites of the atlas whose names share a prefix. It keeps real time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

class SpriteAnimation final : public Component {
    REFLECTED(SpriteAnimation, Component)

    /// Starts from the first frame.
    void Play();
    void Pause() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }
    void SetPrefix(std::string prefix);

    float framesPerSecond = 12;
    bool loop = true;

private:
    void OnUpdate() override;

    std::string m_prefix;
    bool m_playing = true;
    FIELDS(framesPerSecond, loop, m_prefix, m_playing)

    std::vector<std::string> m_frames;
    float m_position = 0;  // in frames
};

}  // namespace Engine
