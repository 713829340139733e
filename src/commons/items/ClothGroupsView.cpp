/*
 * Answers questions about outfits through the functions last given to ReadFrom, so the asker needs
 * no access to the outfits themselves. Where a function is not set, Holds answers false and the
 * others an empty list.
 */
#include "commons/items/ClothGroupsView.h"

namespace Modules::ClothGroupsView {
namespace {

Source g_source;

std::vector<uint32_t> Read(std::vector<uint32_t> (*read)()) {
    return read ? read() : std::vector<uint32_t>();
}

}  // namespace

void ReadFrom(const Source& source) {
    g_source = source;
}

bool Holds(int64_t singleID) {
    return g_source.holds && g_source.holds(singleID);
}

std::vector<uint32_t> WornIn(uint8_t groupId) {
    return g_source.wornIn ? g_source.wornIn(groupId) : std::vector<uint32_t>();
}

std::vector<uint32_t> Worn() {
    return Read(g_source.worn);
}

std::vector<uint32_t> WornWithoutVehicle() {
    return Read(g_source.wornWithoutVehicle);
}

}  // namespace Modules::ClothGroupsView
