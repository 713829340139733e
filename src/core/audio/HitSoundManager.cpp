/*
 * Plays hits on voices made straight on the mixer: voice 0 for the looping sound, 1 and 2 for
 * single hits. Both kinds get their clip from `GetAudioPointer` and end in `Play`, which does
 * nothing while there are no voices.
 */
#include "core/audio/HitSoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Voice.h"
#include "engine/base/Service.h"

namespace Common {
namespace {

constexpr size_t kLoopSource = 0;
constexpr size_t kSourceCount = 3;

}  // namespace

HitSoundManager::HitSoundManager() = default;
HitSoundManager::~HitSoundManager() = default;

void HitSoundManager::Init() {
    // Tops up to three, so calling it again adds none.
    while (m_sources.size() < kSourceCount) {
        m_sources.push_back(std::make_unique<Engine::Voice>(Engine::Service<Engine::AudioSystem>().GetMixer()));
    }
}

void HitSoundManager::Dispose() {
    m_sources.clear();
    dicPointer.clear();
}

const HitSoundManager::Clip& HitSoundManager::GetAudioPointer(const std::string& name, const Clip& clip) {
    // An entry already there is left alone, and a different clip passed under its name is ignored
    // until `Dispose` empties the map.
    return dicPointer.try_emplace(name, clip).first->second;
}

void HitSoundManager::PlayOne(const std::string& name, const Clip& clip, float volume) {
    Play(oneTwoAlternateSelector.NextNativeSourceIndex(), GetAudioPointer(name, clip), {.volume = volume});
}

void HitSoundManager::PlayLoop(const std::string& name, const Clip& clip, float volume) {
    Play(kLoopSource, GetAudioPointer(name, clip), {.volume = volume, .loop = true});
}

void HitSoundManager::StopLoop() {
    if (!m_sources.empty()) m_sources[kLoopSource]->Stop();
}

void HitSoundManager::Play(size_t source, const Clip& clip, PlayOptions options) {
    if (m_sources.empty()) return;
    Engine::Voice& voice = *m_sources[source];
    voice.SetClip(clip);
    voice.SetVolume(options.volume);
    voice.SetLoop(options.loop);
    voice.Play();
}

size_t HitSoundManager::OneTwoAlternate::NextNativeSourceIndex() {
    // Starts false, so the indices run 1, 2, 1 and never reach the loop's voice.
    first = !first;
    return first ? 1 : 2;
}

}  // namespace Common
