/// Damage to a file, as a disk may do it.
#pragma once

#include "platform/Files.h"

namespace Testing {

/// Overwrites the end of the file and keeps its length, so that only its MD5 tells it from what was installed. A
/// bundle loses its directory, and no longer opens.
void Spoil(const Platform::Path& file);

}  // namespace Testing
