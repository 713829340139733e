/// The sandbox's request handlers as a fuzz target: two players in one game send whatever requests the bytes decode to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "tests/fuzz/FuzzTargets.h"

namespace Fuzz {

void Requests(Input input);
/// A round of each dance mode, from opening the room to the results.
std::vector<std::string> RequestSeeds();

/// By id, whole frames.
using SentFrames = std::map<uint16_t, std::string>;
/// What the server sends the two players while they play the seeds: its longest frame of each id.
SentFrames FramesSentToPlayers();

/// The sandbox's state file, written to `file`, after the two players have danced the first seed's round.
std::string StoreAfterPlaying(const Platform::Path& file);

}  // namespace Fuzz
