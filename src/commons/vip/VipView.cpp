/*
 * Answers the pages through one shared set of function pointers, copied whole by `ReadFrom`. Each
 * pointer is tested by itself, so a source may leave some of them null and still serve the rest.
 */
#include "commons/vip/VipView.h"

namespace Modules::VipView {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    g_source = source;
}

uint8_t Level() {
    return g_source.level ? g_source.level() : 0;
}

uint8_t NameColor() {
    return g_source.nameColor ? g_source.nameColor() : 0;
}

std::vector<Common::NameColorData> NameColors() {
    return g_source.nameColors ? g_source.nameColors() : std::vector<Common::NameColorData>();
}

void WearNameColor(uint32_t nameColor) {
    if (g_source.wearNameColor) g_source.wearNameColor(nameColor);
}

}  // namespace Modules::VipView
