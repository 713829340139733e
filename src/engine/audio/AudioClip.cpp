/*
 * Turns the bytes of a WAV or Ogg asset into a clip, held whole as samples or kept as a stream
 * that decodes while it is read. Both constructors copy the rate, channels and frame count into
 * plain fields before checking them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Error.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> DecodeOggClip(AssetSource& source) {
    // A sound of exactly 2 seconds is still decoded whole. Only a stream reads its bytes later, so
    // only it takes them over.
    if (OggSeconds(source.bytes) > AudioClip::kLongestWholeSeconds) {
        return std::make_shared<AudioClip>(std::make_unique<OggStream>(std::move(source.bytes)));
    }
    return std::make_shared<AudioClip>(DecodeOgg(source.bytes));
}

const AssetFormat kWavFormat = AssetFormat::Alone<AudioClip>(
    ".wav", [](AssetSource& source) { return std::make_shared<AudioClip>(DecodeWav(source.bytes)); });
const AssetFormat kOggFormat = AssetFormat::Alone<AudioClip>(".ogg", &DecodeOggClip);

}  // namespace

AudioClip::AudioClip(PcmSound sound)
    : m_whole(std::move(sound)), m_sampleRate(m_whole.sampleRate), m_channels(m_whole.channels) {
    // Samples are interleaved, so 6 of them in stereo make 3 frames. Without channels the division
    // is skipped, and `CheckFormat` throws.
    if (m_channels > 0) m_frames = std::ssize(m_whole.samples) / m_channels;
    CheckFormat();
}

AudioClip::AudioClip(std::unique_ptr<OggStream> stream)
    : m_stream(std::move(stream)),
      m_sampleRate(m_stream->SampleRate()),
      m_channels(m_stream->Channels()),
      m_frames(m_stream->Frames()) {
    CheckFormat();
}

AudioClip::~AudioClip() = default;

void AudioClip::CheckFormat() const {
    if (SampleRate() < 1 || Channels() < 1 || Channels() > 2) {
        Fail("a sound cannot have {} channels at {} Hz", Channels(), SampleRate());
    }
    if (Frames() == 0) Fail("the sound is empty");
}

}  // namespace Engine
