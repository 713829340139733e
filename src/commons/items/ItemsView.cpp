/*
 * Forwards each question about the bag through one program-wide set of function pointers, which
 * ReadFrom replaces as a whole; a pointer that is null answers 0 or false, or does nothing.
 */
#include "commons/items/ItemsView.h"

namespace Modules::ItemsView {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    g_source = source;
}

uint32_t CountOf(uint32_t itemId) {
    return g_source.countOf ? g_source.countOf(itemId) : 0;
}

bool Holds(uint32_t itemId) {
    return g_source.holds && g_source.holds(itemId);
}

bool IsWorn(uint32_t itemId) {
    return g_source.isWorn && g_source.isWorn(itemId);
}

void SeeHeadFrame(uint32_t itemId) {
    if (g_source.seeHeadFrame) g_source.seeHeadFrame(itemId);
}

}  // namespace Modules::ItemsView
