/// Turns a finished sound into the bytes of a standard file.
#pragma once

#include <string>

#include "tools/content/sound/Signal.h"

namespace Content::Sound {

/// 16-bit stereo.
std::string EncodeWav(const Signal& signal);
std::string EncodeOgg(const Signal& signal);

}  // namespace Content::Sound
