/// The task messages.
#pragma once

#include "net/Message.h"
#include "types/TaskTypes.h"

namespace Modules::Network {

/// Something the player did in the client that a task may count; the server does not answer.
struct GameMsg_C2S_Task_Action : Message<GameMsg_C2S_Task_Action, GameMsgType::MSG_C2S_Task_Action> {
    uint8_t m_nTaskAction = 0;
    FIELDS(m_nTaskAction)
};

}  // namespace Modules::Network
