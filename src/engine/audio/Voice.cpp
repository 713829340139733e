/*
 * Steers one playback that the mixer reads on the device's thread. The public methods change it
 * under the mixer's lock, which is not recursive, so `StartAt` and `SettleEnd` expect it held and
 * take none. The clock runs ahead of the mixing, so a sound may be over by the clock while still
 * marked as playing; `SettleEnd` clears that up before a start, a pause or a seek.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace Engine {

Voice::Voice(std::shared_ptr<Mixer> mixer) : m_mixer(std::move(mixer)) {
    const std::lock_guard lock(m_mixer->m_mutex);
    // The mixer keeps this address, so the voice must not move and must take it back before it
    // dies.
    m_mixer->m_playbacks.push_back(&m_playback);
}

Voice::~Voice() {
    const std::lock_guard lock(m_mixer->m_mutex);
    m_mixer->Cut(m_playback);
    std::erase(m_mixer->m_playbacks, &m_playback);
}

void Voice::SetClip(std::shared_ptr<const AudioClip> clip) {
    // The device's thread never mixes the clip of a stopped voice, and holds its own share of one that it decodes
    // ahead of, so the old one is freed outside the lock.
    Stop();
    m_playback.clip = std::move(clip);
}

void Voice::SetVolume(float volume) {
    const std::lock_guard lock(m_mixer->m_mutex);
    // Written so that NaN also becomes 0.
    m_playback.volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

void Voice::SetLoop(bool loop) {
    const std::lock_guard lock(m_mixer->m_mutex);
    m_playback.loop = loop;
}

void Voice::Play() {
    const std::lock_guard lock(m_mixer->m_mutex);
    StartAt(m_mixer->m_framesRendered);
}

void Voice::PlayAt(double clockTime) {
    const std::lock_guard lock(m_mixer->m_mutex);
    StartAt(std::llround(clockTime * Mixer::kSampleRate));
}

void Voice::SettleEnd() {
    if (!m_mixer->HasRunOut(m_playback)) return;
    m_mixer->Cut(m_playback);
    m_playback.position = 0;
}

void Voice::StartAt(int64_t mixerFrame) {
    SettleEnd();
    if (!m_playback.clip || m_playback.playing) return;
    const int64_t missed = std::max<int64_t>(m_mixer->m_framesRendered - mixerFrame, 0);
    // Mixer frames become clip frames: starting 480 frames late skips 441 in a clip at 44,100 Hz.
    m_playback.position += static_cast<double>(missed) * m_playback.clip->SampleRate() / Mixer::kSampleRate;
    m_playback.startFrame = mixerFrame;
    // From the top the sound's own attack is kept; from anywhere else it fades in.
    m_playback.gain = m_playback.position == 0 ? m_playback.volume : 0;
    m_playback.playing = true;
    m_paused = false;
}

void Voice::Pause() {
    const std::lock_guard lock(m_mixer->m_mutex);
    SettleEnd();
    m_mixer->Cut(m_playback);
    m_paused = Clip() != nullptr;
}

void Voice::Stop() {
    const std::lock_guard lock(m_mixer->m_mutex);
    m_mixer->Cut(m_playback);
    m_playback.position = 0;
    m_paused = false;
}

bool Voice::IsPlaying() const {
    const std::lock_guard lock(m_mixer->m_mutex);
    return m_playback.playing && !m_mixer->HasRunOut(m_playback);
}

double Voice::Position() const {
    // `FramePosition` takes the lock itself, so it must not be held here.
    return Clip() ? static_cast<double>(FramePosition()) / Clip()->SampleRate() : 0;
}

void Voice::SetPosition(double seconds) {
    if (Clip()) SetFramePosition(std::llround(seconds * Clip()->SampleRate()));
}

int64_t Voice::FramePosition() const {
    const std::lock_guard lock(m_mixer->m_mutex);
    return static_cast<int64_t>(m_mixer->PositionNow(m_playback));
}

void Voice::SetFramePosition(int64_t frame) {
    if (!Clip()) return;
    const std::lock_guard lock(m_mixer->m_mutex);
    SettleEnd();
    // Read after `SettleEnd`, so that seeking does not restart a sound that has run out, and
    // before `Cut` silences it.
    const bool wasPlaying = m_playback.playing;
    m_mixer->Cut(m_playback);
    m_playback.position = static_cast<double>(std::clamp<int64_t>(frame, 0, Clip()->Frames()));
    // A voice still waiting for its scheduled start goes on waiting; one already begun starts
    // again from this moment.
    if (wasPlaying) StartAt(std::max<int64_t>(m_playback.startFrame, std::llround(m_mixer->FrameNow())));
}

}  // namespace Engine
