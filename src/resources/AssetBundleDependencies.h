/// Which bundles have to be open before a bundle is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace AssetBundleDependencies {

/// Base64 of lines "bundle:dependency,dependency".
inline constexpr std::string_view FILE_NAME = "depc.txt";

/// Reads the list from where the bundles come from. Call it at start-up, and again after an update.
void LoadAndParse();

/// Replaces the list. Malformed lines, second lines for a bundle and dependencies that would close a circle are logged
/// and skipped.
void Parse(std::string_view strData);

/// Empty for a bundle without a line.
const std::vector<std::string>& GetDependencies(const std::string& strKey);

}  // namespace AssetBundleDependencies
