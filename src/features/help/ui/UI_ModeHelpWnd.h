/// The menu of the four dance modes' help.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_ModeHelpWnd final : public UIPanelBase {
    REFLECTED(UI_ModeHelpWnd, UIPanelBase)

private:
    void InitWndOnAwake() override;

    Bound<Node> mask;
    Bound<Node> btnVOS;
    Bound<Node> btnBubble;
    Bound<Node> btnAudition;
    Bound<Node> btnTrack;
    FIELDS(mask, btnVOS, btnBubble, btnAudition, btnTrack)
};

}  // namespace Modules::UI
