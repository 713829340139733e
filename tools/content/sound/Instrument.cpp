/*
 * Synthesizes the notes of instruments that are described as layers. ReadInstruments checks and
 * parses the layers; Play then mixes one PlayVoice signal per layer and unison voice. Within a
 * voice, each frame runs from the Oscillator through the optional FilterState to the Envelope and
 * the stereo gain. The synthesis divides by several layer values unchecked and relies on ReadLayer
 * having made them positive.
 */
#include "tools/content/sound/Instrument.h"

#include <algorithm>
#include <numbers>
#include <random>

#include "tools/content/framework/Source.h"

namespace Content::Sound {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFrameSeconds = 1.0f / kSampleRate;
// Stays below half the sample rate, where the tangent in FilterState would run off to infinity. It
// also limits a phase step to 0.45, so the two ranges in SmoothJump cannot overlap.
constexpr float kHighestHertz = 0.45f * kSampleRate;
constexpr float kVibratoHertz = 5.5f;
constexpr float kVibratoOnsetSeconds = 0.35f;
constexpr float kUnisonWidth = 0.8f;
/// After this many decay times a ringing layer is 52 dB down.
constexpr float kRingOutDecays = 6;

/// Rounds off a wave's jump over the two frames around it, which keeps its highest partials from aliasing.
float SmoothJump(float phase, float step) {
    if (phase < step) return -std::pow(phase / step - 1, 2.0f);
    if (phase > 1 - step) return std::pow((phase - 1) / step + 1, 2.0f);
    return 0;
}

// Rounds down, so negative phases wrap as well: -0.25 becomes 0.75. Modulation can push a phase
// below 0.
float Fraction(float value) {
    return value - std::floor(value);
}

class Oscillator {
public:
    /// Unison voices start out of phase, or every note would open with a spike.
    Oscillator(const Layer& layer, int voice)
        : m_layer(layer),
          m_phase(Fraction(static_cast<float>(voice) * std::numbers::phi_v<float>)),
          m_modulatorPhase(m_phase * layer.fmRatio),
          m_noise(voice + 1) {}

    float Next(float hertz, float time) {
        // Phases count in cycles, so this is the part of a cycle that one frame covers.
        const float step = std::min(hertz, kHighestHertz) * kFrameSeconds;
        // The `fm` glide is a depth in radians; dividing by 2 pi turns it into cycles. The offset
        // goes only into the shape and not into m_phase, so it never adds up to a drift in pitch.
        const float modulation = m_layer.fm.At(time) * std::sin(2 * kPi * m_modulatorPhase) / (2 * kPi);
        const float value = Shape(Fraction(m_phase + modulation), step);
        m_phase = Fraction(m_phase + step);
        m_modulatorPhase = Fraction(m_modulatorPhase + step * m_layer.fmRatio);
        return value;
    }

private:
    float Shape(float phase, float step) {
        switch (m_layer.wave) {
            case Wave::Sine: return std::sin(2 * kPi * phase);
            // The shift by a quarter makes it start at 0 like the sine: phase 0 gives 0, 0.25
            // gives 1 and 0.75 gives -1.
            case Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
            // At phase 0 the bare saw is -1 and the correction -1, which makes 0, the middle of
            // the jump.
            case Wave::Saw: return 2 * phase - 1 - SmoothJump(phase, step);
            case Wave::Square:
                // There are two jumps, up at 0 and down at 0.5; the second has the opposite sign
                // and is found by shifting the phase by half a cycle.
                return (phase < 0.5f ? 1.0f : -1.0f) + SmoothJump(phase, step) -
                       SmoothJump(Fraction(phase + 0.5f), step);
            case Wave::Noise: return 2 * static_cast<float>(m_noise()) / static_cast<float>(std::mt19937::max()) - 1;
        }
        return 0;
    }

