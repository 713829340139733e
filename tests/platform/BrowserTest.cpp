/*
 * Checks that opening a link reports what the desktop's opener said, without waiting for a browser
 * that keeps running. FakeOpener writes a script named xdg-open into a temporary folder and puts
 * that folder first in PATH, so Open runs the script instead of the real opener. The script notes
 * the link it was given and then ends, or lingers, as the case demands.
 */
#include "platform/Browser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/Folders.h"

namespace Platform {
namespace {

/// Puts an opener of its own before the desktop's, for as long as it lives.
class FakeOpener {
public:
    explicit FakeOpener(const std::string& body) {
        const std::filesystem::path script = m_folder / "xdg-open";
        // The link is noted before the body runs, so it is there even while the opener is still
        // sleeping.
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" > '" << (m_folder / "asked").string() << "'\n" << body << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        m_path = path ? path : "";
        // The old PATH stays behind the folder, since the script needs it to find sleep.
        setenv("PATH", (m_folder.Path().string() + ":" + m_path).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", m_path.c_str(), 1); }

    std::string Asked() const {
        std::stringstream text;
        text << std::ifstream(m_folder / "asked").rdbuf();
        return text.str();
    }

private:
    Testing::TemporaryFolder m_folder;
    std::string m_path;
};

TEST(Browser, TheDesktopsOpenerSaysWhetherALinkOpened) {
    struct Case {
        const char* opener;
        bool opened;
    };
    const Case cases[] = {
        {"exit 0", true},
        {"exit 3", false},  // no browser on the desktop
        {"exit 4", false},
        {"sleep 3", true},  // a browser that runs in the opener's place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        // Lives for one case, so each starts with a new folder and no link noted earlier.
        const FakeOpener opener(c.opener);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(MakeDesktopBrowser()->Open("https://example.invalid/page"), c.opened);
        // Below the 3 seconds of the sleeping opener, so waiting for its end would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "nobody waits for the browser";
        EXPECT_EQ(opener.Asked(), "https://example.invalid/page\n");
    }
}

}  // namespace
}  // namespace Platform
