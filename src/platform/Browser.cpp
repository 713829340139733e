#include "platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "platform/Environment.h"
#include "platform/Url.h"

namespace Platform {
namespace {

constexpr std::array<std::string_view, 4> kLinkSchemes = {"http", "https", "market", "itms-apps"};

/// An opener that finds no browser ends at once, in some tens of milliseconds, with a failure; one that hands the link
/// to the desktop ends as soon with success; and one that runs a browser itself lives as long as the browser does.
constexpr auto kVerdictWait = std::chrono::milliseconds(500);
constexpr auto kVerdictPoll = std::chrono::milliseconds(5);

class DesktopBrowser final : public IBrowser {
public:
    bool Open(const std::string& url) override {
        std::string program = "xdg-open";
        std::string argument = url;
        char* arguments[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
        const auto deadline = std::chrono::steady_clock::now() + kVerdictWait;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            const pid_t ended = waitpid(child, &status, WNOHANG);
            if (ended == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (ended < 0) return false;
            std::this_thread::sleep_for(kVerdictPoll);
        }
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
