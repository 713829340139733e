/*
 * Keeps the one view that answers for the VIP standing.
 */
#include "features/hud/HUDVipView.h"

#include <utility>

namespace Modules {
namespace {

// Built on first use, so Use also works while other globals are still being set up.
HUDVipView& Answered() {
    static HUDVipView view;
    return view;
}

}  // namespace

HUDVipView HUDVipView::Use(const HUDVipView& view) {
    return std::exchange(Answered(), view);
}

const HUDVipView& HUDVipView::Current() {
    return Answered();
}

}  // namespace Modules
