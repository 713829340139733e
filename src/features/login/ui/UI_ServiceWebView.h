/// A window around a web page: the terms of service, the privacy terms or a questionnaire.
#pragma once

#include "platform/WebView.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

/// Its data is the page's address; without any, it shows the terms of service.
class UI_ServiceWebView final : public OpenedWith<std::string> {
    REFLECTED(UI_ServiceWebView, OpenedWith<std::string>)

    static void CreateWnd(const std::string& url);

    void OnShow(const std::string* url) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    std::string Url;
    std::unique_ptr<Platform::IWebView> webView;

    /// Lies beneath the page, and so is seen only where pages open outside the game.
    Bound<Label> lblUrl;
    Bound<Node> btnClose;
    FIELDS(Url, lblUrl, btnClose)
};

}  // namespace Modules::UI
