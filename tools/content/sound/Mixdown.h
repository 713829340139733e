/// Plays a score on its instruments and mixes the tracks into a finished sound.
#pragma once

#include "tools/content/sound/Instrument.h"
#include "tools/content/sound/Score.h"

namespace Content::Sound {

/// Beat 0 is the first frame. The result has the score's loudness, or less where its peaks would come near clipping.
Signal Mixdown(const Score& score, const Instruments& instruments);

}  // namespace Content::Sound
