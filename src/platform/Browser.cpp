#include "platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <thread>

#include "engine/base/Log.h"
#include "platform/Environment.h"
#include "platform/Url.h"

namespace Platform {
namespace {

constexpr std::array<std::string_view, 4> kLinkSchemes = {"http", "https", "market", "itms-apps"};

class DesktopBrowser final : public IBrowser {
public:
    bool Open(const std::string& url) override {
        std::string program = "xdg-open";
        std::string argument = url;
        char* arguments[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
        // The opener may live as long as the browser does.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return true;
    }
};

bool IsWebOrStoreLink(const std::string& url) {
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) return false;
    return std::ranges::find(kLinkSchemes, SchemeOf(url)) != kLinkSchemes.end();
}

}  // namespace

std::shared_ptr<IBrowser> MakeDesktopBrowser() {
    return std::make_shared<DesktopBrowser>();
}

bool OpenLink(const std::string& url) {
    if (!IsWebOrStoreLink(url)) {
        Engine::Log::Warning("Browser OpenLink, not a web or store link : {}", url);
        return false;
    }
    const auto& browser = CurrentEnvironment().browser;
    if (browser && browser->Open(url)) return true;
    Engine::Log::Warning("Browser OpenLink, no browser for : {}", url);
    return false;
}

bool OpenWebLink(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    if (scheme == "http" || scheme == "https") return OpenLink(url);
    Engine::Log::Warning("Browser OpenWebLink, not a web link : {}", url);
    return false;
}

}  // namespace Platform
