/*
 * Holds one process-wide `Environment` that starts empty, is replaced whole by `SetEnvironment`,
 * and is read by the folder accessors and `DeviceId`. `DesktopEnvironment` only builds a value
 * from the process's variables and its executable's location; these accessors see it once it is
 * installed. There is no lock, so install it before other threads read.
 */
#include "platform/Environment.h"

#include <cstdlib>
#include <regex>
#include <stdexcept>

#include "platform/Browser.h"
#include "platform/Crypto.h"
#include "platform/Keyring.h"
#include "platform/Reachability.h"

namespace Platform {
namespace {

constexpr size_t kDeviceIdBytes = 16;

Environment& Installed() {
    static Environment environment;
    return environment;
}

Path FolderFromVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset, empty or relative value gives an empty path, which the XDG lookups take as the cue
    // for their default.
    return value && Path(value).is_absolute() ? Path(value) : Path();
}

Path XdgDataHome() {
    if (Path folder = FolderFromVariable("XDG_DATA_HOME"); !folder.empty()) return folder;
    return FolderFromVariable("HOME") / ".local/share";
}

/// The desktop names it in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
Path XdgPicturesFolder() {
    const Path home = FolderFromVariable("HOME");
    Path config = FolderFromVariable("XDG_CONFIG_HOME");
    if (config.empty()) config = home / ".config";

    const std::string folders = ReadText(config / "user-dirs.dirs").value_or("");
    std::smatch line;
    // `$HOME/Bilder` gives `Bilder` under home; an absolute `/mnt/art` stays as it is, since
    // joining an absolute path drops the left side.
    if (std::regex_search(folders, line, std::regex(R"re(XDG_PICTURES_DIR="(\$HOME/)?(.+)")re")))
        return home / line.str(2);
    return home / "Pictures";
}

const Path& Required(const Path& folder, const char* name) {
    if (folder.empty()) throw std::logic_error(std::string("The environment has no ") + name + " folder.");
    return folder;
}

}  // namespace

Environment DesktopEnvironment() {
    // For `/opt/app/bin/run` this is `/opt/app/bin`, so the package is `/opt/app/content/package`.
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {
        .packageFolder = programFolder.parent_path() / "content/package",
        .dataFolder = XdgDataHome() / "glimmerly",
        .browser = MakeDesktopBrowser(),
        .keyring = MakeDesktopKeyring(),
        .reachability = MakeDesktopReachability(),
        .picturesFolder = XdgPicturesFolder(),
    };
}

void SetEnvironment(Environment environment) {
    Installed() = std::move(environment);
}

const Environment& CurrentEnvironment() {
    return Installed();
}

const Path& PackageFolder() {
    return Required(Installed().packageFolder, "package");
}

const Path& DataFolder() {
    return Required(Installed().dataFolder, "data");
}

std::string DeviceId() {
    const Path file = DataFolder() / "device-id";
    // Sixteen bytes make 32 digits; a file of any other length is replaced by a new id.
    if (auto stored = ReadText(file); stored && stored->size() == 2 * kDeviceIdBytes) return *stored;
    std::string id = ToHex(RandomBytes(kDeviceIdBytes));
    WriteAtomically(file, id);
    return id;
}

}  // namespace Platform
