/*
 * Ties ClothConfigData to the ".cloth" extension and defines its reflection data.
 */
#include "character/costume/ClothConfigData.h"

#include "engine/assets/RecordFormat.h"
#include "engine/reflect/Class.h"

namespace Modules {
namespace {

const AssetFormat kFormat = RecordFormat<ClothConfigData>(".cloth");

}  // namespace

REFLECT(ClothConfigData);

}  // namespace Modules
