/// What the features below the activities read of the open activities: whether one of a type is open, its row of the
/// master table and the time it has left. The activities' client system says once, as the program starts, where they
/// are read, so the readers name no feature:
///
///     if (OpenActivities::IsOpen(EActivityType::eKeeprecharge)) ...
#pragma once

#include <cstdint>

#include "types/ActivityTypes.h"

namespace Common {
struct Item_t_activity;
}

namespace Modules::OpenActivities {

/// Until it is given, no activity is open.
struct Source {
    /// Null while no activity of the type is open, and before the first list of open activities.
    const Common::Item_t_activity* (*rowOf)(Common::EActivityType type) = nullptr;
    /// Seconds left of the open activity of the type; negative once it is over.
    int32_t (*leftTime)(Common::EActivityType type) = nullptr;
    /// Whole days left of it.
    int32_t (*daysLeft)(Common::EActivityType type) = nullptr;
};

void ReadFrom(const Source& source);

bool IsOpen(Common::EActivityType type);
const Common::Item_t_activity* RowOf(Common::EActivityType type);
/// 0 while none of the type is open.
int32_t LeftTime(Common::EActivityType type);
int32_t DaysLeft(Common::EActivityType type);

}  // namespace Modules::OpenActivities
