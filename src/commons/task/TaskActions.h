/// What the player did that the tasks count: a photo taken, shared or uploaded, a new head picture. The task feature
/// says once, as the program starts, where a deed is told, so the code that tells it names no feature:
///
///     TaskActions::Tell(Common::ETaskAction::ETaskAction_Share);
#pragma once

#include "types/TaskTypes.h"

namespace Modules::TaskActions {

/// Goes nowhere until the tasks have said where it is told.
void Tell(Common::ETaskAction action);
void ToldTo(void (*tell)(Common::ETaskAction action));

}  // namespace Modules::TaskActions
