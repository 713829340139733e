/// The events of the guide's progress. All are fired at once.
#pragma once

#include <vector>

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The login has brought the guide's state.
struct InitGuideDataSuccessArgs : EventOf<InitGuideDataSuccessArgs> {};

/// A step of the strong guide is finished, or all of it.
struct OnFocusGuideFinishedEventArgs : EventOf<OnFocusGuideFinishedEventArgs> {};

/// The server has booked a reported guide.
struct ImOldPlayerEventClick : EventOf<ImOldPlayerEventClick> {};

/// These guides were skipped.
struct ShowGuideRewardsArgs : EventOf<ShowGuideRewardsArgs> {
    std::vector<uint16_t> GuideIdList;
    FIELDS(GuideIdList)
};

}  // namespace Modules::Event
