/*
 * Reads the description of a song or an effect into a Score. A song's tracks come first, because
 * its sections hold patterns under the tracks' names; the form then appends sections one after
 * another, with `score.beats` as the running end. An effect has no sections: its patterns all
 * start at beat 0, and the longest sets the length. Both leave the notes to ReadPattern and differ
 * in the passage that they hand it.
 */
#include "tools/content/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/content/sound/Notation.h"
#include "tools/content/sound/Signal.h"

namespace Content::Sound {
namespace {

constexpr int kDefaultStepsPerBeat = 4;
constexpr double kDefaultEffectStepSeconds = 0.06;
constexpr float kDefaultEffectLoudness = -15;

Track ReadTrack(const std::string& name, const Source& source) {
    source.AllowKeys({"instrument", "steps", "lowest", "level", "pan", "reverb", "echo", "duck"});
    Track track;
    track.name = name;
    // A track that names no instrument plays the one that shares its name.
    track.instrument = source["instrument"] ? source["instrument"] : source.Scalar(name);
    track.gain = FromDecibels(source["level"].Or(0.0f));
    // Pan takes the square roots of 1 - position and 1 + position, so a value outside this range
    // would give NaN.
    track.pan = std::clamp(source["pan"].Or(0.0f), -1.0f, 1.0f);
    track.reverb = source["reverb"].Or(0.0f);
    track.echo = source["echo"].Or(0.0f);
    track.duck = source["duck"].Or(0.0f);
    return track;
}

/// A section, with what it takes over from the one that it is `like`.
Source FindSection(const Source& song, const Source& name) {
    const Source section = song["sections"][name.Text()];
    if (!section) name.Fail(fmt::format("there is no section \"{}\"", name.Text()));
    if (!section["like"]) return section;
    const Source model = song["sections"][section["like"].Text()];
    // Likeness goes one level deep, which also rules out circles.
    if (!model || model["like"]) section["like"].Fail("expected a section that is not itself like another");
    return model.With(section);
}

void AppendSection(Score& score, const Source& song, const Source& name) {
    const Source section = FindSection(song, name);
    std::vector<std::string_view> keys = {"like", "bars", "chords", "chordBeats"};
    // The keys are views of the tracks' names, so `score.tracks` must not change while they are in
    // use.
    for (const Track& track : score.tracks) keys.push_back(track.name);
    section.AllowKeys(keys);

    Passage passage;
    passage.beat = score.beats;
    passage.beats = section["bars"].Positive<int>() * kBeatsPerBar;
    passage.chords = ReadChords(section["chords"]);
    passage.chordBeats = section["chordBeats"].Positive<double>(kBeatsPerBar);
    // One passage serves all the tracks, so its step and lowest pitch are set anew for each. A
    // track without a pattern here stays silent for the section.
    for (Track& track : score.tracks) {
        if (!section[track.name]) continue;
        const Source settings = song["tracks"][track.name];
        passage.stepBeats = 1.0 / settings["steps"].Positive<int>(kDefaultStepsPerBeat);
        passage.lowestPitch = settings["lowest"] ? ReadPitch(settings["lowest"]) : kMiddleC;
        ReadPattern(section[track.name], passage, track.notes);
    }
    score.sections.push_back({name.Text(), passage.beat, passage.beats});
    // Advanced only after the last track, so that all tracks start the section on the same beat. A
    // section listed twice in the form is appended twice.
    score.beats += passage.beats;
}

}  // namespace

const Track* Score::FindTrack(std::string_view name) const {
    const auto track = std::find_if(tracks.begin(), tracks.end(), [&](const Track& each) { return each.name == name; });
    // Points into `tracks`, so it is valid only until that vector changes.
    return track == tracks.end() ? nullptr : &*track;
}

Score ReadSong(const Source& source) {
    source.AllowKeys({"tempo", "loop", "loudness", "tracks", "sections", "form"});
    Score score;
    score.tempo = source["tempo"].Positive<double>();
    score.loop = source["loop"].Or(false);
    score.loudness = source["loudness"].Or(score.loudness);
    for (const auto& [name, track] : source["tracks"].Entries()) score.tracks.push_back(ReadTrack(name, track));
    for (const Source& name : source["form"].Items()) AppendSection(score, source, name);
    if (score.sections.empty()) source.Fail("the form lists no section");
    return score;
}

Score ReadEffect(const Source& source) {
    source.AllowKeys({"step", "loop", "loudness", "reverb", "play"});
    // At the default tempo a beat is a second.
    Score score;
    score.loop = source["loop"].Or(false);
    score.loudness = source["loudness"].Or(kDefaultEffectLoudness);
    // With `beats` left at 0 each pattern plays once, and without chords the symbols 'c' and '1'
    // to '9' are refused.
    Passage passage;
    passage.stepBeats = source["step"].Positive<double>(kDefaultEffectStepSeconds);
    for (const auto& [instrument, pattern] : source["play"].Entries()) {
        Track& track = score.tracks.emplace_back();
        track.name = instrument;
        track.instrument = pattern.Scalar(instrument);
        track.reverb = source["reverb"].Or(0.0f);
        // Ten steps of 0.06 beats make an effect of 0.6 beats, which is 0.6 seconds.
        score.beats = std::max(score.beats, ReadPattern(pattern, passage, track.notes));
    }
    if (score.tracks.empty()) source.Fail("the effect plays nothing");
    return score;
}

}  // namespace Content::Sound
