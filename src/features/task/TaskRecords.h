/// What the server tells of one task and of the player's day of tasks.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/Fields.h"

namespace Modules::Network {

struct TaskInfo {
    uint16_t m_nTaskID = 0;
    /// An `ETaskState`.
    uint8_t m_nState = 0;
    /// Toward the row's `f_Value`; seconds for time online.
    uint32_t m_nProgress = 0;
    FIELDS(m_nTaskID, m_nState, m_nProgress)
};

struct TaskDayInfo {
    /// Free random draws left today.
    uint8_t m_nFreeNum = 0;
    /// Random draws made today.
    uint8_t m_nRandNum = 0;
    /// Today's activeness.
    uint16_t m_nActivenessScore = 0;
    /// The activeness value of every box opened today.
    std::vector<uint16_t> m_setRecord;
    FIELDS(m_nFreeNum, m_nRandNum, m_nActivenessScore, m_setRecord)
};

}  // namespace Modules::Network
