/*
 * Lays a song's arrow groups one after another from its tempo, length and difficulty. The
 * constructor fixes the beat length and the first bar, then `Generate` walks the difficulty's
 * cycle and lets `AddGroup` fill in arrows and times. Offsets count from the first bar until
 * `AddGroup` turns them into seconds of music.
 */
#include "dance/audition/AuditionChart.h"

#include <fmt/format.h>

#include "core/settings/SettingManager.h"
#include "dance/MusicData.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"

namespace Modules {
namespace {

using enum AuditionLevelState;
using Cycle = std::array<AuditionDifficultyRound, 5>;

constexpr int32_t kBeatsPerBar = 4;
// Each entry gives a level, a number of groups and the beats of each, so a cycle lasts 4 * 3 * 8 +
// 32 = 128 beats.
constexpr Cycle kEasy{{{Level1, 3, 8}, {Level2, 3, 8}, {Level3, 3, 8}, {Level4, 3, 8}, {Level5, 1, 32, true}}};
constexpr Cycle kNormal{{{Level2, 3, 8}, {Level3, 3, 8}, {Level4, 3, 8}, {Level5, 3, 8}, {Level6, 1, 32, true}}};
constexpr Cycle kHard{{{Level3, 3, 8}, {Level4, 3, 8}, {Level5, 3, 8}, {Level6, 3, 8}, {Level7, 1, 32, true}}};

const Cycle& CycleOf(DanceDifficultyLevel difficulty) {
    switch (difficulty) {
        case DanceDifficultyLevel::Easy: return kEasy;
        case DanceDifficultyLevel::Normal: return kNormal;
        case DanceDifficultyLevel::Hard: return kHard;
        default: throw Error(fmt::format("the arrow mode has no difficulty {}", static_cast<int>(difficulty)));
    }
}

float ToSeconds(int32_t milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

AuditionArrowsDirection RandomDirection(Random& random) {
    const int first = static_cast<int>(AuditionArrowsDirection::Up);
    const int end = static_cast<int>(AuditionArrowsDirection::End);
    return static_cast<AuditionArrowsDirection>(random.Range(first, end));
}

}  // namespace

AuditionChart::AuditionChart(const SongRecord& song, DanceDifficultyLevel difficulty,
                             std::span<const float> judgeBounds, Random& random)
    : musicBeginTime(ToSeconds(song.AuFirstBeatTime + SettingManager::DanceOffsetTime)),
      musicEndTime(ToSeconds(song.LastBeatTime)) {
    // Written with `!` so that NaN is refused too, before the tempo divides.
    if (!(song.BPM > 0)) throw Error(fmt::format("the song '{}' has no tempo", song.Name));
    oneBeatTime = 60 / song.BPM;
    leadDisplayTime = kBeatsPerBar * oneBeatTime;
    // Leaves room for the lead-in, whose display time would otherwise be negative: at 120 BPM a
    // first bar at 1.0 moves to 2.5.
    if (musicBeginTime < leadDisplayTime) musicBeginTime = oneBeatTime + leadDisplayTime;
    Generate(ToSeconds(song.LastBeatTime - song.AuFirstBeatTime), difficulty, judgeBounds, random);
}

// A show time that does not fit is left out, and shorter groups fill its place.
void AuditionChart::Generate(float length, DanceDifficultyLevel difficulty, std::span<const float> judgeBounds,
                             Random& random) {
    const Cycle& cycle = CycleOf(difficulty);
    float offset = 0;
    // Ends at the first ordinary group that does not fit. On Easy at 120 BPM, 60 seconds take 12
    // groups up to 48, skip the show time that would end at 64, and take 3 more up to 60.
    for (size_t line = 0;; line = (line + 1) % cycle.size()) {
        const AuditionDifficultyRound& round = cycle[line];
        const float span = static_cast<float>(round.beat) * oneBeatTime;
        for (int32_t i = 0; i < round.count; ++i) {
            if (offset + span > length && round.isShowTime) continue;
            if (offset + span > length) return;
            AddGroup(round, offset, judgeBounds, random);
            offset += span;
        }
    }
}

// The arrows appear one beat before the group's first bar, and stay until the last band around its fourth beat ends.
void AuditionChart::AddGroup(const AuditionDifficultyRound& round, float offset, std::span<const float> judgeBounds,
                             Random& random) {
    const auto group = std::make_shared<AuditionGroup>();
    group->levelState = round.level;
    group->beat = round.beat;
    group->isShowTime = round.isShowTime;
    group->arrowsList.resize(static_cast<size_t>(round.level));
    for (AuditionArrows& arrow : group->arrowsList) arrow.arrowsDir = RandomDirection(random);
    // Must come before `hideTime`: it throws on too few bounds, so `back()` is never read from an
    // empty span.
    group->rangeList = MakeJudgeRanges(judgeBounds);
    group->displayTime = std::max(0.0f, offset + musicBeginTime - oneBeatTime);
    // At 120 BPM, a group displayed at 3.5 has its fourth beat at 5.5, and a last bound of 0.4
    // beats hides it at 5.7.
    group->hideTime = group->displayTime + leadDisplayTime + judgeBounds.back() * oneBeatTime;
    group->groupIndex = static_cast<int32_t>(totalGroup.size());
    totalGroup.push_back(group);
}

std::shared_ptr<AuditionGroup> AuditionChart::LeadIn() const {
    const auto group = std::make_shared<AuditionGroup>();
    group->beat = kBeatsPerBar;
    group->displayTime = musicBeginTime - leadDisplayTime;
    return group;
}

float AuditionChart::EndOf(const AuditionGroup& group) const {
    // The single beat makes up for the early display. The next group therefore appears one beat
    // before this one ends.
    return group.displayTime + oneBeatTime + static_cast<float>(group.beat) * oneBeatTime;
}

}  // namespace Modules
