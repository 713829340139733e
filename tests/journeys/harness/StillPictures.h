/// Where the processor draws, a frame starts from pictures of what kept still in the frames before it. A picture that
/// is kept across a change that its print does not see shows the scene as it was: these compare the frame that the
/// pictures give with the same frame drawn call by call.
#pragma once

#include <source_location>
#include <string_view>

#include "tests/journeys/harness/Player.h"

namespace Testing {

/// A few levels a channel, which laying a picture of premultiplied colours over what is below may round otherwise
/// than drawing its calls there.
inline constexpr int kStillPictureLevels = 4;

/// Sets the client up, from its next launch, as it runs where the processor draws: straight into its window, without
/// anti-aliasing, every frame drawn.
void DrawAsTheProcessorDoes(Player& player);

/// Draws the last frame again call by call, with nothing stepped, and fails the test where a pixel of the two differs
/// by more than `kStillPictureLevels` in a channel; the two frames are left beside the shots as
/// `<test>.<what>.still.png` and `.whole.png`.
void ExpectFrameAsDrawnWhole(Player& player, std::string_view what,
                             std::source_location caller = std::source_location::current());

/// The same for the frame now, after a few frames, and once the pictures have settled again.
void ExpectFramesAsDrawnWhole(Player& player, std::string_view what,
                              std::source_location caller = std::source_location::current());

}  // namespace Testing
