#include <nlohmann/json.hpp>
#include <ranges>

#include "engine/app/Host.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/Routine.h"
#include "engine/text/Localization.h"
#include "platform/Environment.h"
#include "platform/Http.h"
#include "platform/PicturesFolder.h"
#include "platform/Sdk.h"

namespace Platform {
namespace {

using Engine::Bind;
namespace Log = Engine::Log;

constexpr std::chrono::seconds kServiceTimeLimit(15);
constexpr std::string_view kPayResultSeparator = "[*]";

// As a platform does, the stand-in speaks the device's language: the player's, as the game's own texts read.
constexpr const char* kSignInFailed = "登录失败，请稍后再试";
constexpr const char* kPaymentFailed = "支付失败，请稍后再试";

/// What the player is told of a refusal of the payment service, by its kind.
std::string RefusalText(std::string_view kind) {
    if (kind == kPaymentUnknownOrder) return Engine::Localize("这笔订单不存在或已经支付过了");
    if (kind == kPaymentOtherProduct) return Engine::Localize("这笔订单买的是另一件商品");
    return Engine::Localize(kPaymentFailed);
}

const char* ProviderOf(SdkLoginType type) {
    switch (type) {
        case SdkLoginType::Facebook: return "facebook";
        case SdkLoginType::GooglePlay: return "google";
        default: return "guest";
    }
}

const char* ProviderOf(SdkBindType type) {
    switch (type) {
        case SdkBindType::Facebook: return "facebook";
        case SdkBindType::Google: return "google";
        default: return "apple";
    }
}

class DesktopSdk final : public ISdk, public Engine::Object {
public:
    DesktopSdk(std::string serviceUrl, std::shared_ptr<ISdkPaymentPage> paymentPage)
        : m_serviceUrl(std::move(serviceUrl)), m_paymentPage(std::move(paymentPage)) {}

    void Login(SdkLoginType type) override {
        Ask("login", {{"provider", ProviderOf(type)}}, Bind(this, [this, type](const HttpResponse& reply) {
                if (!reply.Succeeded()) {
                    Log::Warning("DesktopSdk Login, failed : {}", reply.error);
                    return Answer("LoginCallback", "1_" + Engine::Localize(kSignInFailed));
                }
                m_signedInWith = ProviderOf(type);
                Answer("LoginCallback", std::string(reply.Text()));
            }));
    }

    void Logout() override {
        m_signedInWith.clear();
        Answer("LogoutCallback", {});
    }

    void BindAccount(SdkBindType type) override {
        Ask("bind", {{"current", m_signedInWith}, {"provider", ProviderOf(type)}},
            Bind(this, [this, type](const HttpResponse& reply) {
                if (!reply.Succeeded()) return Log::Warning("DesktopSdk BindAccount, refused : {}", reply.error);
                m_signedInWith = ProviderOf(type);
                Answer("BindAccountCallback", std::string(reply.Text()));
            }));
    }

    /// The service describes the order from its own records; the player confirms it on the page; and the service,
    /// asked to settle it, tells the game server itself. The client hears only how it ended.
    /// One payment at a time: a newer one gives up the one before it, whose page or offer then ends without a word.
    /// The game remembers only its newest order, so a "Cancel" for the older one would cancel the newer.
    void Pay(const std::string& orderJson) override {
        const PayAnswer fail{ValueIn(orderJson, "tradeNo"), ValueIn(orderJson, "configId")};
        const uint64_t payment = ++m_payments;
        Ask("checkout", {{"order", orderJson}}, Bind(this, [this, orderJson, fail, payment](const HttpResponse& reply) {
                if (payment != m_payments) return;
                const Engine::Json offer = Engine::Json::parse(reply.Text(), nullptr, false);
                if (!reply.Succeeded() || !offer.is_object())
                    return Failed(fail, reply.Succeeded() ? "the answer is no JSON object" : reply.error);
                if (offer.contains("refused")) return Fail(fail, RefusalText(TextIn(offer, "refused")));
                m_paymentPage->Show({TextIn(offer, "product"), TextIn(offer, "price")},
                                    Bind(this, [this, orderJson, fail, payment](bool pay) {
                                        if (payment == m_payments) Settle(orderJson, fail, pay);
                                    }));
            }));
    }

    void Restart() override {
        if (const auto& relaunch = CurrentEnvironment().requestRelaunch) relaunch();
        Engine::Host::Current().Quit();
    }

