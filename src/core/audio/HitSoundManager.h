/// Plays the sounds of struck notes on three voices of its own, so that no other sound can delay or displace them.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"

namespace Engine {
class AudioClip;
class Voice;
}  // namespace Engine

namespace Common {

/// Silent before `Init` and after `Dispose`.
class HitSoundManager : public Singleton<HitSoundManager> {
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    HitSoundManager();
    ~HitSoundManager();

    void Init();
    void Dispose();

    /// The clip that was first played under this name. It is kept from then on, also when its bundle is closed.
    const Clip& GetAudioPointer(const std::string& name, const Clip& clip);

    /// Two voices take turns, so a hit cuts off only the one before the previous.
    void PlayOne(const std::string& name, const Clip& clip, float volume);
    void PlayLoop(const std::string& name, const Clip& clip, float volume);
    void StopLoop();

private:
    struct PlayOptions {
        float volume = 1;
        bool loop = false;
    };

    struct OneTwoAlternate {
        size_t NextNativeSourceIndex();

        bool first = false;
    };

    void Play(size_t source, const Clip& clip, PlayOptions options);

    std::unordered_map<std::string, Clip> dicPointer;
    OneTwoAlternate oneTwoAlternateSelector;
    std::vector<std::unique_ptr<Engine::Voice>> m_sources;
};

}  // namespace Common
