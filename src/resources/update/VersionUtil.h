/// Version numbers, and the names and tags of the files that list versions and their contents.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace VersionUtil {

inline constexpr std::string_view KEY_VERSION = "v>";
inline constexpr std::string_view KEY_DELETE = "->";
inline constexpr std::string_view KEY_FOLDER_BEGIN = "d>";
inline constexpr std::string_view KEY_FOLDER_END = "<>";
inline constexpr int32_t VERSION_NODE_DIGITS = 100;
inline constexpr const char* CONFIG_VERSION_MAIN = "versionlist.v";
inline constexpr const char* CONFIG_VERSION_SINGLE = "filelist.v";
inline constexpr const char* CONFIG_VERSION_LOCAL = "filelocal.v";

inline constexpr int32_t kNoVersion = -1;

/// "1_2_3" is 10203, whatever follows the third part. `kNoVersion` when it is no version text.
int32_t TransVersion_Str2Num(std::string_view version);
int32_t TransVersion_Str2Num(std::string_view major, std::string_view minor, std::string_view build);
std::string TransVersion_Num2Str(int32_t version);

/// Puts "/" after each part that is not empty and not the last, and turns "\" into "/". One part stays as it is.
std::string CombineUrl(std::initializer_list<std::string_view> parts);

/// The lines that are not empty, whichever of line feed and carriage return ends them.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace VersionUtil
