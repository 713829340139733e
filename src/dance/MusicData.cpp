/*
 * Hands out a song's stored data: a sorted copy to play from, the notes of one difficulty, and
 * beats turned into seconds of music. `PerfectMoment` counts beats from `NoteBeginTime`, which
 * reads the dance offset anew on each call.
 */
#include "dance/MusicData.h"

#include <algorithm>

#include "core/settings/SettingManager.h"
#include "dance/DanceCommonDefine.h"
#include "engine/assets/RecordFormat.h"
#include "engine/reflect/Class.h"

namespace Modules {
namespace {

constexpr float kDefaultLeadBeat = 1.5f;

const AssetFormat kFormat = RecordFormat<MusicData>(".song");

}  // namespace

REFLECT(MusicData);

std::shared_ptr<MusicData> MusicData::Clone() const {
    auto copy = std::make_shared<MusicData>();
    // Only the `SongRecord` part is assigned; the `Asset` part stays as newly made.
    static_cast<SongRecord&>(*copy) = *this;
    // Stable, so clips on the same beat keep their stored order.
    std::ranges::stable_sort(copy->DanceAnimList, {}, &DanceBeatAnim::DanceBeat);
    std::ranges::stable_sort(copy->DueDanceAnimList, {}, &DanceBeatAnim::DanceBeat);
    return copy;
}

float MusicData::GetBubbleNoteLeadBeat(int index) const {
    switch (static_cast<DanceDifficultyLevel>(index)) {
        case DanceDifficultyLevel::Easy: return NoteLeadBeat1;
        case DanceDifficultyLevel::Normal: return NoteLeadBeat2;
        case DanceDifficultyLevel::Hard: return NoteLeadBeat3;
        default: return kDefaultLeadBeat;
    }
}

std::vector<BubbleNote>& MusicData::BubbleNotes(DanceDifficultyLevel difficulty) {
    return DanceCommonDefine::ByDifficulty(difficulty, EasyBubbleNotes, NormalBubbleNotes, HardBubbleNotes);
}

std::vector<TrackNote>& MusicData::TrackNotes(DanceDifficultyLevel difficulty) {
    return DanceCommonDefine::ByDifficulty(difficulty, EasyTrackNotes, NormalTrackNotes, HardTrackNotes);
}

float MusicData::NoteBeginTime() const {
    return static_cast<float>(FirstBeatTime + SettingManager::DanceOffsetTime) / 1000;
}

// At 120 BPM, a `noteIndex` of 2 out of 4 in beat 3 lies (0.5 + 3 - 1) * 0.5 = 1.25 seconds after
// `NoteBeginTime`.
float MusicData::PerfectMoment(int32_t beat, int32_t noteIndex, BeatType type) const {
    const float withinBeat = static_cast<float>(noteIndex) / static_cast<float>(DanceCommonDefine::GetBeatIndex(type));
    return NoteBeginTime() + (withinBeat + static_cast<float>(beat) - 1) * OneBeatTime();
}

}  // namespace Modules
