/// The server's word that the player has filled in a questionnaire.
#pragma once

#include "net/Message.h"

namespace Modules::Network {

struct GameMSG_S2C_NotifyActivityQuestionnaireFinish
    : Message<GameMSG_S2C_NotifyActivityQuestionnaireFinish, GameMsgType::MSG_S2C_NotifyActivityQuestionnaireFinish> {
    uint32_t m_nQuestionnaireID = 0;
    /// Server seconds.
    uint32_t m_nFinishTime = 0;
    FIELDS(m_nQuestionnaireID, m_nFinishTime)
};

}  // namespace Modules::Network
