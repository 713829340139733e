/// The analytics service: named events with typed properties.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

struct AnalyticsProperty;
using AnalyticsProperties = std::vector<AnalyticsProperty>;
using AnalyticsList = std::vector<AnalyticsProperties>;

struct AnalyticsProperty {
    std::string key;
    /// The service fixes a column's type by the first value that it gets, so the widths matter.
    std::variant<bool, uint8_t, uint16_t, uint32_t, int64_t, std::string, AnalyticsProperties, AnalyticsList> value;
    /// For the service's eyes only: never logged.
    bool secret = false;
};

class IAnalytics {
public:
    enum AutoTrack : uint32_t { kAppStart = 1, kAppEnd = 2, kAppInstall = 32 };

    virtual ~IAnalytics() = default;

    virtual void EnableAutoTrack(uint32_t flags) = 0;
    virtual void Login(const std::string& accountId) = 0;
    virtual void Logout() = 0;
    virtual void CalibrateTime(int64_t unixMilliseconds) = 0;
    virtual void Track(const std::string& event, const AnalyticsProperties& properties) = 0;
};

/// Sends nothing anywhere: each call is a line of the log.
std::shared_ptr<IAnalytics> MakeDesktopAnalytics();

}  // namespace Platform
