/*
 * Fills `list` from JSON and points `currentPackageInfo` at the first record whose package is the
 * running one. An unreadable or malformed file fails construction, while a missing record fails
 * only in `GetPackageInfo`.
 */
#include "resources/update/PackageConfig.h"

#include <nlohmann/json.hpp>

#include "engine/base/Service.h"
#include "engine/reflect/ReadJson.h"
#include "engine/reflect/TypeOf.h"
#include "platform/Environment.h"

namespace {

Platform::Path ConfigFile() {
    const Platform::Environment& environment = Platform::CurrentEnvironment();
    // A named file that is missing is not replaced by the packaged one.
    if (!environment.packageConfigFile.empty()) return environment.packageConfigFile;
    return environment.packageFolder / PackageConfig::kPackagedFile;
}

}  // namespace

PackageConfig& PackageConfig::Singleton() {
    return Engine::Service<PackageConfig>();
}

bool PackageConfig::IsUnderReview() {
    // Constructing the service throws without a file, so its presence is tested first; a file that
    // exists but does not parse still throws from here.
    if (!Engine::FindService<PackageConfig>() && !Platform::FileExists(ConfigFile())) return false;
    const PackageInfo* current = Singleton().currentPackageInfo;
    return current && current->IosState;
}

PackageConfig::PackageConfig() {
    const Platform::Path file = ConfigFile();
    const auto text = Platform::ReadText(file);
    if (!text) Engine::Fail("cannot read the package configuration {}", file.string());
    try {
        Engine::ReadJson(Engine::RefTo(*this), Engine::ParseJson(*text));
    } catch (const Engine::Error& error) {
        Engine::Fail("{}: {}", file.string(), error.what());
    }
    Init();
}

void PackageConfig::Init() {
    // The pointer leads into `list`, so adding or removing records later could leave it dangling.
    const auto found = std::ranges::find(list, GameConfig::PackageEnum(), &PackageInfo::package);
    currentPackageInfo = found == list.end() ? nullptr : &*found;
}

PackageInfo& PackageConfig::GetPackageInfo() {
    if (!currentPackageInfo) {
        Engine::Fail("the package configuration has no record of {}", Engine::EnumName(GameConfig::PackageEnum()));
    }
    return *currentPackageInfo;
}
