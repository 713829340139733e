/// The row of stars that tells how hard a song is.
#pragma once

#include "core/Game.h"
#include "types/DanceTypes.h"

namespace Engine {
class Sprite;
}

namespace Modules {

/// `row` is a tiled sprite. It takes the difficulty's star, and the width of as many as the song has in that mode.
void ShowSongStars(Sprite& row, uint32_t musicID, DanceModeType mode, DanceDifficultyLevel difficulty);

}  // namespace Modules
