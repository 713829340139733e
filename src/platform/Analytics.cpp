/*
 * Turns analytics calls into log lines, with event properties rendered as JSON. Automatic events
 * go through the same Track method as explicit ones, and a stored preference keeps the install
 * event from repeating.
 */
#include "platform/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "platform/Preferences.h"

namespace Platform {
namespace {

using Engine::Json;
namespace Log = Engine::Log;

constexpr const char* kInstalledKey = "AnalyticsInstalled";

struct ToJson {
    // Overload resolution prefers the two non-template overloads below for nested properties and
    // lists, so only plain values land here.
    Json operator()(const auto& scalar) const { return scalar; }

    Json operator()(const AnalyticsProperties& properties) const {
        Json object = Json::object();
        // A secret masks its whole value, nested properties included. A repeated key keeps its
        // last value.
        for (const auto& [key, value, secret] : properties) object[key] = secret ? "***" : std::visit(*this, value);
        return object;
    }

    Json operator()(const AnalyticsList& list) const {
        Json array = Json::array();
        for (const AnalyticsProperties& entry : list) array.push_back((*this)(entry));
        return array;
    }
};

// Asking uses up the answer: the first call stores the marker, so later ones return false while it
// remains.
bool IsFirstRun() {
    Preferences& preferences = Engine::Service<Preferences>();
    if (preferences.Has(kInstalledKey)) return false;
    preferences.SetInt(kInstalledKey, 1);
    return true;
}

class DesktopAnalytics final : public IAnalytics {
public:
    ~DesktopAnalytics() override {
        if (m_tracksEnd) Track("app_end", {});
    }

    void EnableAutoTrack(uint32_t flags) override {
        // The flag is tested first, so the marker is not stored unless install tracking was
        // requested.
        if ((flags & kAppInstall) && IsFirstRun()) Track("app_install", {});
        if (flags & kAppStart) Track("app_start", {});
        m_tracksEnd = flags & kAppEnd;
    }

    void Login(const std::string& accountId) override { Log::Info("Analytics Login, {}", accountId); }
    void Logout() override { Log::Info("Analytics Logout"); }
    void CalibrateTime(int64_t unixMilliseconds) override {
        Log::Info("Analytics CalibrateTime, {}", unixMilliseconds);
    }

    void Track(const std::string& event, const AnalyticsProperties& properties) override {
        // Invalid UTF-8 is replaced, since dump would otherwise throw on it.
        const std::string text = ToJson()(properties).dump(-1, ' ', false, Json::error_handler_t::replace);
        Log::Info("Analytics Track, {} {}", event, text);
    }

private:
    bool m_tracksEnd = false;
};

}  // namespace

std::shared_ptr<IAnalytics> MakeDesktopAnalytics() {
    return std::make_shared<DesktopAnalytics>();
}

}  // namespace Platform
