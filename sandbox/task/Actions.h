/// How often each role did the deeds that its client reports for tasks.
#pragma once

#include <vector>

#include "sandbox/server/Game.h"
#include "types/TaskTypes.h"

namespace Sandbox {

struct TaskActions {
    static constexpr const char* kSection = "task actions";
    /// By action.
    std::vector<uint32_t> counts;
    FIELDS(counts)
};

uint32_t TimesDone(Role& role, Common::ETaskAction action);

}  // namespace Sandbox
