/// The events of the battle pass. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// A claim of everything due has been accepted. Fired before the claimed levels are recorded, so that
/// `ClientBattlePass::BPRewardList` still names exactly what was taken.
struct BPOneKeyGetRewardEventArgs : EventOf<BPOneKeyGetRewardEventArgs> {};

/// The claimed levels have been recorded.
struct GetRewardLevelResEventArgs : EventOf<GetRewardLevelResEventArgs> {};

/// The server has sent a new level and experience.
struct PushBpLevelResEventArgs : EventOf<PushBpLevelResEventArgs> {};

/// A pass has been bought and recorded.
struct BpChargeBackEventArgs : EventOf<BpChargeBackEventArgs> {
    uint32_t m_nRechargeID = 0;
    FIELDS(m_nRechargeID)
};

}  // namespace Modules::Event
