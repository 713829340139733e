/*
 * Ties a node's voice to the mixer of the world's `AudioSystem`, and measures its spectrum at the
 * frame being played.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"

namespace Engine {

REFLECT(AudioSource);

AudioSource::AudioSource() : Voice(Service<AudioSystem>().GetMixer()) {}

Spectrum AudioSource::GetSpectrum() const {
    return IsPlaying() ? MeasureSpectrum(*Clip(), FramePosition()) : Spectrum{};
}

}  // namespace Engine
