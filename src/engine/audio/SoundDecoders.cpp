#include "engine/audio/SoundDecoders.h"

#include <SDL.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <memory>

#include "engine/base/Error.h"

namespace Engine {
namespace {

constexpr int kMostChannels = 2;
/// Half an hour at 48 kHz; a damaged length must not exhaust the memory.
constexpr size_t kMostFrames = 30 * 60 * 48'000;

/// The decoder takes a stream that was cut short for a shorter sound.
void CheckOggPages(std::string_view bytes) {
    constexpr size_t kFlagsAt = 5;
    constexpr size_t kHeaderSize = 27;
    constexpr char kLastPageFlag = 0x04;
    while (bytes.size() >= kHeaderSize && bytes.starts_with("OggS")) {
        const auto segmentCount = static_cast<uint8_t>(bytes[kHeaderSize - 1]);
        size_t pageSize = kHeaderSize + segmentCount;
        for (const char size : bytes.substr(kHeaderSize, segmentCount)) pageSize += static_cast<uint8_t>(size);
        if (pageSize > bytes.size()) break;
        if (bytes[kFlagsAt] & kLastPageFlag) return;
        bytes.remove_prefix(pageSize);
    }
    Fail("not a complete Ogg stream");
}

}  // namespace

PcmSound DecodeWav(std::string_view bytes) {
    // By default a file that was cut short would load as a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, &format, &data,
                        &size)) {
        Fail("not a WAV sound: {}", SDL_GetError());
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> dataOwner(data, SDL_FreeWAV);

    PcmSound sound{.sampleRate = format.freq, .channels = std::min<int>(format.channels, kMostChannels)};
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, sound.channels, format.freq),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0) {
        Fail("unsupported WAV format: {}", SDL_GetError());
    }
    const int convertedSize = SDL_AudioStreamAvailable(converter.get());
    sound.samples.resize(convertedSize / sizeof(int16_t));
    SDL_AudioStreamGet(converter.get(), sound.samples.data(), convertedSize);
    return sound;
}

PcmSound DecodeOgg(std::string_view bytes) {
    CheckOggPages(bytes);
    int error = 0;
    const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream(
        stb_vorbis_open_memory(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), &error,
                               nullptr),
        stb_vorbis_close);
    if (!stream) Fail("not an Ogg Vorbis sound (decoder error {})", error);

    const stb_vorbis_info format = stb_vorbis_get_info(stream.get());
    const size_t frames = stb_vorbis_stream_length_in_samples(stream.get());
    if (frames > kMostFrames) Fail("the Ogg Vorbis sound claims to hold {} frames", frames);
    PcmSound sound{.sampleRate = static_cast<int>(format.sample_rate),
                   .channels = std::min(format.channels, kMostChannels)};
    sound.samples.resize(frames * sound.channels);
    const size_t decoded = stb_vorbis_get_samples_short_interleaved(stream.get(), sound.channels, sound.samples.data(),
                                                                    static_cast<int>(sound.samples.size()));
    if (decoded != frames) Fail("the Ogg Vorbis sound breaks off after {} of its {} frames", decoded, frames);
    return sound;
}

}  // namespace Engine
