/// A web page laid over the game.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"

namespace Platform {

class IWebView {
public:
    /// In pixels from the screen's top left corner.
    struct Frame {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    virtual ~IWebView() = default;

    virtual void SetFrame(Frame frame) = 0;
    /// Anything but an http or https address is refused.
    virtual void Load(const std::string& url) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// The page, or the device's back key, asks for the view to be closed.
    Engine::Action<> onShouldClose;
};

/// The desktop embeds no browser: showing this view opens its page in the system's.
std::unique_ptr<IWebView> MakeWebView();

}  // namespace Platform
