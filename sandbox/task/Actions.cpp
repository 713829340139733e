// The deeds that a client reports for its tasks: each role keeps how often it did each.
#include "sandbox/task/Actions.h"

#include "features/task/TaskMessages.h"

namespace Sandbox {
namespace {

using Common::ETaskAction;

void OnReportAction(Session& session, const Modules::Network::GameMsg_C2S_Task_Action& request) {
    const uint8_t action = request.m_nTaskAction;
    // There is no answer, so an action that no task knows is only left uncounted.
    if (action <= static_cast<uint8_t>(ETaskAction::ETaskAction_None) ||
        action >= static_cast<uint8_t>(ETaskAction::ETaskAction_Max))
        return;
    std::vector<uint32_t>& counts = session.GetRole().Section<TaskActions>().counts;
    if (counts.size() <= action) counts.resize(action + 1u);
    ++counts[action];
}

const Feature kTaskActions("task actions", [](Handlers& on) { on.Request(OnReportAction); });

}  // namespace

uint32_t TimesDone(Role& role, ETaskAction action) {
    const std::vector<uint32_t>& counts = role.Section<TaskActions>().counts;
    const size_t index = static_cast<size_t>(action);
    return index < counts.size() ? counts[index] : 0;
}

}  // namespace Sandbox
