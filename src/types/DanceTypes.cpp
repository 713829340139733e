/*
 * Gives dance modes and difficulties their display names, with separate wordings of the modes for
 * different places.
 */
#include "types/DanceTypes.h"

#include "types/DisplayName.h"

namespace Common::Utility::LocalizationText {

// Here `All` reads as "random mode"; `MaxDanceMode` and `VOS_Guide` have no row and give empty
// text.
std::string GetDanceModeText(DanceModeType mode) {
    using enum DanceModeType;
    return DisplayName(
        mode,
        {{All, "随机模式"}, {VOS, "劲乐模式"}, {Bubble, "泡泡模式"}, {Audition, "劲舞模式"}, {Track, "轨迹模式"}});
}

std::string GetCellRoomModeText(DanceModeType mode) {
    using enum DanceModeType;
    return DisplayName(mode, {{All, "随机"}, {VOS, "劲乐"}, {Bubble, "泡泡"}, {Audition, "劲舞"}, {Track, "轨迹"}});
}

// Differs from `GetDanceModeText` in one row: for a filter, `All` means every mode, not a random
// one.
std::string GetFilterDanceModeText(DanceModeType mode) {
    using enum DanceModeType;
    return DisplayName(
        mode,
        {{All, "全部模式"}, {VOS, "劲乐模式"}, {Bubble, "泡泡模式"}, {Audition, "劲舞模式"}, {Track, "轨迹模式"}});
}

std::string GetDanceDifficultyText(DanceDifficultyLevel level) {
    using enum DanceDifficultyLevel;
    return DisplayName(level, {{None, "随机"}, {Easy, "容易"}, {Normal, "普通"}, {Hard, "困难"}});
}

}  // namespace Common::Utility::LocalizationText
