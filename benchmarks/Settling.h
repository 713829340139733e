/// What a benchmark lets end before it times a window's opening: work that the game begins in the background once a
/// scene has loaded, and that a player, who does not open a window in that same instant, never has beside the opening.
#pragma once

namespace Testing {
class Player;
}

namespace Benchmarks {

/// Waits, in real time, until the loading window has decoded the picture of its next showing, which it begins on
/// another thread as the scene that it covered has loaded.
void LetTheLoadingPictureDecode(Testing::Player& player);

}  // namespace Benchmarks
