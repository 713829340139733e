#include "engine/audio/AudioClip.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"

namespace Engine {
namespace {

const AssetFormat kWavFormat = AssetFormat::Alone<AudioClip>(
    ".wav", [](AssetSource& source) { return std::make_shared<AudioClip>(DecodeWav(source.bytes)); });
const AssetFormat kOggFormat = AssetFormat::Alone<AudioClip>(
    ".ogg", [](AssetSource& source) { return std::make_shared<AudioClip>(DecodeOgg(source.bytes)); });

}  // namespace

AudioClip::AudioClip(PcmSound sound) : m_sound(std::move(sound)) {
    if (SampleRate() < 1 || Channels() < 1 || Channels() > 2) {
        Fail("a sound cannot have {} channels at {} Hz", Channels(), SampleRate());
    }
    if (Frames() == 0) Fail("the sound is empty");
}

}  // namespace Engine
