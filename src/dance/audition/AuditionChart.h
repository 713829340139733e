/// The arrow mode's chart, which is not stored: it is laid on the song's beats, with fresh random arrows each time.
#pragma once

#include <memory>

#include "dance/audition/AuditionGroup.h"
#include "engine/base/Random.h"
#include "types/DanceTypes.h"

namespace Modules {

struct SongRecord;

using AuditionGroups = std::vector<std::shared_ptr<AuditionGroup>>;

/// One line of a difficulty's cycle: `count` groups of `beat` beats each.
struct AuditionDifficultyRound {
    AuditionLevelState level{};
    int32_t count = 0;
    int32_t beat = 0;
    bool isShowTime = false;
};

/// Times are seconds of music.
class AuditionChart {
public:
    /// `judgeBounds` are the eight edges of the bands, in beats. Throws on fewer, on a difficulty without a cycle, and
    /// on a tempo that is not positive. The arrows are drawn from `random`, which a chart made off the game's thread
    /// must have to itself.
    AuditionChart(const SongRecord& song, DanceDifficultyLevel difficulty, std::span<const float> judgeBounds,
                  Engine::Random& random = Engine::Random::Shared());

    /// The bar before the first, in which the cursor already sweeps.
    std::shared_ptr<AuditionGroup> LeadIn() const;
    /// Where a group's beats run out, and with them its show time.
    float EndOf(const AuditionGroup& group) const;

    /// The first bar's start.
    float musicBeginTime = 0;
    float musicEndTime = 0;
    float oneBeatTime = 0;
    /// A bar's length.
    float leadDisplayTime = 0;
    /// The scoring groups, in order.
    AuditionGroups totalGroup;

private:
    void Generate(float length, DanceDifficultyLevel difficulty, std::span<const float> judgeBounds,
                  Engine::Random& random);
    void AddGroup(const AuditionDifficultyRound& round, float offset, std::span<const float> judgeBounds,
                  Engine::Random& random);
};

}  // namespace Modules
