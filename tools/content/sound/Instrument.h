/// The synthesiser. An instrument is a stack of layers, each an oscillator through a filter and an envelope.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/sound/Signal.h"

namespace Content {
class Source;
}

namespace Content::Sound {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// A value that moves from `from` toward `to`, covering two thirds of what is left in every `seconds`.
struct Glide {
    float from = 0;
    float to = 0;
    float seconds = 1;

    float At(float time) const { return from == to ? to : to + (from - to) * std::exp(-time / seconds); }
};

struct Filter {
    enum class Kind { LowPass, BandPass, HighPass };

    Kind kind = Kind::LowPass;
    Glide hertz;
    float resonance = 0.7f;
};

struct Layer {
    Wave wave = Wave::Sine;
    float gain = 1;
    /// Seconds after the start of the note.
    float delay = 0;

    /// A multiple of the note's frequency; or, for drums, a frequency of its own.
    float ratio = 1;
    std::optional<float> hertz;
    /// In semitones.
    Glide bend;
    float vibrato = 0;
    /// Copies spread across the stereo field and across `detune` cents either way.
    int voices = 1;
    float detune = 0;
    /// Phase modulation by a sine at `fmRatio` times the frequency; the depth is in radians.
    float fmRatio = 1;
    Glide fm;

    std::optional<Filter> filter;

    float attack = 0.002f;
    /// With a level to sustain, the layer lasts as long as the note and is then released. Without, it rings out.
    Glide level{.from = 1};
    float release = 0.08f;
};

struct Instrument {
    std::vector<Layer> layers;

    /// `pitch` counts semitones, with middle C at 60. The result starts and ends in silence.
    Signal Play(int pitch, float seconds) const;
};

using Instruments = std::map<std::string, Instrument>;

Instruments ReadInstruments(const Source& source);

}  // namespace Content::Sound
