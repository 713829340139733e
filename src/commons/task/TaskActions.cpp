/*
 * Forwards each deed to the one function pointer last given, and drops it while that is null.
 */
#include "commons/task/TaskActions.h"

namespace Modules::TaskActions {
namespace {

void (*g_tell)(Common::ETaskAction) = nullptr;

}  // namespace

void Tell(Common::ETaskAction action) {
    if (g_tell) g_tell(action);
}

void ToldTo(void (*tell)(Common::ETaskAction action)) {
    g_tell = tell;
}

}  // namespace Modules::TaskActions
