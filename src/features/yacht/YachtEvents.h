/// What the yacht's building, travel and fuel tell the windows that follow them. All are fired at once, by the club's
/// client system.
#pragma once

#include <vector>

#include "commons/yacht/YachtRewardEvents.h"
#include "core/event/GameEventArgs.h"
#include "types/ItemInfo.h"

namespace Modules::Event {

/// A build was taken; the yacht's new level and experience follow in their own push.
struct YachtBuildResEventArgs : EventOf<YachtBuildResEventArgs> {};
/// A build was refused; the cells go back to what the club record says.
struct YachtBuildFailEventArgs : EventOf<YachtBuildFailEventArgs> {};
/// The club record has the yacht's new level and experience.
struct NotifyUpdateYachtLevelEventArgs : EventOf<NotifyUpdateYachtLevelEventArgs> {};
/// The travel, the fuel and the refuels are known.
struct GetTravelInfoResEventArgs : EventOf<GetTravelInfoResEventArgs> {};

struct YachtTravelResEventArgs : EventOf<YachtTravelResEventArgs> {
    bool IsQuickTravel = false;
    FIELDS(IsQuickTravel)
};

/// The travel moved on; the flags say whether it left its place or its stage.
struct YachtSyncTravelInfoEventArgs : EventOf<YachtSyncTravelInfoEventArgs> {
    bool IsRestPlace = false;
    bool IsRestStage = false;
    FIELDS(IsRestPlace, IsRestStage)
};

/// A refuel was taken.
struct YachtSupplyResEventArgs : EventOf<YachtSupplyResEventArgs> {};

}  // namespace Modules::Event
