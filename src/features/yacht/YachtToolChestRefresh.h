/// The times of day at which the server spreads tool chests over the club's scene, on the server's clock.
#pragma once

#include <cstdint>

namespace Modules::Client::YachtToolChestRefresh {

/// Whether the time of day of those server seconds lies inside a refresh period.
bool CheckRefreshTimePoint(int64_t serverSeconds);
/// Seconds to the end of the period running, or else to the next period's start, today or tomorrow. 0 without any.
int64_t GetRefreshTimeLeft(int64_t serverSeconds);

}  // namespace Modules::Client::YachtToolChestRefresh
