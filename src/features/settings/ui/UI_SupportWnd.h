/// The addresses of the game's community pages, to open or to copy.
#pragma once

#include "engine/ui/Label.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

// The labels only display the addresses; opening and copying work from the two strings, so both
// have to be set together.
class UI_SupportWnd final : public UIPanelBase {
    REFLECTED(UI_SupportWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;

    Bound<Node> btnMask;
    Bound<Node> btnFacebook;
    Bound<Node> btnDiscord;
    Bound<Node> btnCopyFacebook;
    Bound<Node> btnCopyDiscord;
    Bound<Label> lblFacebook;
    Bound<Label> lblDiscord;
    // Empty until the first OnShowWnd. The click handlers read this member when clicked, so it
    // must keep its value while the window is shown.
    std::string facebookUrl;
    std::string discordUrl;
    FIELDS(btnMask, btnFacebook, btnDiscord, btnCopyFacebook, btnCopyDiscord, lblFacebook, lblDiscord, facebookUrl,
           discordUrl)
};

}  // namespace Modules::UI
