/// What the player pages read of the local player's VIP standing, and the one change they ask of it: the level, the
/// colour of the name and the colours that the level unlocks. The VIP feature says once, as the program starts, where
/// they are read, so the pages name no feature. A change of the worn colour is told by
/// `ChangeVIPNameColorResEventArgs`.
#pragma once

#include <cstdint>
#include <vector>

#include "commons/vip/VipTypes.h"

namespace Modules::VipView {

/// Until it is given, the player reads as one without VIP, and asking for a colour does nothing.
struct Source {
    uint8_t (*level)() = nullptr;
    /// A row of the name colours; 0 is the plain one.
    uint8_t (*nameColor)() = nullptr;
    /// Every row of the name colours, each as the level unlocks it and whether it is worn.
    std::vector<Common::NameColorData> (*nameColors)() = nullptr;
    void (*wearNameColor)(uint32_t nameColor) = nullptr;
};

void ReadFrom(const Source& source);

uint8_t Level();
uint8_t NameColor();
std::vector<Common::NameColorData> NameColors();
/// Asks the server to put on a colour that the level has unlocked.
void WearNameColor(uint32_t nameColor);

}  // namespace Modules::VipView
