/*
 * Turns WAV and Ogg Vorbis bytes held in memory into signed 16-bit samples, with SDL for the one
 * and vorbisfile for the other. The Ogg functions all go through `OpenedOgg`, which checks the
 * pages, opens the bytes as a seekable file and refuses unplayable formats before a sample is
 * decoded. `DecodeOgg` then decodes everything at once, while `OggStream` keeps the file open and
 * seeks to the stretch that is wanted. A decoder has a single read position, so once an
 * `OggStream` is built it moves only under `m_decoding`, and `m_decodedTo` tells where it stands.
 */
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
        // A page is a header, a table of segment sizes and the segments: two segments of 255 and
        // 10 bytes make 27 + 2 + 265 = 294.
        size_t pageSize = kHeaderSize + segmentCount;
        // Sizes are read unsigned, since a signed `char` would turn 255 into -1. When the table
        // itself is cut short, `substr` gives what is left, and the page, which counts the whole
        // table, then proves longer than the bytes.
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
        // Whole items only, as `fread` does: with 10 bytes left, a request for five items of 4
        // bytes gets two.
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
        // The end itself is allowed. A refused seek leaves `at` as it was, so it never passes the
        // size and the subtraction in `Read` cannot wrap.
        if (base + offset < 0 || base + offset > ogg_int64_t(file.bytes.size())) return -1;
        file.at = size_t(base + offset);
        return 0;
    }

    static long Tell(void* self) { return long(static_cast<MemoryFile*>(self)->at); }
};

// There is no close function, because the view does not own the bytes.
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
    // `Fail` throws, so SDL's buffer needs an owner before the conversion can go wrong.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> dataOwner(data, SDL_FreeWAV);

    PcmSound sound{.sampleRate = format.freq, .channels = std::min<int>(format.channels, kMostChannels)};
    // The rate is the same on both sides, so only the sample format and the channels change: six
    // channels are mixed down to two, and mono stays mono.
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

namespace {

constexpr int kBigEndian = std::endian::native == std::endian::big;
/// What the decoder is asked for at a time.
constexpr size_t kLargestRead = 1 << 20;

/// An opened Ogg Vorbis file of at most two channels and a sane length.
struct OpenedOgg {
    explicit OpenedOgg(std::string_view bytes) : source{bytes} {
        CheckOggPages(bytes);
        if (const int error = ov_open_callbacks(&source, &file, nullptr, 0, kMemoryFile); error != 0) {
            Fail("not an Ogg Vorbis sound (decoder error {})", error);
        }
        const vorbis_info& format = *ov_info(&file, -1);
        if (format.channels > kMostChannels) {
            ov_clear(&file);
            Fail("an Ogg Vorbis sound of {} channels is not played", format.channels);
        }
        channels = format.channels;
        sampleRate = static_cast<int>(format.rate);
        frames = ov_pcm_total(&file, -1);
        if (frames < 0 || frames > ogg_int64_t(kMostFrames)) {
            // The destructor does not run for a constructor that throws, so the decoder is cleared
            // here.
            ov_clear(&file);
            Fail("the Ogg Vorbis sound claims to hold {} frames", frames);
        }
    }
    ~OpenedOgg() { ov_clear(&file); }
    // The decoder keeps the address of `source`, so an opened file must stay where it was built.
    OpenedOgg(const OpenedOgg&) = delete;
    OpenedOgg& operator=(const OpenedOgg&) = delete;

    /// Decodes up to `size` bytes of samples; 0 at the end. Throws when the format changes on the way.
    size_t Read(char* out, size_t size) {
        int link = 0;
        const long read = ov_read(&file, out, int(std::min(size, kLargestRead)), kBigEndian, sizeof(int16_t), 1, &link);
        // Damage, which the decoder reports as a negative number, ends the sound here as well.
        // `CheckLength` tells it from a true end by the missing frames.
        if (read <= 0) return 0;
        const vorbis_info& linked = *ov_info(&file, link);
        // An Ogg file may chain several streams, each with its own format, but the callers size
        // and count samples by the first.
        if (linked.channels != channels || linked.rate != sampleRate) {
            Fail("the Ogg Vorbis sound changes its format after {} of its {} frames",
                 ov_pcm_tell(&file) - read / sizeof(int16_t) / channels, frames);
        }
        return size_t(read);
    }

    /// Decodes into `out` until it is full or the sound ends, and says how many bytes it decoded.
    size_t ReadInto(char* out, size_t size) {
        size_t decoded = 0;
        // The starting 1 only lets the loop begin; it is overwritten before it could be added to
        // `decoded`.
        for (size_t read = 1; read > 0 && decoded < size; decoded += read) read = Read(out + decoded, size - decoded);
        return decoded;
    }

    /// Throws unless the bytes decoded make as many frames as the sound claimed.
    void CheckLength(size_t decoded) const {
        const size_t framesDecoded = decoded / sizeof(int16_t) / channels;
        if (framesDecoded != size_t(frames)) {
            Fail("the Ogg Vorbis sound breaks off after {} of its {} frames", framesDecoded, frames);
        }
    }

