/// How a dance mode adds its charts to every song, from a file of its own in this folder:
///
///     void AddBubbles(Song& song) {
///         for (const auto difficulty : kDifficulties) {
///             for (const Onset& onset : song.rhythm.Onsets(difficulty)) {
///                 song.data.BubbleNotes(difficulty).push_back({.Beat = BeatOf(onset.quarter), ...});
///             }
///         }
///     }
///     const ChartRegistration kCharts(AddBubbles);
#pragma once

#include "dance/MusicData.h"
#include "engine/reflect/TypeOf.h"
#include "tools/content/charts/Rhythm.h"
#include "tools/content/framework/Step.h"

namespace Content::Charts {

struct Song {
    Job& job;
    /// Of its files, and of its bundles.
    const std::string name;
    /// Its file in `content/dance/songs`.
    const Source recipe;
    const Rhythm rhythm;
    /// Its timing is filled in. It is written after every mode has had its turn.
    Modules::MusicData& data;
};

/// Writes a bundle that holds one record, such as a chart: `WriteRecord(song.job, bundle, name + ".chart",
/// RefTo(chart))`.
void WriteRecord(Job& job, const std::string& bundle, const std::string& file, Engine::Ref record);

/// Define one at namespace scope.
struct ChartRegistration {
    explicit ChartRegistration(void (*addCharts)(Song&));
};

}  // namespace Content::Charts
