/*
 * Shows a window with two community addresses and lets the player open each in a browser or copy
 * it to the clipboard. Two HUD entries lead to the same CreateWnd. InitWndOnAwake wires the
 * buttons, and OnShowWnd fills the addresses from the package configuration and puts them on the
 * labels.
 */
#include "features/settings/ui/UI_SupportWnd.h"

#include "commons/hud/HUDFunctions.h"
#include "core/script/Patchable.h"
#include "engine/app/Host.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/pointer/Listener.h"
#include "platform/Browser.h"
#include "resources/update/PackageConfig.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_SupportWnd, ui_support);

namespace {

/// A page that does not open says so, since a browser opening elsewhere does not show in the game.
void Open(const std::string& url) {
    if (!Platform::OpenWebLink(url)) UIMessageMgr::ShowMessageTips(Localize("无法打开该网页"));
}

void Copy(const std::string& url) {
    Host::Current().SetClipboard(url);
}

// This entry and the next differ only in their icon: both open the same window and both are hidden
// under review.
const HUDEntry kSupport =
    HUDEntry::Of(HUDIconEnum::hud_menu_support, {.open = UI_SupportWnd::CreateWnd, .isHiddenUnderReview = true});
const HUDEntry kCommunity =
    HUDEntry::Of(HUDIconEnum::hud_menu_community, {.open = UI_SupportWnd::CreateWnd, .isHiddenUnderReview = true});

}  // namespace

void UI_SupportWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_SupportWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_SupportWnd>());
}

void UI_SupportWnd::InitWndOnAwake() {
    PATCHABLE(UI_SupportWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_SupportWnd::Close));
    // The lambdas capture the window, not the text, so each click reads the address that the
    // latest OnShowWnd stored.
    WhenClicked(btnFacebook, Bind(this, [this] { Open(facebookUrl); }));
    WhenClicked(btnDiscord, Bind(this, [this] { Open(discordUrl); }));
    WhenClicked(btnCopyFacebook, Bind(this, [this] { Copy(facebookUrl); }));
    WhenClicked(btnCopyDiscord, Bind(this, [this] { Copy(discordUrl); }));
}

void UI_SupportWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_SupportWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Read again at each showing, so the labels and the buttons follow the configuration of that
    // moment.
    facebookUrl = PackageConfig::Current().facebookUrl;
    discordUrl = PackageConfig::Current().discordUrl;
    lblFacebook->SetText(Literal(facebookUrl));
    lblDiscord->SetText(Literal(discordUrl));
}

}  // namespace Modules::UI
