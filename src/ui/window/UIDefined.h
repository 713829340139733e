/// The folders that windows load their pictures from.
#pragma once

#include <string_view>

namespace Modules::UI::UIDefined {

// The dot belongs to the suffix: "a" becomes "a.u" without anything added between.
inline constexpr std::string_view AssetBundleSuffix = ".u";
// The closing slash belongs to the folder name, so a picture's name can follow directly: "UI_BG/"
// and "sky" give "UI_BG/sky".
inline constexpr std::string_view Str_BGTxFolderName = "UI_BG/";
inline constexpr std::string_view Str_ItemIconFolderName = "ItemIcon/";
inline constexpr std::string_view Str_DanceClipFolderName = "DanceClip/";
inline constexpr std::string_view Str_AchieveIconFolderName = "AchieveIcon/";
// This name has no closing slash. Code that appends a picture's name has to add the separator
// itself.
inline constexpr std::string_view Str_StageIconFolderName = "StageIcon";
inline constexpr std::string_view Str_SongIconFolderName = "SongIcon/";
inline constexpr std::string_view Str_TrackLineFolderName = "TrackLine/";
inline constexpr std::string_view Str_HeadIconFolerName = "HeadIcon/";
// Ends without a slash, as StageIcon does, so it cannot be swapped for a neighbour such as
// "HeadIcon/" unchanged.
inline constexpr std::string_view Str_ModeIconFolerName = "ModeIcon";
inline constexpr std::string_view Str_ActivityFolerName = "Activity/";
inline constexpr std::string_view Str_BannerFolderName = "Banner/";
inline constexpr std::string_view Str_TitleIconFolderName = "TitleIcon/";
inline constexpr std::string_view Str_HelpIconFolderName = "Help/";
inline constexpr std::string_view Str_ShareIconFolderName = "Share/";
inline constexpr std::string_view Str_MagazineFolderName = "Magazine/";
inline constexpr std::string_view Str_PetEggIconFolderName = "PetEgg/";

}  // namespace Modules::UI::UIDefined
