/// The dot on a screen's "more" button, which stands for the dots of the buttons folded away behind it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "types/SystemType.h"

namespace Modules::Event {

/// Fired by a feature right after it has set a count that a "more" button sums.
struct RefreshRoomExBtnRedPointEventArgs : EventOf<RefreshRoomExBtnRedPointEventArgs> {};

}  // namespace Modules::Event

/// The button's panel calls one of these when it starts, and whenever that event arrives.
namespace Common::MoreButtonRedPoint {

/// The sum of the counts at the roots of those red-dot trees; a tree that is not made adds nothing.
uint32_t SumOfRoots(const std::vector<SystemType>& systems);

void RefreshForMainScreen();
void RefreshForWaitingRoom();
void RefreshForDanceClub(bool hasClothShopButton);

}  // namespace Common::MoreButtonRedPoint