    // Only a reference, so the layer must outlive the oscillator.
    const Layer& m_layer;
    float m_phase;
    /// In step with the carrier; a modulator that is not gives the wave a constant offset.
    float m_modulatorPhase;
    // Seeded by the voice number: voices differ from each other, but the same note comes out the
    // same each time.
    std::mt19937 m_noise;
};

/// A trapezoidal state-variable filter, which stays stable while its frequency sweeps.
class FilterState {
public:
    float Next(const Filter& filter, float input, float time) {
        const float tuning = std::tan(kPi * std::min(filter.hertz.At(time), kHighestHertz) * kFrameSeconds);
        const float damping = 1 / filter.resonance;
        // Solves for the high-pass output first; band and low follow from it. The two stored
        // values are the integrator states for the next frame, so Next must run once per frame, in
        // order.
        const float high = (input - (damping + tuning) * m_band - m_low) / (1 + tuning * (damping + tuning));
        const float band = tuning * high + m_band;
        const float low = tuning * band + m_low;
        m_band = tuning * high + band;
        m_low = tuning * band + low;
        // Scaled by the damping, so that resonance narrows the band without raising its peak.
        if (filter.kind == Filter::Kind::BandPass) return band * damping;
        return filter.kind == Filter::Kind::LowPass ? low : high;
    }

private:
    float m_band = 0;
    float m_low = 0;
};

// A layer that decays to silence rings out whatever the length of the note: an attack of 0.01 s
// and a decay of 0.5 s hold for 3.01 s. One that sustains is held as long as the note.
float HeldSeconds(const Layer& layer, float noteSeconds) {
    return layer.level.to > 0 ? noteSeconds : layer.attack + kRingOutDecays * layer.level.seconds;
}

float Envelope(const Layer& layer, float time, float heldSeconds) {
    const float rise = std::min(time / layer.attack, 1.0f);
    const float fall = std::clamp(1 - (time - heldSeconds) / layer.release, 0.0f, 1.0f);
    // Squaring the release makes it fall quickly at first: halfway through, a quarter of the level
    // is left. The decay is timed from the end of the attack.
    return rise * layer.level.At(std::max(time - layer.attack, 0.0f)) * fall * fall;
}

float SemitonesOff(const Layer& layer, float time) {
    const float depth = layer.vibrato * std::min(time / kVibratoOnsetSeconds, 1.0f);
    return layer.bend.At(time) + depth * std::sin(2 * kPi * kVibratoHertz * time);
}

Signal PlayVoice(const Layer& layer, int voice, float noteHertz, float noteSeconds) {
    // Spreads the voices evenly from -1 to 1, so three get -1, 0 and 1. A single voice gets 0,
    // which also avoids dividing by zero.
    const float spread =
        layer.voices > 1 ? static_cast<float>(2 * voice) / static_cast<float>(layer.voices - 1) - 1 : 0;
    // A fixed `hertz` ignores the pitch of the note. `detune` is in cents, 1200 to the octave, and
    // is reached by the outermost voices.
    const float hertz = layer.hertz.value_or(noteHertz * layer.ratio) * std::exp2(spread * layer.detune / 1200);
    // Dividing by the root keeps the loudness about even as voices are added: each of four plays
    // at half gain.
    const Frame gain = Pan(spread * kUnisonWidth) * (layer.gain / std::sqrt(static_cast<float>(layer.voices)));
    const float heldSeconds = HeldSeconds(layer, noteSeconds);

    Oscillator oscillator(layer, voice);
    FilterState filter;
    Signal signal(FramesIn(heldSeconds + layer.release));
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) * kFrameSeconds;
        float value = oscillator.Next(hertz * std::exp2(SemitonesOff(layer, time) / 12), time);
        if (layer.filter) value = filter.Next(*layer.filter, value, time);
        signal[i] = gain * (value * Envelope(layer, time, heldSeconds));
    }
    return signal;
}

/// A constant, or [from, to, seconds].
Glide ReadGlide(const Source& source) {
    // A missing value reads as a constant 0, so a layer without `bend` or `fm` has neither.
    if (!source.IsList()) return {.from = source.Or(0.0f), .to = source.Or(0.0f)};
    const std::vector<float> values = source.Floats(3);
    return {.from = values[0], .to = values[1], .seconds = source.Items()[2].Positive<float>()};
}

std::optional<Filter> ReadFilter(const Source& source) {
    using enum Filter::Kind;
    for (const auto& [key, kind] : {std::pair{"lowpass", LowPass}, {"bandpass", BandPass}, {"highpass", HighPass}}) {
        if (!source.Has(key)) continue;
        const Filter filter{kind, ReadGlide(source[key]), source["resonance"].Positive<float>(Filter().resonance)};
        // Both ends are checked, as the frequency travels from one to the other.
        if (filter.hertz.from <= 0 || filter.hertz.to <= 0) source[key].Fail("a frequency must be above 0");
        return filter;
    }
    return std::nullopt;
}

Layer ReadLayer(const Source& source) {
    source.AllowKeys({"wave", "gain", "delay", "ratio", "hertz", "bend", "vibrato", "voices", "detune", "fmRatio", "fm",
                      "lowpass", "bandpass", "highpass", "resonance", "attack", "decay", "sustain", "release"});
    Layer layer;
    layer.wave = source["wave"].Choose<Wave>({{"sine", Wave::Sine},
                                              {"triangle", Wave::Triangle},
                                              {"saw", Wave::Saw},
                                              {"square", Wave::Square},
                                              {"noise", Wave::Noise}});
    layer.gain = source["gain"].Or(layer.gain);
    if (source["delay"]) layer.delay = source["delay"].Positive<float>();
    layer.ratio = source["ratio"].Positive<float>(layer.ratio);
    if (source["hertz"]) layer.hertz = source["hertz"].Positive<float>();
    layer.bend = ReadGlide(source["bend"]);
    layer.vibrato = source["vibrato"].Or(layer.vibrato);
    // At least 1, which PlayVoice needs for its division by the root.
    layer.voices = source["voices"].Positive<uint8_t>(1);
    layer.detune = source["detune"].Or(layer.detune);
    layer.fmRatio = source["fmRatio"].Positive<float>(layer.fmRatio);
    layer.fm = ReadGlide(source["fm"]);
    layer.filter = ReadFilter(source);
    layer.attack = source["attack"].Positive<float>(layer.attack);
    layer.level.to = source["sustain"].Or(layer.level.to);
    layer.level.seconds = source["decay"].Positive<float>(layer.level.seconds);
    layer.release = source["release"].Positive<float>(layer.release);
    return layer;
}

}  // namespace

Signal Instrument::Play(int pitch, float seconds) const {
    constexpr int kConcertAPitch = 69;
    constexpr float kConcertAHertz = 440;
    // Twelve steps make an octave: pitch 69 is 440 Hz and 81 is 880 Hz.
    const float hertz = kConcertAHertz * std::exp2(static_cast<float>(pitch - kConcertAPitch) / 12);
    Signal note;
    for (const Layer& layer : layers) {
        for (int voice = 0; voice < layer.voices; ++voice) {
            // Release, ringing and delay can make the result longer than `seconds`.
            MixInto(note, PlayVoice(layer, voice, hertz, seconds), FramesIn(layer.delay));
        }
    }
    return note;
}

Instruments ReadInstruments(const Source& source) {
    Instruments instruments;
    for (const auto& [name, layers] : source.Entries()) {
        for (const Source& layer : layers.OneOrMany()) instruments[name].layers.push_back(ReadLayer(layer));
    }
    return instruments;
}

}  // namespace Content::Sound
