/// The events of the couple. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"
#include "features/family/CoupleMessages.h"

namespace Modules::Event {

struct SyncCPDataEventArgs : EventOf<SyncCPDataEventArgs> {};

struct SyncLoveMessageEventArgs : EventOf<SyncLoveMessageEventArgs> {};

struct CPBreakUpResEventArgs : EventOf<CPBreakUpResEventArgs> {};

/// `RoleId` is the former partner.
struct NotifyCPBreakUpEventArgs : EventOf<NotifyCPBreakUpEventArgs> {
    uint32_t RoleId = 0;
    FIELDS(RoleId)
};

/// `ModelInfo` is the partner of the player asked about, `CPData` that player's couple.
struct GetCPDataResEventArgs : EventOf<GetCPDataResEventArgs> {
    ModelShowInfo ModelInfo;
    FamilyCPData CPData;
    FIELDS(ModelInfo, CPData)
};

/// Fired also for a refusal, whose code it carries.
struct ChangeLoveDeclarationResEventArgs : EventOf<ChangeLoveDeclarationResEventArgs> {
    uint32_t MsgCode = 0;
    FIELDS(MsgCode)
};

struct SyncLoveDeclarationEventArgs : EventOf<SyncLoveDeclarationEventArgs> {};

}  // namespace Modules::Event