    MemoryFile source;
    OggVorbis_File file;
    int channels = 0;
    int sampleRate = 0;
    ogg_int64_t frames = 0;
};

}  // namespace

PcmSound DecodeOgg(std::string_view bytes) {
    OpenedOgg opened(bytes);
    PcmSound sound{.sampleRate = opened.sampleRate, .channels = opened.channels};
    sound.samples.resize(size_t(opened.frames) * sound.channels);
    opened.CheckLength(
        opened.ReadInto(reinterpret_cast<char*>(sound.samples.data()), sound.samples.size() * sizeof(int16_t)));
    return sound;
}

double OggSeconds(std::string_view bytes) {
    const OpenedOgg opened(bytes);
    return static_cast<double>(opened.frames) / opened.sampleRate;
}

struct OggStream::File {
    explicit File(std::string fileBytes) : bytes(std::move(fileBytes)), opened(bytes) {}

    // Declared before `opened`, which is built from a view of it and reads from it for as long as
    // the stream lives.
    const std::string bytes;
    OpenedOgg opened;
};

OggStream::OggStream(std::string bytes) : m_file(std::make_unique<File>(std::move(bytes))) {
    OpenedOgg& opened = m_file->opened;
    m_sampleRate = opened.sampleRate;
    m_channels = opened.channels;
    m_frames = opened.frames;
    // The first stretch's room serves as the decoder's scratch.
    const auto scratch = reinterpret_cast<char*>(m_stretches[0].samples.data());
    size_t decoded = 0;
    while (const size_t read = opened.ReadInto(scratch, sizeof m_stretches[0].samples)) decoded += read;
    opened.CheckLength(decoded);
    // The decoder now stands at the end, so the first read must seek. The stretch used as scratch
    // still has the number -1, so its leftovers are not taken for sound.
    m_decodedTo = -1;
}

// Defined here, where `File` is complete, as its `unique_ptr` needs in order to delete it.
OggStream::~OggStream() = default;

void OggStream::Decode(Stretch& stretch, int64_t number) const {
    // Taken second, after the caller's `Lock()`. `DecodeAhead` never holds the two together, so
    // they cannot deadlock.
    const std::lock_guard decoding(m_decoding);
    DecodeInto(stretch.samples, number);
    stretch.number = number;
}

void OggStream::DecodeAhead(int64_t frame, int64_t count, bool loops) const {
    Samples decoded;
    // The extra stretch brings in the one after the range: 256 frames from 2000 end at 4304, which
    // takes stretches 0, 1 and 2.
    const int64_t end = frame + count + kStretchFrames;
    int64_t at = std::max<int64_t>(frame, 0);
    for (size_t stretches = 0; stretches < kStretches && at < end; ++stretches) {
        if (at >= m_frames && !loops) return;
        const int64_t within = at % m_frames;
        const int64_t number = within / kStretchFrames;
        // Steps to the next stretch's start. The last stretch may be short, so a loop can
        // overshoot the end, but by less than a stretch: in a sound of 5000 frames, 4096 steps to
        // 6144, which wraps to 1144, still in stretch 0.
        at += kStretchFrames - within % kStretchFrames;
        {
            const std::lock_guard reading(m_mutex);
            if (HeldIn(number).number == number) continue;
        }
        {
            const std::lock_guard decoding(m_decoding);
            DecodeInto(decoded, number);
        }
        // A reader may have decoded it meanwhile.
        const std::lock_guard reading(m_mutex);
        Stretch& held = HeldIn(number);
        if (held.number == number) continue;
        held.samples = decoded;
        held.number = number;
    }
}

void OggStream::DecodeInto(Samples& samples, int64_t number) const {
    std::ranges::fill(samples, 0);
    const int64_t first = number * kStretchFrames;
    OpenedOgg& opened = m_file->opened;
    // Reading on in order needs no seek, since the decoder already stands at `first`.
    if (m_decodedTo != first && ov_pcm_seek(&opened.file, first) != 0) {
        m_decodedTo = -1;
        return;
    }
    const auto out = reinterpret_cast<char*>(samples.data());
    // The last stretch stops at the sound's end and keeps the zeros after it: stretch 2 of 5000
    // stereo frames holds 904 frames, or 3616 bytes.
    const size_t size = static_cast<size_t>(std::min(kStretchFrames, m_frames - first) * m_channels) * sizeof(int16_t);
    size_t decoded = 0;
    try {
        decoded = opened.ReadInto(out, size);
    } catch (const Error&) {
        // It changed its format, which it did not when it was opened.
    }
    // After a short or failed read the decoder's place is not relied on, and the next stretch
    // seeks.
    m_decodedTo = decoded == size ? first + static_cast<int64_t>(decoded / sizeof(int16_t) / m_channels) : -1;
}

}  // namespace Engine
