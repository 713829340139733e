/*
 * Holds one program-wide pair of callbacks, which an Answer sets and ToolChests hands out once
 * both are present.
 */
#include "scene/things/ToolChestPicks.h"

#include "engine/base/Error.h"

namespace Modules {
namespace {

// Initialized at compile time, so an Answer constructed during another source file's static
// initialization is not overwritten afterwards.
ToolChestPicks g_answer;

}  // namespace

ToolChestPicks::Answer::Answer(ToolChestPicks picks) {
    g_answer = picks;
}

const ToolChestPicks& ToolChests() {
    if (!g_answer.picked || !g_answer.pick) Engine::Fail("nothing answers for the day's tool-chest picks");
    return g_answer;
}

}  // namespace Modules
