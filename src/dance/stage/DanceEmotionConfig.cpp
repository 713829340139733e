/*
 * Ties the ".emotion" extension to `DanceEmotionConfig` through a static record format, and
 * registers the class for reflection.
 */
#include "dance/stage/DanceEmotionConfig.h"

#include "engine/assets/RecordFormat.h"
#include "engine/reflect/Class.h"

namespace Modules {
namespace {

const AssetFormat kFormat = RecordFormat<DanceEmotionConfig>(".emotion");

}  // namespace

REFLECT(DanceEmotionConfig);

}  // namespace Modules
