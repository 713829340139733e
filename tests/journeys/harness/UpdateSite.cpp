/*
 * Mirrors the built content in a temporary folder, with real directories and a symbolic link for
 * each file, and then adds versions to that mirror. Publishing stores the files under the
 * version's folder first, then their list, then a line in the main version file.
 */
#include "tests/journeys/harness/UpdateSite.h"

#include <nlohmann/json.hpp>

#include "platform/Crypto.h"
#include "resources/update/VersionFileHelper.h"
#include "resources/update/VersionUtil.h"

namespace Testing {

namespace fs = std::filesystem;

UpdateSite::UpdateSite() {
    for (const char* half : {"package", "server"}) {
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(ContentFolder() / half)) {
            if (!file.is_regular_file()) continue;
            // The path relative to the content folder is kept, so "server/packages/develop.json"
            // there has the same place under `m_folder`.
            const fs::path link = m_folder / file.path().lexically_relative(ContentFolder());
            fs::create_directories(link.parent_path());
            fs::create_symlink(file, link);
        }
    }
}

void UpdateSite::Publish(const std::string& version, const Files& files) {
    VersionFileHelper list;
    for (const auto& [path, contents] : files) {
        const std::string hash = Platform::ToHex(Platform::Md5(Platform::AsBytes(contents)));
        list.AddFile(VersionUtil::TransVersion_Str2Num(version), path, hash, static_cast<int32_t>(contents.size()));
        Platform::WriteAtomically(ContentFile(version) / path, contents);
    }
    PublishList(version, list.ToText());
}

void UpdateSite::PublishList(const std::string& version, const std::string& fileList) {
    Platform::WriteAtomically(ContentFile(version) / VersionUtil::CONFIG_VERSION_SINGLE, fileList);
    const Platform::Path versions = ContentFile(VersionUtil::CONFIG_VERSION_MAIN);
    // The earlier lines are kept, so the main version file must exist already. For version "1_0_1"
    // with a list of 120 bytes, "1_0_1,1_0_1,120" is appended.
    Platform::WriteAtomically(versions,
                              *Platform::ReadText(versions) + fmt::format("{0},{0},{1}\n", version, fileList.size()));
}

void UpdateSite::AmendInformation(const std::string& members) {
    const Platform::Path file = m_folder / "server/packages/develop.json";
    nlohmann::json information = nlohmann::json::parse(*Platform::ReadText(file));
    // Merges at the top level only: a member given here replaces the old value whole, even if that
    // is an object, and the others stay.
    information.update(nlohmann::json::parse(members));
    Platform::WriteAtomically(file, information.dump());
}

}  // namespace Testing
