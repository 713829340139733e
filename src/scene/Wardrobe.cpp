/*
 * Holds the one registered wardrobe as a plain pointer, without owning it; a later registration
 * replaces an earlier one.
 */
#include "scene/Wardrobe.h"

#include "engine/base/Error.h"

namespace Modules {
namespace {

Wardrobe* g_answer = nullptr;

}  // namespace

Wardrobe::Answer::Answer(Wardrobe& wardrobe) {
    g_answer = &wardrobe;
}

Wardrobe& LocalWardrobe() {
    if (!g_answer) Engine::Fail("nothing answers for the local player's outfit");
    return *g_answer;
}

}  // namespace Modules
