/*
 * Renders each track of a score to its own stereo signal, dips it at the kick's notes and sums it
 * into the mix. Copies scaled by the track's send levels collect in one reverb bus and one echo
 * bus, so each effect runs once for the whole score. The last steps depend on their order: a loop
 * folds its tail onto its start before the loudness is measured, so that the folded peaks count,
 * while other sounds are trimmed afterwards, so that the silence threshold applies to the final
 * level.
 */
#include "tools/content/sound/Mixdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "tools/content/sound/Ambience.h"

namespace Content::Sound {
namespace {

/// Leaves room for the overshoot of lossy encoding.
constexpr float kPeakDecibels = -2;
constexpr float kSilenceDecibels = -60;
constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kFadeOutSeconds = 0.02;
constexpr double kEchoBeats = 0.75;
constexpr double kDuckBeats = 0.6;

Signal PlayTrack(const Score& score, const Track& track, const Instruments& instruments) {
    const auto instrument = instruments.find(track.instrument.Text());
    if (instrument == instruments.end()) {
        track.instrument.Fail(fmt::format("there is no instrument \"{}\"", track.instrument.Text()));
    }
    // Music repeats itself, so few notes need synthesising.
    std::map<std::pair<int, double>, Signal> played;
    Signal signal;
    for (const Note& note : track.notes) {
        // A new pair of pitch and length gets an empty signal here, which marks it as not yet
        // synthesised. Velocity is not in the key, because it is applied as gain while mixing.
        Signal& sound = played[{note.pitch, note.beats}];
        if (sound.empty()) sound = instrument->second.Play(note.pitch, static_cast<float>(score.Seconds(note.beats)));
        MixInto(signal, sound, FramesIn(score.Seconds(note.beat)), Pan(track.pan) * (track.gain * note.velocity));
    }
    return signal;
}

/// Makes room for each kick, which is what gives dance music its pulse.
void Duck(Signal& signal, const Score& score, float depth) {
    const Track* kick = score.FindTrack("kick");
    if (!kick || depth == 0) return;
    const size_t length = FramesIn(score.Seconds(kDuckBeats));
    for (const Note& note : kick->notes) {
        const size_t start = FramesIn(score.Seconds(note.beat));
        for (size_t i = 0; i < length && start + i < signal.size(); ++i) {
            // The root hurries the dip and draws out the recovery.
            const float progress = std::cbrt(static_cast<float>(i) / static_cast<float>(length));
            // The dip is deepest where the cube root is 0.5, an eighth of the way in: 0.075 beats
            // after the kick for a dip of 0.6 beats.
            const float dip = std::pow(std::sin(std::numbers::pi_v<float> * progress), 2.0f);
            signal[start + i] = signal[start + i] * (1 - depth * dip);
        }
    }
}

void WrapTail(Signal& signal, size_t length) {
    // The modulo lets a tail longer than the loop wrap repeatedly: with a length of 4, frames 4
    // and 8 both land on frame 0.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

float Level(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

/// Drops the inaudible end, but nothing of the first `shortest` frames.
void TrimTail(Signal& signal, size_t shortest) {
    const float silence = FromDecibels(kSilenceDecibels);
    while (!signal.empty() && Level(signal.back()) < silence) signal.pop_back();
    const size_t fade = std::min(FramesIn(kFadeOutSeconds), signal.size());
    // Runs backward from the last frame, which gets gain 0. Padding to `shortest` comes later, so
    // the fade shapes the sound and not the padding.
    for (size_t i = 0; i < fade; ++i) {
        Frame& frame = signal[signal.size() - 1 - i];
        frame = frame * (static_cast<float>(i) / static_cast<float>(fade));
    }
    signal.resize(std::max(signal.size(), shortest));
}

float LoudestWindow(const Signal& signal) {
    const auto power = [&](size_t i) {
        return (signal[i].left * signal[i].left + signal[i].right * signal[i].right) / 2;
    };
    const size_t window = FramesIn(kLoudnessWindowSeconds);
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // A running sum: each frame enters once and leaves `window` frames later, so the cost does
        // not grow with the window.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void SetLoudness(Signal& signal, float decibels) {
    float peak = 0;
    for (const Frame frame : signal) peak = std::max(peak, Level(frame));
    if (peak == 0) return;
    // The smaller gain wins. For -11 dB, a loudest window of 0.1 asks for a gain of 2.82, but a
    // peak of 0.8 allows only 0.99.
    const float gain = std::min(FromDecibels(decibels) / LoudestWindow(signal), FromDecibels(kPeakDecibels) / peak);
    for (Frame& frame : signal) frame = frame * gain;
}

}  // namespace

Signal Mixdown(const Score& score, const Instruments& instruments) {
    Signal mix;
    Signal toReverb;
    Signal toEcho;
    for (const Track& track : score.tracks) {
        Signal signal = PlayTrack(score, track, instruments);
        Duck(signal, score, track.duck);
        MixInto(mix, signal);
        // The sends are taken after ducking, so what feeds the reverb and the echo dips with the
        // track.
        if (track.reverb > 0) MixInto(toReverb, signal, 0, {track.reverb, track.reverb});
        if (track.echo > 0) MixInto(toEcho, signal, 0, {track.echo, track.echo});
    }
    MixInto(mix, Reverb(toReverb));
    MixInto(mix, Echo(toEcho, score.Seconds(kEchoBeats)));

    const size_t length = FramesIn(score.Seconds(score.beats));
    if (score.loop) WrapTail(mix, length);
    SetLoudness(mix, score.loudness);
    if (!score.loop) TrimTail(mix, length);
    return mix;
}

}  // namespace Content::Sound
