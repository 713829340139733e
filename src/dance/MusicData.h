/// One song's timing, choreography, and track and bubble notes. A ".song" file holds its fields as JSON.
#pragma once

#include "dance/bubble/BubbleNote.h"
#include "dance/track/TrackNote.h"
#include "engine/assets/Asset.h"
#include "types/DanceTypes.h"

namespace Modules {

NAMED_ENUM(eMusicStyle, int32_t, pop, rock, blues, hiphop, rap, other);
NAMED_ENUM(eMusicLanguage, int32_t, chinese, english, japanese, korea, other);

/// The dancers start a clip on a beat.
struct DanceBeatAnim {
    /// From 1.
    int32_t DanceBeat = 0;
    std::string DanceAnim;
    /// Carried along, and not played.
    std::string DueDanceAnim;
    FIELDS(DanceBeat, DanceAnim, DueDanceAnim)

    /// Seconds of music; worked out when a dancer is set up.
    float DanceTime = 0;
};

/// All that a song stores, apart from `MusicData` so that it can be copied.
struct SongRecord {
    std::string Artist;
    /// Also names its sound and its emotion track.
    std::string Name;
    eMusicStyle Style{};
    eMusicLanguage Language{};
    float BPM = 0;
    float Duration = 0;
    // Milliseconds of music: beat 1, the end of the dance, and the arrow mode's beat 1.
    int32_t FirstBeatTime = 0;
    int32_t LastBeatTime = 0;
    int32_t AuFirstBeatTime = 0;
    // For how many beats a note is shown before its moment, from easy to hard.
    float NoteLeadBeat1 = 0;
    float NoteLeadBeat2 = 0;
    float NoteLeadBeat3 = 0;
    std::string AudioGUID;
    std::vector<DanceBeatAnim> DanceAnimList;
    std::vector<DanceBeatAnim> DueDanceAnimList;
    std::vector<BubbleNote> EasyBubbleNotes;
    std::vector<BubbleNote> NormalBubbleNotes;
    std::vector<BubbleNote> HardBubbleNotes;
    std::vector<TrackNote> EasyTrackNotes;
    std::vector<TrackNote> NormalTrackNotes;
    std::vector<TrackNote> HardTrackNotes;
    // Each mode's full scores, from easy to hard.
    std::vector<int32_t> TotalScoreBubble;
    std::vector<int32_t> TotalScoreAudition;
    std::vector<int32_t> TotalScoreDynamic;
    std::vector<int32_t> TotalScoreTrack;
    std::vector<int32_t> TotalScoreVos;
};

class MusicData final : public Asset, public SongRecord {
    REFLECTED(MusicData, Asset)

    using SongRecord::Name;

    /// A round works on a copy, whose clip lists are in the order of their beats.
    std::shared_ptr<MusicData> Clone() const;

    /// `index` is a difficulty's number.
    float GetBubbleNoteLeadBeat(int index) const;
    std::vector<BubbleNote>& BubbleNotes(DanceDifficultyLevel difficulty);
    std::vector<TrackNote>& TrackNotes(DanceDifficultyLevel difficulty);

    // Seconds of music.
    float OneBeatTime() const { return 60 / BPM; }
    /// Beat 1 as the notes count it, which is later than the dancers' by the dance offset.
    float NoteBeginTime() const;
    float EndTime() const { return static_cast<float>(LastBeatTime) / 1000; }
    float PerfectMoment(int32_t beat, int32_t noteIndex, BeatType type = BeatType::FourthNote) const;

    FIELDS(Artist, Name, Style, Language, BPM, Duration, FirstBeatTime, LastBeatTime, AuFirstBeatTime, NoteLeadBeat1,
           NoteLeadBeat2, NoteLeadBeat3, AudioGUID, DanceAnimList, DueDanceAnimList, EasyBubbleNotes, NormalBubbleNotes,
           HardBubbleNotes, EasyTrackNotes, NormalTrackNotes, HardTrackNotes, TotalScoreBubble, TotalScoreAudition,
           TotalScoreDynamic, TotalScoreTrack, TotalScoreVos)
};

}  // namespace Modules
