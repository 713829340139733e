#include "engine/audio/Spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <kissfft/kissfft.hh>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace Engine {
namespace {

constexpr int kWindowFrames = 2048;
constexpr int kBins = kWindowFrames / 2;
constexpr float kLowestHz = 50;
constexpr float kHighestHz = 16'000;

using Window = std::array<float, kWindowFrames>;

/// Scaled so that the bin of a tone holds the tone's amplitude.
Window MakeBlackmanWindow() {
    constexpr float kMean = 0.42f;
    Window window;
    for (int i = 0; i < kWindowFrames; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kWindowFrames;
        window[i] = (kMean - 0.5f * std::cos(angle) + 0.08f * std::cos(2 * angle)) / (kMean * kBins);
    }
    return window;
}

/// Never bin 0, in which the transform packs the constant and the highest frequency.
int FirstBinOf(size_t band, int sampleRate) {
    const float octaves = std::log2(kHighestHz / kLowestHz) * static_cast<float>(band) / Spectrum().size();
    const float hertz = kLowestHz * std::exp2(octaves);
    return std::clamp(static_cast<int>(std::lround(hertz * kWindowFrames / static_cast<float>(sampleRate))), 1, kBins);
}

// Made with the program rather than at the first measurement, which comes in the middle of a song: the transform's
// tables are its memory.
const Window window = MakeBlackmanWindow();
const kissfft<float> transform(kBins, false);

}  // namespace

Spectrum MeasureSpectrum(const AudioClip& clip, int64_t frame) {
    Window samples{};
    {
        const AudioClip::Reading reading(clip);
        for (int i = 0; i < kWindowFrames; ++i) {
            const int64_t at = frame - kWindowFrames / 2 + i;
            if (at >= 0 && at < clip.Frames()) samples[i] = reading.Sample(at, 0) * window[i];
        }
    }
    std::array<std::complex<float>, kBins> bins;
    transform.transform_real(samples.data(), bins.data());

    Spectrum spectrum;
    for (size_t band = 0; band < spectrum.size(); ++band) {
        // The lowest bands are narrower than a bin, and share one.
        const int first = FirstBinOf(band, clip.SampleRate());
        const int end = std::min(std::max(FirstBinOf(band + 1, clip.SampleRate()), first + 1), kBins);
        float power = 0;
        for (int bin = first; bin < end; ++bin) power += std::norm(bins[bin]);
        spectrum[band] = std::sqrt(power);
    }
    return spectrum;
}

}  // namespace Engine
