/// The events of clubs. All are fired at once.
#pragma once

#include "core/event/GameEventArgs.h"
#include "engine/reflect/Enum.h"
#include "features/club/DanceClubRecords.h"

namespace Modules::Event {

NAMED_ENUM(SearchClubType, uint8_t, None, Search);

/// A club was found by its id, for whoever asked with that search type.
struct ShowDanceClubInfoEventArgs : EventOf<ShowDanceClubInfoEventArgs> {
    DanceTroupeListInfo DanceClubInfo;
    SearchClubType SearchType = SearchClubType::None;
    FIELDS(DanceClubInfo, SearchType)
};

}  // namespace Modules::Event
