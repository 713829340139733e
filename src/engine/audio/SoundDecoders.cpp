#include "engine/audio/SoundDecoders.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>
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

/// The bytes of a sound file, read by the decoder as a file that it may seek in.
struct MemoryFile {
    std::string_view bytes;
    size_t at = 0;

    static size_t Read(void* to, size_t size, size_t count, void* self) {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        if (size == 0) return 0;
        const size_t items = std::min(count, (file.bytes.size() - file.at) / size);
        std::memcpy(to, file.bytes.data() + file.at, items * size);
        file.at += items * size;
        return items;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        const ogg_int64_t base = origin == SEEK_CUR   ? ogg_int64_t(file.at)
                                 : origin == SEEK_END ? ogg_int64_t(file.bytes.size())
                                                      : 0;
        if (base + offset < 0 || base + offset > ogg_int64_t(file.bytes.size())) return -1;
        file.at = size_t(base + offset);
        return 0;
    }

    static long Tell(void* self) { return long(static_cast<MemoryFile*>(self)->at); }
};

constexpr ov_callbacks kMemoryFile{MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};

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
    MemoryFile source{bytes};
    OggVorbis_File file;
    if (const int error = ov_open_callbacks(&source, &file, nullptr, 0, kMemoryFile); error != 0) {
        Fail("not an Ogg Vorbis sound (decoder error {})", error);
    }
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> owner(&file, ov_clear);

    const vorbis_info& format = *ov_info(&file, -1);
    if (format.channels > kMostChannels) Fail("an Ogg Vorbis sound of {} channels is not played", format.channels);
    const ogg_int64_t frames = ov_pcm_total(&file, -1);
    if (frames < 0 || frames > ogg_int64_t(kMostFrames)) {
        Fail("the Ogg Vorbis sound claims to hold {} frames", frames);
    }
    PcmSound sound{.sampleRate = static_cast<int>(format.rate), .channels = format.channels};
    sound.samples.resize(size_t(frames) * sound.channels);

    const auto out = reinterpret_cast<char*>(sound.samples.data());
    const size_t size = sound.samples.size() * sizeof(int16_t);
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    size_t decoded = 0;
    while (decoded < size) {
        int link = 0;
        const long read = ov_read(&file, out + decoded, int(std::min<size_t>(size - decoded, 1 << 20)), kBigEndian,
                                  sizeof(int16_t), 1, &link);
        if (read <= 0) break;
        const vorbis_info& linked = *ov_info(&file, link);
        if (linked.channels != format.channels || linked.rate != format.rate) {
            Fail("the Ogg Vorbis sound changes its format after {} of its {} frames",
                 decoded / sizeof(int16_t) / sound.channels, frames);
        }
        decoded += size_t(read);
    }
    const size_t framesDecoded = decoded / sizeof(int16_t) / sound.channels;
    if (framesDecoded != size_t(frames)) {
        Fail("the Ogg Vorbis sound breaks off after {} of its {} frames", framesDecoded, frames);
    }
    return sound;
}

}  // namespace Engine
