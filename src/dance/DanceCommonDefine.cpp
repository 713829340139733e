/*
 * Maps a dance mode or a difficulty to its localized name through two plain switches, which share
 * no state and pass their Chinese literals to `Localize` on every call.
 */
#include "dance/DanceCommonDefine.h"

#include "engine/text/Localization.h"

namespace Modules::DanceCommonDefine {

std::string GetNameByMode(DanceModeType mode) {
    switch (mode) {
        case DanceModeType::VOS: return Localize("劲乐");
        case DanceModeType::Bubble: return Localize("泡泡");
        case DanceModeType::Audition: return Localize("劲舞");
        case DanceModeType::Track: return Localize("轨迹");
        // `VOS_Guide`, the mode of the guide round, has no case of its own here.
        default: return {};
    }
}

std::string GetNameByDanceDiff(DanceDifficultyLevel difficulty) {
    switch (difficulty) {
        case DanceDifficultyLevel::Easy: return Localize("容易");
        case DanceDifficultyLevel::Normal: return Localize("普通");
        case DanceDifficultyLevel::Hard: return Localize("困难");
        default: return {};
    }
}

}  // namespace Modules::DanceCommonDefine
