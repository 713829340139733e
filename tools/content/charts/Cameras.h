/// Builds the camera timelines of `content/dance/cameras.yaml`, and their rigs.
#pragma once

#include "tools/content/charts/Song.h"

namespace Content::Charts {

/// The default timeline, those of show time, and the list of all names.
void WriteSharedCameras(Job& job, const std::vector<std::string>& songNames);
/// The song's own timeline, which cuts on its bars.
void WriteSongCameras(const Song& song);

}  // namespace Content::Charts
