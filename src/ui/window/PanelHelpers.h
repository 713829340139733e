/// Two small components that put a scroll panel back to a saved placement.
#pragma once

#include "core/Game.h"
#include "engine/ui/Panel.h"

namespace Modules::UI {

/// The placement is set by the layout.
class CUIPanelResetHelper final : public Component {
    REFLECTED(CUIPanelResetHelper, Component)

    void ResetScroll();
    /// Scrolls a horizontal panel to that clip offset.
    void SetPanelClipOff(Vec2 offset);

    Bound<Panel> panel;
    Vec2 initPanelClipOffset{0};
    Vec3 initPanelLocalPos{0};
    FIELDS(panel, initPanelClipOffset, initPanelLocalPos)
};

/// The placement is the one from before the last `RefreshPosition`.
class GUIPanelHelper final : public Component {
    REFLECTED(GUIPanelHelper, Component)

    void ResetPosition();
    void RefreshPosition(Vec2 position, Vec2 clipOffset);

    Handle<Panel> panel;
    Vec2 originPos{0};
    Vec2 originClipOff{0};
    FIELDS(panel, originPos, originClipOff)
};

}  // namespace Modules::UI
