/// The dot on a screen's "more" button, which stands for the dots of the buttons folded away behind it.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// Fired by a feature right after it has set a count that a "more" button sums.
struct RefreshRoomExBtnRedPointEventArgs : EventOf<RefreshRoomExBtnRedPointEventArgs> {};

}  // namespace Modules::Event

/// The button's panel calls one of these when it starts, and whenever that event arrives.
namespace Common::MoreButtonRedPoint {

void RefreshForMainScreen();
void RefreshForWaitingRoom();
void RefreshForDanceClub(bool hasClothShopButton);

}  // namespace Common::MoreButtonRedPoint