    void ShareImage(SdkSharePlatform platform, const std::string& imagePath) override {
        if (!PicturesFolder::Keep(imagePath)) Answer("ShareImageErrorCallback", std::to_string(int32_t(platform)));
    }

    /// A desktop program needs no leave for anything that the game asks.
    void CheckAndGetPermission(const std::string& permission) override { Answer("GetPermissionCallBack", permission); }

    void SubmitRoleInfo(const std::string& roleJson) override { Log::Info("DesktopSdk SubmitRoleInfo, {}", roleJson); }
    void EventGuideComplete() override { Log::Info("DesktopSdk EventGuideComplete"); }
    void EventLevelComplete(const std::string& level) override {
        Log::Info("DesktopSdk EventLevelComplete, {}", level);
    }

    /// With no camera to drive, the newest picture stands for the one just taken.
    void SettingPhotoFromCamera(const SdkPhotoRequest& request) override { SettingPhotoFromGallery(request); }

    void SettingPhotoFromGallery(const SdkPhotoRequest& request) override {
        const std::string name = request.subFolder + "/" + request.imageName;
        const bool saved =
            IsSafeRelativePath(name) && PicturesFolder::TakeNewest(DataFolder() / name, request.imageSize);
        Send({request.object, request.method, saved ? "eResult_Success" : "eResult_Failed"});
    }

private:
    /// What a failure names of the order.
    struct PayAnswer {
        std::string orderId;
        std::string rechargeId;
    };

    static std::string TextIn(const Engine::Json& object, const char* key) {
        return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
    }

    static std::string ValueIn(const std::string& json, const char* key) {
        const Engine::Json object = Engine::Json::parse(json, nullptr, false);
        return object.is_object() ? TextIn(object, key) : "";
    }

    void Settle(const std::string& orderJson, const PayAnswer& fail, bool pay) {
        if (!pay) return Answer("PayCompleteCallback", "Cancel");
        Ask("pay", {{"order", orderJson}}, Bind(this, [this, fail](const HttpResponse& reply) {
                if (!reply.Succeeded()) return Failed(fail, reply.error);
                Answer("PayCompleteCallback", Worded(reply.Text()));
            }));
    }

    /// The service's answer to a payment, with a refusal's kind in its last part put in the player's words.
    static std::string Worded(std::string_view result) {
        std::vector<std::string_view> parts;
        for (const auto part : std::views::split(result, kPayResultSeparator))
            parts.emplace_back(part.begin(), part.end());
        if (parts.size() != 4 || parts[2] != "Failure") return std::string(result);
        return fmt::format("{}[*]{}[*]Failure[*]{}", parts[0], parts[1], RefusalText(parts[3]));
    }

    /// The service could not be asked, or gave no answer that it could read.
    void Failed(const PayAnswer& order, const std::string& error) {
        Log::Warning("DesktopSdk Pay, failed : {}", error);
        Fail(order, Engine::Localize(kPaymentFailed));
    }

    void Fail(const PayAnswer& order, const std::string& message) {
        Answer("PayCompleteCallback", fmt::format("{}[*]{}[*]Failure[*]{}", order.orderId, order.rechargeId, message));
    }

    void Ask(std::string_view page, std::vector<FormField> form, const HttpCallback& onReply) {
        form.push_back({"device", DeviceId()});
        SendHttp(
            {.url = fmt::format("{}/{}", m_serviceUrl, page), .form = std::move(form), .timeout = kServiceTimeLimit},
            onReply, onReply);
    }

    void Answer(std::string method, std::string text) {
        Send({SdkMessage::kBridge, std::move(method), std::move(text)});
    }

    void Send(SdkMessage message) {
        Engine::CallAfter(0, Bind(this, [this, message = std::move(message)] { onMessage(message); }));
    }

    std::string m_serviceUrl;
    std::shared_ptr<ISdkPaymentPage> m_paymentPage;
    /// Counts the payments begun; the newest is the only one that may still answer.
    uint64_t m_payments = 0;
    /// The provider of the current sign-in; empty when signed out.
    std::string m_signedInWith;
};

}  // namespace

std::shared_ptr<ISdk> MakeDesktopSdk(std::string serviceUrl, std::shared_ptr<ISdkPaymentPage> paymentPage) {
    return std::make_shared<DesktopSdk>(std::move(serviceUrl), std::move(paymentPage));
}

}  // namespace Platform
