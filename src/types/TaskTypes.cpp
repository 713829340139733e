/*
 * Names four of the task types in Chinese; Min, DanceClub and Max get the empty text.
 */
#include "types/TaskTypes.h"

#include "types/DisplayName.h"

namespace Common::Utility::LocalizationText {

std::string GetTaskText(ETaskType type) {
    using enum ETaskType;
    return DisplayName(type, {{Main, "主线任务"}, {Active, "活跃任务"}, {Random, "随机任务"}, {Activity, "活动任务"}});
}

}  // namespace Common::Utility::LocalizationText
