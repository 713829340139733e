/*
 * Registers both interaction point components with the engine's reflection.
 */
#include "scene/units/SceneFlagBase.h"

#include "engine/reflect/Class.h"

namespace Modules {

REFLECT(SceneFlagBase);
REFLECT(SceneUnitFlag);

}  // namespace Modules
