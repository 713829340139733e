/// What the scene's pick button reads of the day's tool-chest picks and asks of them. The pet feature answers, from a
/// registration beside its client system, so that the scene names no feature.
#pragma once

#include <cstdint>

namespace Modules {

struct ToolChestPicks {
    /// The chests picked since the day began.
    uint32_t (*picked)() = nullptr;
    /// Asks the server for the chest on that collect point.
    void (*pick)(uint16_t point) = nullptr;

    /// Made before `main`; what it names answers from then on.
    class Answer {
    public:
        explicit Answer(ToolChestPicks picks);
    };
};

/// Throws while nothing answers.
const ToolChestPicks& ToolChests();

}  // namespace Modules
