/// The two effects that give a mix its space. Each returns only the added sound, tail included.
#pragma once

#include "tools/content/sound/Signal.h"

namespace Content::Sound {

/// A medium hall.
Signal Reverb(const Signal& input);

/// Repeats that bounce between left and right, each duller than the last.
Signal Echo(const Signal& input, double delaySeconds);

}  // namespace Content::Sound
