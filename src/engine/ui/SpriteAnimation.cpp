/*
 * Plays an animation by giving the node's Sprite one name after another; the list of names is
 * fetched at an update that finds it empty, as Play and SetPrefix leave it.
 */
#include "engine/ui/SpriteAnimation.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"

namespace Engine {

REFLECT(SpriteAnimation);

void SpriteAnimation::Play() {
    m_playing = true;
    m_position = 0;
    m_frames.clear();
}

void SpriteAnimation::SetPrefix(std::string prefix) {
    m_prefix = std::move(prefix);
    m_position = 0;
    m_frames.clear();
}

void SpriteAnimation::OnUpdate() {
    if (!m_playing) return;
    const Handle<Sprite> sprite = GetNode().GetComponent<Sprite>();
    if (!sprite || !sprite->GetAtlas()) return;
    if (m_frames.empty()) m_frames = sprite->GetAtlas()->Names(m_prefix);
    if (m_frames.empty()) return;

    const auto count = static_cast<float>(m_frames.size());
    if (loop) m_position = Repeat(m_position, count);
    // Without loop, a position of 4.2 among 4 frames ends the playing, yet the clamp still shows
    // frame 3 in this last update.
    m_playing = loop || m_position < count;
    sprite->SetSpriteName(m_frames[static_cast<size_t>(std::clamp(m_position, 0.0f, count - 1))]);
    m_position += framesPerSecond * Time::RealDelta();
}

}  // namespace Engine
