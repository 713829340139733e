/*
 * Keeps one program-wide set of prompts, initialised at compile time, so code running before
 * `main` already finds callable defaults.
 */
#include "net/ConnectionPrompts.h"

#include <utility>

namespace Modules::Network {
namespace {

constinit ConnectionPrompts g_prompts;

}  // namespace

ConnectionPrompts ConnectionPrompts::Use(const ConnectionPrompts& prompts) {
    return std::exchange(g_prompts, prompts);
}

const ConnectionPrompts& ConnectionPrompts::Current() {
    return g_prompts;
}

}  // namespace Modules::Network
