/*
 * Makes the three atlas marker components known to the reflection system.
 */
#include "resources/ui/AtlasMarkers.h"

#include "engine/reflect/Class.h"

REFLECT(CommonAtlasLoader);
REFLECT(CommonTwoAtlasLoader);
REFLECT(LocalizedAtlasLoader);
