/// The two places that the game's files come from: the app package, and the download folder that the updater keeps.
#pragma once

#include <filesystem>
#include <string_view>

namespace AssetFolders {

/// Both give the folder itself for an empty `path`.
std::filesystem::path GetBaseFilePath(std::string_view path);
std::filesystem::path GetSaveFilePath(std::string_view path);

}  // namespace AssetFolders
