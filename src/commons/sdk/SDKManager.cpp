/*
 * Receives what the platform SDK reports and turns it into events, messages and calls on the rest
 * of the game. Sdk() picks the SDK on first use and binds its messages to Receive, which chooses a
 * callback by method name. Sign-in and payment code is reached only through the two sets of
 * functions given to Use, which must be set before messages arrive, as the callbacks call them
 * unchecked.
 */
#include "commons/sdk/SDKManager.h"

#include <map>
#include <nlohmann/json.hpp>

#include "commons/sdk/GalleryManager.h"
#include "commons/sdk/ui/UI_PaymentPage.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "platform/Environment.h"
#include "resources/update/PackageConfig.h"
#include "ui/message/UIMessageMgr.h"

using namespace Modules;
using UI::UIMessageMgr;

namespace {

constexpr std::string_view kLoginCancelled = "2";
// What follows the prefix is shown to the player: "1_Timeout" gives a box saying "Timeout".
constexpr std::string_view kLoginErrorPrefix = "1_";
constexpr std::string_view kPaySeparator = "[*]";

// Made on first call, so Use can run while other files' globals are still being set up.
SDKSignIns& SignIns() {
    static SDKSignIns signIns;
    return signIns;
}

SDKPayments& Payments() {
    static SDKPayments payments;
    return payments;
}

/// Keys that the record lacks are ignored, and a bare number counts as its text.
std::optional<SDKLoginRes> ParseLogin(const std::string& text) {
    // With exceptions turned off, bad JSON gives a discarded value, which is no object and so ends
    // as nullopt.
    const Json reply = Json::parse(text, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    const auto field = [&](const char* key) {
        const Json value = reply.value(key, Json(""));
        // A pid of 12 becomes "12", while null, a boolean or a nested value becomes an empty
        // string.
        return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
    };
    return SDKLoginRes{field("cuid"),  field("cuname"),      field("pid"),     field("cpChannelid"),
                       field("token"), field("accountType"), field("deviceId")};
}

struct PayResult {
    bool succeeded = false;
    std::string orderId;
    std::string rechargeId;
    std::string message;
};

// "a[*][*]b" gives "a" and "b", since the empty stretch between the separators is skipped.
std::vector<std::string> PayResultParts(std::string_view text) {
    std::vector<std::string> parts;
    for (size_t start = 0; start < text.size();) {
        // After the last separator find returns npos, and min turns that into the end of the text.
        const size_t end = std::min(text.find(kPaySeparator, start), text.size());
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        start = end + kPaySeparator.size();
    }
    return parts;
}

/// Order id, recharge id, state, message. Empty parts are dropped, so a failure is found by its word, not its place.
PayResult ParsePayResult(std::string_view text) {
    const std::vector<std::string> parts = PayResultParts(text);
    // Equals parts.size() when the word is absent, so it also bounds the reads of the ids below.
    const size_t failure = std::ranges::find(parts, "Failure") - parts.begin();
    // "A1[*]7[*]Failure[*]No funds" puts the word at 2: order A1, recharge 7, message "No funds".
    // "[*][*]Failure[*]No funds" puts it at 0, so both ids stay empty. Empty text is no success
    // either.
    PayResult result{.succeeded = !parts.empty() && failure == parts.size()};
    if (failure > 0) result.orderId = parts[0];
    if (failure > 1) result.rechargeId = parts[1];
    if (failure + 1 < parts.size()) result.message = parts[failure + 1];
    return result;
}

}  // namespace

void SDKManager::Use(const SDKSignIns& signIns) {
    SignIns() = signIns;
}

void SDKManager::Use(const SDKPayments& payments) {
    Payments() = payments;
}

// True in the case where Sdk() makes the desktop SDK.
bool SDKManager::IsStandIn() {
    return Platform::CurrentEnvironment().sdk == nullptr;
}

Platform::ISdk& SDKManager::Sdk() {
    if (javaObj) return *javaObj;
    javaObj = Platform::CurrentEnvironment().sdk;
    if (!javaObj) javaObj = Platform::MakeDesktopSdk(PackageConfig::Current().sdkServer, UI::MakePaymentPage());
    // Bound before the SDK is handed out, so the answer to a caller's first request already has a
    // receiver.
    javaObj->onMessage = Bind(this, &SDKManager::Receive);
    return *javaObj;
}

void SDKManager::Receive(const Platform::SdkMessage& message) {
    static const std::map<std::string_view, void (SDKManager::*)(const std::string&)> kMethods{
        {"LoginCallback", &SDKManager::LoginCallback},
        {"LogoutCallback", &SDKManager::LogoutCallback},
        {"OnSwitchIOSAccount", &SDKManager::OnSwitchIOSAccount},
        {"BindAccountCallback", &SDKManager::BindAccountCallback},
        {"PayCompleteCallback", &SDKManager::PayCompleteCallback},
        {"GetPermissionCallBack", &SDKManager::GetPermissionCallBack},
        {"ShareImageErrorCallback", &SDKManager::ShareImageErrorCallback},
    };
    // The gallery has an object name of its own, so it is tested before the bridge's methods.
    if (message.object == GalleryManager::ObjectName && message.method == GalleryManager::CallbackFun) {
        return GalleryManager::Singleton().OnPhotoCallback(message.text);
    }
    const auto method = kMethods.find(message.method);
    if (message.object != Platform::SdkMessage::kBridge || method == kMethods.end()) {
        // An unknown object or method is logged and dropped.
        return Log::Warning("SDKManager Receive, no such method : {}.{}", message.object, message.method);
    }
    (this->*method->second)(message.text);
}

// The reply has three forms: the cancel code, an error with its prefix, or a JSON record. The
// first two must be ruled out before parsing.
void SDKManager::LoginCallback(const std::string& text) {
    if (text == kLoginCancelled) return;
    if (text.starts_with(kLoginErrorPrefix)) {
        return UIMessageMgr::ShowMessageBoxOnlyOK(Literal(text.substr(kLoginErrorPrefix.size())));
    }
    DoLoginCallBack(text);
}

void SDKManager::DoLoginCallBack(const std::string& text) {
    const std::optional<SDKLoginRes> login = ParseLogin(text);
    if (!login) return Log::Warning("SDKManager DoLoginCallBack, the reply is no JSON object");
    AnalyticsManager::Instance().Send_LoginProgress(AnalyticsManager::LoginProgress::login_suc,
                                                    AnalyticsManager::FirstEventKey::CUID);
    // Held before the event is fired, as listeners expect to find the new sign-in there.
    SignIns().hold(*login);
    Events().FireNow(this, SDKLoginSucEventArgs::Create());
}

void SDKManager::LogoutCallback(const std::string&) {
    Log::Info("SDKManager LogoutCallback");
    // Before a login there is no game to leave, so the player goes straight back; afterwards the
    // listeners of the event decide.
    if (!SignIns().isLogined()) return ReturnToSignIn();
    Events().FireNow(this, SDKLogoutCallbackEventArgs::Create());
}

// Goes back whether or not the player is logged in, and fires no event.
void SDKManager::OnSwitchIOSAccount(const std::string&) {
    Log::Info("SDKManager OnSwitchIOSAccount");
    ReturnToSignIn();
}

void SDKManager::ReturnToSignIn() {
    SignIns().returnToSignIn();
}

void SDKManager::BindAccountCallback(const std::string& text) {
    const std::optional<SDKLoginRes> login = ParseLogin(text);
    if (!login) return Log::Warning("SDKManager BindAccountCallback, the reply is no JSON object");
    // The record from the binding is held before listeners hear of it, just as after a login.
    SignIns().hold(*login);
    Events().FireNow(this, BindAccountSucEventArgs::Create());
}

// A cancelled payment stops at once, with no box and no analytics. A failed one is still reported,
// with succeeded false.
void SDKManager::PayCompleteCallback(const std::string& text) {
    if (text == "Cancel") {
        return Payments().cancel();
    }
    const PayResult result = ParsePayResult(text);
    // Only text after "Failure" fills the message, so a success shows no box here.
    if (!result.message.empty()) UIMessageMgr::ShowMessageBoxOnlyOK(Literal(result.message));
    const bool hasCharged = Payments().hasCharged();
    AnalyticsManager::Instance().Send_PayFinish(result.succeeded, result.rechargeId, result.orderId, hasCharged);
}

void SDKManager::GetPermissionCallBack(const std::string& text) {
    // The text is "false" or else the name of the granted permission, which listeners compare with
    // the one they asked for. A refusal carries no name, so it drops any pending pick.
    if (text != "false") return Events().Fire(this, GetPermissionCallbackEventArgs::Create(true, text));
    // Or a later grant, asked for something else, would carry out the pick that was refused.
    GalleryManager::Singleton().CleanParam();
    UIMessageMgr::ShowMessageTips(Localize("权限已被拒绝,请在设置-应用-权限中打开"));
}

void SDKManager::ShareImageErrorCallback(const std::string&) {
    UIMessageMgr::ShowMessageBoxOnlyOK(Localize("分享失败，检查是否已安装相关App?"));
}
