/*
 * Registers both components for reflection and holds no other code.
 */
#include "resources/ParticleAtlases.h"

#include "engine/reflect/Class.h"

REFLECT(ParticleAtlases);
REFLECT(ParticleLoader);
