/*
 * Picks the star sprite for a difficulty, then turns the song's star count into the width of the
 * tiled row.
 */
#include "dance/ui/SongStars.h"

#include "data/tables/Config_t_music.h"
#include "engine/ui/Sprite.h"

namespace Modules {

void ShowSongStars(Sprite& row, uint32_t musicID, DanceModeType mode, DanceDifficultyLevel difficulty) {
    constexpr int kStarWidth = 34;
    if (difficulty == DanceDifficultyLevel::Easy) row.SetSpriteName("s_easy_star");
    if (difficulty == DanceDifficultyLevel::Normal) row.SetSpriteName("s_normal_star");
    if (difficulty == DanceDifficultyLevel::Hard) row.SetSpriteName("s_hard_star");
    const int stars = Config_t_music::Instance()->GetMusicStar(musicID, mode, difficulty);
    // Three stars give 3 * 34 = 102, and no stars give a width of 0.
    row.SetWidth(static_cast<float>(stars * kStarWidth));
}

}  // namespace Modules
