/// A song or sound effect as timed notes. The sound is rendered from it, and so can be anything that must keep time
/// with the sound, such as a dance chart.
#pragma once

#include <string>
#include <vector>

#include "tools/content/framework/Source.h"

namespace Content::Sound {

inline constexpr int kBeatsPerBar = 4;

struct Note {
    /// Beats from the first sample of the sound.
    double beat = 0;
    double beats = 0;
    /// Semitones, with middle C at 60.
    int pitch = 0;
    float velocity = 1;
};

struct Track {
    std::string name;
    /// The instrument's name, kept with its place for errors.
    Source instrument;
    float gain = 1;
    float pan = 0;
    /// How much is sent to the reverb and to the echo.
    float reverb = 0;
    float echo = 0;
    /// How far the track dips, from 0 to 1, at each note of the track named "kick".
    float duck = 0;
    /// In order of time; the notes of a chord share a beat.
    std::vector<Note> notes;
};

struct Section {
    std::string name;
    double beat = 0;
    double beats = 0;
};

struct Score {
    /// Beats a minute.
    double tempo = 60;
    double beats = 0;
    /// The sound lasts exactly `beats`, and what rings on past its end is heard at its start.
    bool loop = false;
    /// Decibels below full scale of the loudest tenth of a second.
    float loudness = -11;
    std::vector<Section> sections;
    std::vector<Track> tracks;

    double Seconds(double beat) const { return beat * 60 / tempo; }
    const Track* FindTrack(std::string_view name) const;
};

/// docs/audio.md describes both forms.
Score ReadSong(const Source& source);
Score ReadEffect(const Source& source);

}  // namespace Content::Sound
