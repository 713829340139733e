/*
 * Converts in both directions through one base point, the epoch plus the shared offset, so a round
 * trip cancels out while the offset stays the same. A new offset affects later calls, but not
 * date-times that were already converted.
 */
#include "core/utility/ConvertTime.h"

#include "engine/base/Service.h"

namespace Common::Utility::ConvertTime {
namespace {

struct ServerZone {
    int32_t offsetSeconds = 8;
};

DateTime BasePoint() {
    return UnixStartTime().AddSeconds(ServerTimeZone());
}

}  // namespace

DateTime UnixStartTime() {
    static const DateTime epoch = DateTime::Parse(StrStartTime);
    return epoch;
}

int32_t ServerTimeZone() {
    return Engine::Service<ServerZone>().offsetSeconds;
}

void SetServerTimeZone(int32_t seconds) {
    Engine::Service<ServerZone>().offsetSeconds = seconds;
}

DateTime ConvertIntDateTime(double seconds) {
    return BasePoint().AddSeconds(seconds);
}

double ConvertDateTimeInt(DateTime time) {
    return (time - BasePoint()).TotalSeconds();
}

int64_t Stamp(DateTime time) {
    // Integer division does the cutting: 1.9 seconds gives 1, and -1.9 gives -1.
    return (time - BasePoint()).Ticks() / TimeSpan::kTicksPerSecond;
}

int DiffDays(DateTime startTime, DateTime endTime) {
    return (endTime - startTime).Days();
}

}  // namespace Common::Utility::ConvertTime
