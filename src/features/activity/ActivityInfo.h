/// One open activity, seen through its row of the master table: how long it has left. Every answer is worked out when
/// it is asked, against the server's clock.
#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "core/Game.h"
#include "types/ActivityTypes.h"

namespace Common {
struct Item_t_activity;
}

namespace Modules::Client {

struct ActivityInfo {
    const Common::Item_t_activity* config = nullptr;

    Common::EActivityType ActivityType() const;
    /// Seconds left; negative once the activity is over.
    int32_t LeftTime() const;
    /// Whole days left.
    int32_t LimitCoverToDay() const;
    bool IsOpen() const;
    /// The row's pictures, in order.
    std::vector<std::string> Pics() const;
};

/// The seconds left of an activity whose row says this, for a role made at `roleCreated`, at server time `now`.
int32_t LeftTimeOf(const Common::Item_t_activity& row, uint32_t roleCreated, int32_t now);

}  // namespace Modules::Client
