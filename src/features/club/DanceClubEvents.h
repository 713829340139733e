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

/// The player has joined a club: its first information arrived while the player was in none.
struct OnJoinDanceTroupeSuccessEventArgs : EventOf<OnJoinDanceTroupeSuccessEventArgs> {};
/// The player is in no club any more: it was dismissed, or the player quit or was removed.
struct NotifyDismissEventArgs : EventOf<NotifyDismissEventArgs> {};
/// The club's members or base information changed.
struct PushMsgDanceClubBaseInfoEventArgs : EventOf<PushMsgDanceClubBaseInfoEventArgs> {};

}  // namespace Modules::Event
