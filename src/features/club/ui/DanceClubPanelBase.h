/// A tab panel of the club base window, which drives every panel through the same five steps. A panel lives as long
/// as its window: `InitUI` runs on every showing of the window and `CloseUI` on every hiding, so a panel takes both any
/// number of times, and guards for itself what it must do once (building cells from a template).
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Modules::UI {

class DanceClubPanelBase : public Component {
    REFLECTED(DanceClubPanelBase, Component)

    /// The host window has become visible.
    virtual void InitUI();
    /// The panel's tab was chosen. Showing and hiding the panel's node is the tab bar's business.
    virtual void ShowUI();
    /// Something the panel shows has changed; it refreshes whether or not its tab is chosen.
    virtual void RefreshUI();
    /// The panel clears its own selection.
    virtual void HideUI();
    /// The host window is hiding.
    virtual void CloseUI();
};

}  // namespace Modules::UI
