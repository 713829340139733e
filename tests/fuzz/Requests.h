/// The sandbox's request handlers as a fuzz target: two players in one game send whatever requests the bytes decode to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace Fuzz {

void Requests(Input input);
/// A round of each dance mode, from opening the room to the results.
std::vector<std::string> RequestSeeds();

/// By id, whole frames.
using SentFrames = std::map<uint16_t, std::string>;
/// What the server sends the two players while they play the seeds: its longest frame of each id.
SentFrames FramesSentToPlayers();

}  // namespace Fuzz
