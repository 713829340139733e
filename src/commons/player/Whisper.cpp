/*
 * Keeps the one function that opens the chat window and passes each request to it, doing nothing
 * until one is set.
 */
#include "commons/player/Whisper.h"

namespace Modules::Whisper {
namespace {

// Null until `OpensBy` is called; a later call replaces it.
void (*g_open)(const Common::PlayerBaseInfo&) = nullptr;

}  // namespace

void Open(const Common::PlayerBaseInfo& partner) {
    if (g_open) g_open(partner);
}

void OpensBy(void (*open)(const Common::PlayerBaseInfo& partner)) {
    g_open = open;
}

}  // namespace Modules::Whisper
