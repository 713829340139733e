/*
 * Registers with reflection a component that declares no fields of its own.
 */
#include "engine/ui/Overlay.h"

#include "engine/reflect/Class.h"

namespace Engine {

REFLECT(Overlay);

}  // namespace Engine
