/// What the milestones' client system tells the windows.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The questionnaires on offer may have changed; queued, so it comes in the next frame.
struct OnNewSurveyAddedEventArgs : EventOf<OnNewSurveyAddedEventArgs> {};

}  // namespace Modules::Event
