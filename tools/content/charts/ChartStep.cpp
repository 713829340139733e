// Builds what a round needs of each song in content/dance/songs, and the beat data of the dance moves.

#include <nlohmann/json.hpp>

#include "character/states/DanceAnimData.h"
#include "core/settings/SettingManager.h"
#include "dance/stage/DanceEmotionConfig.h"
#include "engine/reflect/WriteJson.h"
#include "tools/content/charts/Cameras.h"
#include "tools/content/charts/Song.h"

namespace Content::Charts {
namespace {

using namespace Modules;
using Engine::RefTo;

constexpr const char* kMoves = "models/dance/moves.yaml";
constexpr const char* kFaces = "dance/faces.yaml";
/// About how long a sound takes from the mixer to the ear.
constexpr int kOutputDelayMs = 20;
constexpr int kFullWeight = 100;
constexpr int kFadeKeyFrames = 5;

// The list lives inside the function because registrations in other source files push to it before
// main, in no fixed order between files. A global list might not be constructed yet when the first
// of them runs.
std::vector<void (*)(Song&)>& Modes() {
    static std::vector<void (*)(Song&)> modes;
    return modes;
}

// One length holds for every move, so `WriteMoves` and `Choreograph` both take it from here and
// agree on where a move ends.
int BeatsOfMove(const Source& moves) {
    return moves["recipes"]["move"]["length"].Positive<int>();
}

void WriteMoves(Job& job) {
    const Source moves = job.Yaml(kMoves);
    const int beats = BeatsOfMove(moves);
    const double framesPerBeat =
        DanceAnimData::kFramesPerSecond * 60 / moves["recipes"]["move"]["bpm"].Positive<double>();

    for (const Source& clip : moves["clips"].Items()) {
        DanceAnimData data;
        data.AnimName = clip["name"].Text();
        data.BeatCount = beats;
        // Rounded from the whole product, as are the key frames below, so that the rounding of
        // single beats does not add up over the move.
        data.FrameCount = static_cast<int32_t>(std::lround(beats * framesPerBeat));
        // The end counts too. A move of 8 beats with 4 to the bar gets key frames for the beats 1,
        // 5 and 9, as beats are numbered from 1 in the data.
        for (int beat = 0; beat <= beats; beat += Sound::kBeatsPerBar) {
            data.KeyBeatFrames.push_back({beat + 1, static_cast<int32_t>(std::lround(beat * framesPerBeat))});
        }
        WriteRecord(job, "AssetData/DanceAnim/" + data.AnimName + "_asset.u", data.AnimName + ".beats", RefTo(data));
    }
}

// Runs before the modes add their charts, since they read these times: the arrow mode works out
// its own first beat from `FirstBeatTime` and replaces the value set here.
void SetTiming(Song& song) {
    const Sound::Score& score = song.rhythm.score;
    const std::vector<float> leads = song.recipe["leadBeats"].Floats(std::size(kDifficulties));
    MusicData& data = song.data;
    data.Name = song.name;
    data.Artist = song.recipe["artist"].Text();
    data.BPM = static_cast<float>(score.tempo);
    data.Duration = static_cast<float>(score.Seconds(score.beats));
    // The first beat is the first sample, and the modes add the dance offset again.
    data.FirstBeatTime = kOutputDelayMs - SettingManager::DanceOffsetTime;
    data.AuFirstBeatTime = data.FirstBeatTime;
    // The last beat begins one beat before the end: in a score of 64 beats at a tempo of 120 that
    // is 63 * 0.5 seconds, or 31500 ms.
    data.LastBeatTime = static_cast<int32_t>(score.Seconds(score.beats - 1) * 1000);
    data.NoteLeadBeat1 = leads[0];
    data.NoteLeadBeat2 = leads[1];
    data.NoteLeadBeat3 = leads[2];
}

/// Each section takes its moves in turn, for as long as it lasts.
void Choreograph(Song& song) {
    const Source moves = song.job.Yaml(kMoves);
    const int beatsOfMove = BeatsOfMove(moves);
    for (const Sound::Section& section : song.rhythm.score.sections) {
        const std::vector<Source> names = song.recipe["moves"][section.name].OneOrMany();
        // An empty list would also make the remainder below a division by zero.
        if (names.empty()) song.recipe["moves"].Fail("the section '" + section.name + "' has no moves");

        // The last move may reach past the section. With 12 beats and moves of 8, the second turn
        // starts at beat 8 and has only 4 beats before the next section starts its own.
        for (int turn = 0; turn * beatsOfMove < section.beats; ++turn) {
            const Source& name = names[turn % names.size()];
            const auto isIt = [&](const Source& clip) { return clip["name"].Text() == name.Text(); };
            // Looked up among the clips that `WriteMoves` exports, so a misspelt name is reported
            // at its place in the recipe.
            if (std::ranges::none_of(moves["clips"].Items(), isIt)) name.Fail("there is no such move");
            // For a section at beat 16 and moves of 8, turn 1 gives 16 + 8 + 1 = 25, again
            // numbered from 1.
            song.data.DanceAnimList.push_back({static_cast<int>(section.beat) + turn * beatsOfMove + 1, name.Text()});
        }
    }
}

// Beats become seconds by the song's tempo and then whole key frames, so an expression lasts
// longer in a slow song than in a fast one with the same entry.
int KeyFramesOf(const Song& song, double beats) {
    return static_cast<int>(std::lround(song.rhythm.score.Seconds(beats) / DanceEmotionConfig::OneKeyFrameTime));
}

/// From `[beat, expression, beats]`, with an optional weight: it fades in, stays and fades out.
DanceEmotionData ReadExpression(const Song& song, const Source& entry, double fromBeat) {
    const std::vector<Source>& values = entry.Items();
    if (values.size() < 3) entry.Fail("expected a beat, an expression and a length");
    const auto expression = Engine::ParseEnum<FacialGroupType>(values[1].Text());
    if (!expression) entry.Fail("there is no such expression");

    const int length = KeyFramesOf(song, values[2].Positive<double>());
    const int weight = values.size() > 3 ? values[3].As<int>() : kFullWeight;
    // At most half the length, so that the two fades never overlap. A length of 20 gives the
    // ranges 0 to 5, 5 to 15 and 15 to 20, while a length of 6 gives a fade of 3 and a middle part
    // of no length.
    const int fade = std::min(kFadeKeyFrames, length / 2);
    return {
        .KeyFrame = KeyFramesOf(song, fromBeat + values[0].As<double>()),
        .BlendShapes = *expression,
        .ListData = {{0, fade, 0, weight}, {fade, length - fade, weight, weight}, {length - fade, length, weight, 0}}};
}

// Repeats the expressions of a section every `period` beats, counted anew from the start of each
// section.
void WriteEmotions(const Song& song) {
    const Source faces = song.job.Yaml(kFaces);
    const auto period = faces["period"].Positive<double>();

    DanceEmotionConfig track;
    track.MusicName = song.name;
    for (const Sound::Section& section : song.rhythm.score.sections) {
        for (double beat = 0; beat < section.beats; beat += period) {
            for (const Source& entry : faces["sections"][section.name].Items()) {
                // Drops what would begin in the next section: with a period of 16 and a section of
                // 24 beats, an entry at beat 10 plays once, as 16 + 10 is past the end. One that
                // begins earlier may still run over it.
                if (beat + entry.Items().at(0).As<double>() >= section.beats) continue;
                track.ListData.push_back(ReadExpression(song, entry, section.beat + beat));
            }
        }
    }
    WriteRecord(song.job, "AssetData/DanceEmotion/" + song.name + "_emotion_asset.u", song.name + "_emotion.emotion",
                RefTo(track));
}

void WriteSong(Job& job, const std::string& path) {
    const std::string name = Stem(path);
    MusicData data;
    // `song` refers to `data`, so what the steps below store in `song.data` is what gets written.
    // The music file must have the same stem as the recipe.
    Song song{job, name, job.Yaml(path), ReadRhythm(job.Yaml("sound/music/" + name + ".yaml")), data};
    song.recipe.AllowKeys({"artist", "leadBeats", "moves"});

    SetTiming(song);
    Choreograph(song);
    for (const auto addCharts : Modes()) addCharts(song);
    // Written only after every mode has run, as the charts and their full scores are part of this
    // record.
    WriteRecord(job, "AssetData/Music/" + name + "_asset.u", name + ".song", RefTo(data));
    WriteEmotions(song);
    WriteSongCameras(song);
}

void PlanCharts(Plan& plan) {
    plan.ForEach("dance/songs", ".yaml", WriteSong);
    plan.Add("moves", WriteMoves);
    // The shared list needs the names of all songs, so this job finds them itself and does not
    // wait for the jobs of the single songs.
    plan.Add("cameras", [](Job& job) {
        std::vector<std::string> songs;
        for (const std::string& path : job.Find("dance/songs", ".yaml")) songs.push_back(Stem(path));
        WriteSharedCameras(job, songs);
    });
}

const StepRegistration kStep({.name = "charts",
                              .plan = PlanCharts,
                              .code = {"tools/content/charts", "tools/content/sound", "src/dance"}});

}  // namespace

// Called by a global object in the source file of each mode, before main. The order between those
// files is not fixed, so a mode must not build on the results of another.
ChartRegistration::ChartRegistration(void (*addCharts)(Song&)) {
    Modes().push_back(addCharts);
}

// Writes the record as JSON, as the single file of its bundle.
void WriteRecord(Job& job, const std::string& bundle, const std::string& file, Engine::Ref record) {
    job.WriteBundle(bundle, BundleWriter().Add(file, Engine::WriteJson(record).dump()));
}

}  // namespace Content::Charts
