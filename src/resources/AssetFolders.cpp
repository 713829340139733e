/*
 * Joins a path to the package folder, or to "DLC" under the data folder, without checking that it
 * exists.
 */
#include "resources/AssetFolders.h"

#include "platform/Environment.h"

namespace AssetFolders {

std::filesystem::path GetBaseFilePath(std::string_view path) {
    return Platform::PackageFolder() / path;
}

std::filesystem::path GetSaveFilePath(std::string_view path) {
    return Platform::DataFolder() / "DLC" / path;
}

}  // namespace AssetFolders
