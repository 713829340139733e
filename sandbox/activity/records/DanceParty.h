/// Each role's dancers' party, kept by activity: the record the list of open activities carries, and the wish well's
/// progress, which the client asks for apart.
#pragma once

#include <cstdint>

#include "features/activity/danceparty/DancePartyMessages.h"
#include "sandbox/server/Game.h"

namespace Sandbox {

struct DancePartyState {
    Modules::Network::ActivityDanceParty record;
    /// The day that `record.m_nDanceCount` counts.
    int64_t day = 0;
    bool stocked = false;
    uint32_t wishProgress = 0;
    FIELDS(record, day, stocked, wishProgress)
};

/// The role's party of that activity, its pool stocked from the draw rows the first time, its dance count of today.
DancePartyState& DancePartyOf(Game& game, Role& role, uint32_t activityId);

}  // namespace Sandbox
