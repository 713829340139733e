/// How far what a node draws stands apart from what lies under it, as a player's eye tells them apart: the ratio of
/// the two's relative luminances, each plus 0.05, the lighter over the darker. It runs from 1 (no difference) to 21
/// (white on black); a text wants 3 or more to be read at a glance, and a backdrop that should not catch the eye stays
/// well under it.
#pragma once

#include "engine/scene/Node.h"
#include "tests/journeys/harness/Player.h"

namespace Testing {

/// What a text needs to stand apart from what it is written on, to be read at a glance.
inline constexpr float kReadableContrast = 3;

/// The contrast ratio of the node's pixels, on and below it, against the same pixels drawn without the node. The
/// pixels it changes are its ink, its outline and shadow included; the strongest count, less the strongest twentieth
/// of them, so that a stray sparkle or an edge's rounding decides nothing. 1 where it draws nothing.
float ContrastUnder(Player& player, Engine::Node& node);

}  // namespace Testing
