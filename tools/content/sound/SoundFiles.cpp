/*
 * Encodes a signal in memory, either as a WAV file of nested chunks or as an Ogg Vorbis stream
 * through libvorbis and libogg. An OggEncoder serves for one stream: its constructor emits the
 * headers, Write feeds it frames, and Finish ends the stream and gives the bytes away. Inside it,
 * blocks of samples become packets, packets are gathered into pages, and the pages are appended to
 * the result.
 */
#include "tools/content/sound/SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace Content::Sound {
namespace {

constexpr int kChannels = 2;

/// About 160 kbit/s.
constexpr float kOggQuality = 0.5f;
constexpr size_t kOggBlockFrames = 4096;
/// Usually random; fixed, so that every build gives the same bytes.
constexpr int kOggStreamSerial = 1;

template <class T>
void AppendLittleEndian(std::string& bytes, T value) {
    // Shifting puts the low byte first whatever the byte order of the machine. A 16-bit -2 comes
    // out as FE FF.
    for (size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>(value >> (8 * i));
}

// The size counts the body without the 8 bytes of tag and size. RIFF wants a pad byte after an odd
// body; none is added here, so bodies must be even, as 16 bytes of format and 4 bytes a frame are.
std::string Chunk(std::string tag, const std::string& body) {
    AppendLittleEndian(tag, static_cast<uint32_t>(body.size()));
    return tag + body;
}

class OggEncoder {
public:
    OggEncoder() {
        vorbis_info_init(&m_format);
        if (vorbis_encode_init_vbr(&m_format, kChannels, kSampleRate, kOggQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder does not take this format");
        }
        vorbis_analysis_init(&m_encoder, &m_format);
        vorbis_block_init(&m_encoder, &m_block);
        ogg_stream_init(&m_stream, kOggStreamSerial);
        WriteHeaders();
    }

    // Takes things down in the reverse order of their setup, because the block refers to the
    // encoder state and that state to the format.
    ~OggEncoder() {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_encoder);
        vorbis_info_clear(&m_format);
    }

    // The members are C structures with pointers to memory that the destructor frees, so a copy
    // would free it twice.
    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;

    // `frames` must not be empty, since a count of zero tells the encoder that the input has
    // ended.
    void Write(std::span<const Frame> frames) {
        float** channels = vorbis_analysis_buffer(&m_encoder, static_cast<int>(frames.size()));
        for (size_t i = 0; i < frames.size(); ++i) {
            channels[0][i] = frames[i].left;
            channels[1][i] = frames[i].right;
        }
        Encode(frames.size());
    }

    std::string Finish() {
        // Makes the encoder give out the samples that it still holds and mark the last packet as
        // the end of the stream.
        Encode(0);
        FlushPages();
        return std::move(m_bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_encoder, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
        vorbis_comment_clear(&comment);
        // The sound has to begin on a page of its own.
        FlushPages();
    }

    void Encode(size_t frames) {
        vorbis_analysis_wrote(&m_encoder, static_cast<int>(frames));
        // One write may complete several blocks or none, so the loop runs until the encoder wants
        // more input.
        while (vorbis_analysis_blockout(&m_encoder, &m_block) == 1) {
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_encoder, &packet) == 1;) {
                ogg_stream_packetin(&m_stream, &packet);
            }
            // Gives out only pages that are full enough; the rest waits for later packets or for
            // FlushPages.
            for (ogg_page page; ogg_stream_pageout(&m_stream, &page) != 0;) Append(page);
        }
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&m_stream, &page) != 0;) Append(page);
    }

    void Append(const ogg_page& page) {
        m_bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
        m_bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info m_format;
    vorbis_dsp_state m_encoder;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    std::string m_bytes;
};

}  // namespace

std::string EncodeWav(const Signal& signal) {
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kBitsPerSample = 16;
    constexpr uint16_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
    std::string format;
    AppendLittleEndian(format, kPcm);
    AppendLittleEndian<uint16_t>(format, kChannels);
    AppendLittleEndian<uint32_t>(format, kSampleRate);
    AppendLittleEndian<uint32_t>(format, kSampleRate * kBytesPerFrame);
    AppendLittleEndian(format, kBytesPerFrame);
    AppendLittleEndian(format, kBitsPerSample);

    std::string samples;
    for (const Frame frame : signal) {
        for (const float sample : {frame.left, frame.right}) {
            // Clamped first, because a sample beyond full scale would not fit in 16 bits. The
            // range is symmetric, from -32767 to 32767.
            AppendLittleEndian(samples, static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
        }
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

std::string EncodeOgg(const Signal& signal) {
    OggEncoder encoder;
    // The last block may be shorter: 10000 frames go in as 4096, 4096 and 1808.
    for (size_t start = 0; start < signal.size(); start += kOggBlockFrames) {
        encoder.Write(std::span(signal).subspan(start, std::min(kOggBlockFrames, signal.size() - start)));
    }
    return encoder.Finish();
}

}  // namespace Content::Sound
