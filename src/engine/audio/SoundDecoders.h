/// Reads sound files. A damaged or unsupported file throws an `Error` that says what is wrong with it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

/// Mono, or interleaved stereo.
struct PcmSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
};

PcmSound DecodeWav(std::string_view bytes);
PcmSound DecodeOgg(std::string_view bytes);

}  // namespace Engine
