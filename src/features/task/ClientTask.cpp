#include "features/task/ClientTask.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_task.h"
#include "engine/base/Log.h"
#include "features/task/TaskMessages.h"
#include "net/NetworkModule.h"
#include "net/blocks/TaskBlock.h"

namespace Modules::Client {

using namespace Network;

CLIENT_SYSTEM(ClientTask, CTask, 21);

// TODO(features/task): `ActivityTaskDataList`, the rows of `Config_t_task_activity` that hand out `ActiveTaskList`,
// kept here rather than in the table.

ItemDataList ClientTask::GetTaskRewardById(uint32_t taskId) const {
    PATCHABLE(ClientTask::GetTaskRewardById, taskId);
    ItemDataList rewards;
    const auto task = Config_t_task::Instance()->GetConfig(static_cast<uint16_t>(taskId));
    if (!task) return rewards;
    for (const ItemInfo& reward :
         Utility::ConvertExcel::ParseRewards(ForLocalSex(task->f_MaleReward, task->f_FemaleReward))) {
        // An item that the item table does not know is logged by the record and left out.
        if (ItemDataPtr item = ClientItemData::CreateItem(reward.m_nItemID, reward.m_nCount)) rewards.push_back(item);
    }
    return rewards;
}

void ClientTask::SendActionTask(Common::ETaskAction eTaskAction) {
    PATCHABLE(ClientTask::SendActionTask, eTaskAction);
    Net().SendMsgActionTask(static_cast<uint8_t>(eTaskAction));
}

std::vector<MainTaskData>& ClientTask::AllMainTaskData() {
    PATCHABLE(ClientTask::AllMainTaskData);
    if (m_allMainTaskData.empty()) {
        for (const auto& [level, tasks] : Config_t_task::Instance()->LevelDic()) {
            m_allMainTaskData.push_back(MainTaskData::Create(level, tasks));
        }
    }
    return m_allMainTaskData;
}

}  // namespace Modules::Client
