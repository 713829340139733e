/*
 * Both helpers place a panel through Place, which sets the clip offset and the node's local
 * position together, since the two make up one scroll state.
 */
#include "ui/window/PanelHelpers.h"

#include "core/script/Patchable.h"
#include "engine/scene/Node.h"

namespace Modules::UI {
namespace {

void Place(Panel& panel, const Vec3& position, Vec2 clipOffset) {
    panel.SetClipOffset(clipOffset);
    panel.GetNode().SetLocalPosition(position);
}

}  // namespace

REFLECT(CUIPanelResetHelper);
REFLECT(GUIPanelHelper);

void CUIPanelResetHelper::ResetScroll() {
    PATCHABLE(CUIPanelResetHelper::ResetScroll);
    Place(*panel, initPanelLocalPos, initPanelClipOffset);
}

void CUIPanelResetHelper::SetPanelClipOff(Vec2 offset) {
    PATCHABLE(CUIPanelResetHelper::SetPanelClipOff, offset);
    // The node moves against the clip offset: an offset of 120 puts it at x = -120.
    Place(*panel, {-offset.x, 0, 0}, offset);
}

void GUIPanelHelper::ResetPosition() {
    PATCHABLE(GUIPanelHelper::ResetPosition);
    if (panel) Place(*panel, Vec3(originPos, 0), originClipOff);
}

void GUIPanelHelper::RefreshPosition(Vec2 position, Vec2 clipOffset) {
    PATCHABLE(GUIPanelHelper::RefreshPosition, position, clipOffset);
    // Goes back first, so a second call saves the earlier placement again and not the one set by
    // the first call.
    ResetPosition();
    if (!panel) return;
    originPos = panel->GetNode().LocalPosition();
    originClipOff = panel->ClipOffset();
    Place(*panel, Vec3(position, 0), clipOffset);
}

}  // namespace Modules::UI
