#include "commons/items/ClothGroupsView.h"

namespace Modules::ClothGroupsView {
namespace {

bool (*g_holds)(int64_t) = nullptr;

}  // namespace

bool Holds(int64_t singleID) {
    return g_holds && g_holds(singleID);
}

void ReadFrom(bool (*holds)(int64_t singleID)) {
    g_holds = holds;
}

}  // namespace Modules::ClothGroupsView
