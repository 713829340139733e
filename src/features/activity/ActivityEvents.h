/// The events of the timed activities.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The server has named the activities that are open.
struct AllActivityDataPushEventArgs : EventOf<AllActivityDataPushEventArgs> {};

// TODO(features/activity): `ActivityInfoDic` and its lookups, which join the rows of `Config_t_activity` to the open
// activities of `ClientActivity`, kept in the feature rather than in the table.

}  // namespace Modules::Event
