/*
 * Opens a platform web view for one address and ties its life to the window. OnShow settles the
 * address, OnReadShow creates the view and loads it, and OnHideWnd releases it, so each showing
 * gets a fresh view.
 */
#include "features/login/ui/UI_ServiceWebView.h"

#include "core/script/Patchable.h"
#include "engine/render/Screen.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "resources/update/PackageConfig.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// The pixels at the screen's right edge that are left to the close button.
constexpr int kCloseStripWidth = 120;

}  // namespace

WINDOW(UI_ServiceWebView, ui_service_webview);

void UI_ServiceWebView::CreateWnd(const std::string& url) {
    PATCHABLE_STATIC(UI_ServiceWebView::CreateWnd, url);
    UIManager::Show<UI_ServiceWebView>(url);
}

void UI_ServiceWebView::InitWndOnAwake() {
    PATCHABLE(UI_ServiceWebView::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_ServiceWebView::Close));
}

void UI_ServiceWebView::OnShow(const std::string* url) {
    PATCHABLE(UI_ServiceWebView::OnShow, url);
    // A null pointer means the window was opened without data. A given address is used as it is,
    // so callers strip any quotes first, as the privacy page does.
    Url = url ? *url : PackageInfo::Unquoted(PackageConfig::Current().serviceUrl);
    lblUrl->SetText(Literal(Url));
}

void UI_ServiceWebView::OnReadShow() {
    PATCHABLE(UI_ServiceWebView::OnReadShow);
    UIPanelBase::OnReadShow();
    webView = Platform::MakeWebView();
    // On a screen 1920 pixels wide the page takes 1800.
    webView->SetFrame({.width = Screen::Width() - kCloseStripWidth, .height = Screen::Height()});
    webView->Load(Url);
    webView->onShouldClose = Bind(this, &UI_ServiceWebView::Close);
    webView->Show();
}

void UI_ServiceWebView::OnHideWnd() {
    PATCHABLE(UI_ServiceWebView::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // The view is null if the window is hidden before OnReadShow ran.
    if (webView) webView->Hide();
    webView.reset();
}

}  // namespace Modules::UI
