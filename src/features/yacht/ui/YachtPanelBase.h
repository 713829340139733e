/// What the two tab panels of the yacht window have in common: the window calls these as it shows, changes tab and
/// hides, and each does nothing here.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Modules::UI {

class YachtPanelBase : public Component {
    REFLECTED(YachtPanelBase, Component)

    /// The window is opening, or has become ready.
    virtual void InitUI();
    /// The panel's tab was chosen; which panel is visible is the tab bar's business.
    virtual void ShowUI();
    virtual void RefreshUI();
    /// The window is hiding.
    virtual void HideUI();
    virtual void CloseUI();
};

}  // namespace Modules::UI
