/*
 * Registers the asset class for reflection and its record format under the ".facial" extension.
 */
#include "character/face/FacialModifyAsset.h"

#include "engine/assets/RecordFormat.h"
#include "engine/reflect/Class.h"

namespace Modules {
namespace {

const AssetFormat kFormat = RecordFormat<FacialModifyAsset>(".facial");

}  // namespace

REFLECT(FacialModifyAsset);

}  // namespace Modules
