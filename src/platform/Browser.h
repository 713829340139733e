/// Opening web and store links outside the game.
#pragma once

#include <memory>
#include <string>

namespace Platform {

class IBrowser {
public:
    virtual ~IBrowser() = default;
    virtual bool Open(const std::string& url) = 0;
};

std::shared_ptr<IBrowser> MakeDesktopBrowser();

/// Links come from servers, so anything but a web or store address is logged and refused.
bool OpenLink(const std::string& url);
/// The same for what can only be a web page.
bool OpenWebLink(const std::string& url);

}  // namespace Platform
