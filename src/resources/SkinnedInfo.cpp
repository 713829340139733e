#include "resources/SkinnedInfo.h"

#include "engine/assets/RecordFormat.h"
#include "engine/reflect/Class.h"

namespace {

// Ties the ".skinned" extension to the `SkinnedInfo` record.
const Engine::AssetFormat kFormat = Engine::RecordFormat<SkinnedInfo>(".skinned");

}  // namespace

REFLECT(SkinnedInfo);
