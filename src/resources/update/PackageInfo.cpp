/*
 * Turns the update server's JSON answer into the fields of PackageInfo, and answers questions
 * about the running app's version from them. InitWebPackageInfo fills the fields; SameVersion and
 * GetScriptPatchPath then look the app's version up in the two parallel lists it built. The
 * helpers differ in what a value becomes: JsonText keeps the JSON form with its quotes, which
 * Unquoted can remove later, while Text gives a string's bare content.
 */
#include "resources/update/PackageInfo.h"

#include <nlohmann/json.hpp>

#include "core/DateTime.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/utility/Strings.h"
#include "engine/app/Host.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "platform/Url.h"

namespace {

using Engine::Json;

/// What lies deeper is left out, because writing it out again would exhaust the stack.
constexpr int kMaxNesting = 64;

// Malformed text raises no exception but gives a discarded value, for which contains() is false,
// so the caller needs no separate check.
Json ParseShallow(std::string_view text) {
    const auto keep = [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxNesting; };
    return Json::parse(text, keep, false);
}

std::string JsonText(const Json& object, const char* key) {
    return object.contains(key) ? object[key].dump() : "";
}

// Numbers come out as their digits, so 12 and "12" read alike; a missing key and null both give
// the empty text.
std::string Text(const Json& object, const char* key) {
    if (!object.contains(key) || object[key].is_null()) return "";
    return object[key].is_string() ? object[key].get<std::string>() : object[key].dump();
}

// A missing key leaves the earlier value standing, whereas a null one empties it.
void ReadIfPresent(const Json& object, const char* key, std::string& text) {
    if (object.contains(key)) text = Text(object, key);
}

void ReadIfPresent(const Json& object, const char* key, bool& flag) {
    if (object.contains(key)) flag = Common::ParseOrZero<int32_t>(Text(object, key)) != 0;
}

const std::string& AppVersion() {
    return Engine::Host::Current().version;
}

}  // namespace

std::string PackageInfo::PackageInfoUrl() const {
    return txtFtpServer + assetPath + "?" + Platform::EscapeUrlText(Common::DateTime::Now().ToString());
}

bool PackageInfo::InitWebPackageInfo(std::string_view text) {
    const Json json = ParseShallow(text);
    if (!json.contains("parallelversion") || !json["parallelversion"].is_array()) return false;

    versionDay = Text(json, "folder");
    serverList = JsonText(json, "server");
    androidUrl = JsonText(json, "androidurl");
    iosUrl = JsonText(json, "iosurl");
    privacyUrl = JsonText(json, "privacyurl");
    serviceUrl = JsonText(json, "serviceurl");

    // Both lists get one entry per element, empty where a key is missing, so that equal indexes
    // belong together.
    parallelVersions.clear();
    parallelHotfix.clear();
    for (const Json& version : json["parallelversion"]) {
        parallelVersions.push_back(Text(version, "v"));
        parallelHotfix.push_back(Text(version, "x"));
    }

    ReadIfPresent(json, "iosstate", IosState);
    ReadIfPresent(json, "facebookurl", facebookUrl);
    ReadIfPresent(json, "discordUrl", discordUrl);
    ReadIfPresent(json, "photourl", photoServer);
    ReadIfPresent(json, "ftpurl", ftpUrl);
    ReadIfPresent(json, "awsfolder", awsFolderName);
    ReadIfPresent(json, "awsversionname", awsVersionName);
    ReadIfPresent(json, "thinkingdata", AnalyticsManager::Instance().m_isEnable);
    return true;
}

bool PackageInfo::SameVersion() const {
    return std::ranges::find(parallelVersions, AppVersion()) != parallelVersions.end();
}

std::optional<std::string> PackageInfo::GetScriptPatchPath() const {
    // With versions 1.0 and 1.1 and patches "" and "p", app 1.1 finds index 1 and gets "p", while
    // app 1.0 gets nothing, without an error. An unknown version gives the list's size as its
    // index.
    const size_t index = std::ranges::find(parallelVersions, AppVersion()) - parallelVersions.begin();
    if (index == parallelVersions.size()) {
        Engine::Log::Error("PackageInfo GetScriptPatchPath, version not found : {}", AppVersion());
        return std::nullopt;
    }
    if (index >= parallelHotfix.size() || parallelHotfix[index].empty()) return std::nullopt;
    return parallelHotfix[index];
}

std::string PackageInfo::Unquoted(std::string_view link) {
    while (link.starts_with('"')) link.remove_prefix(1);
    while (link.ends_with('"')) link.remove_suffix(1);
    return std::string(link);
}
