/*
 * Opens pages outside the game: `Load` only remembers the address and `Show` passes on the last
 * one, so `Load` must come first.
 */
#include "platform/WebView.h"

#include "platform/Browser.h"

namespace Platform {
namespace {

class BrowserWebView final : public IWebView {
public:
    void SetFrame(Frame) override {}
    void Load(const std::string& url) override { m_url = url; }
    void Show() override { OpenWebLink(m_url); }
    void Hide() override {}

private:
    std::string m_url;
};

}  // namespace

std::unique_ptr<IWebView> MakeWebView() {
    return std::make_unique<BrowserWebView>();
}

}  // namespace Platform
