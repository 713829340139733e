/// The frequency spectrum of a moment of a clip, for displays that move with the music.
#pragma once

#include <array>
#include <cstdint>

namespace Engine {

class AudioClip;

/// Bands of equal musical width from 50 Hz to 16 kHz. A full-scale tone reads about 1; music, mostly 0.01 to 0.2.
using Spectrum = std::array<float, 64>;

/// Measures the first channel around `frame`, through a Blackman window.
Spectrum MeasureSpectrum(const AudioClip& clip, int64_t frame);

}  // namespace Engine
