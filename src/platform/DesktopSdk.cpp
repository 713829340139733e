#include "engine/app/Host.h"
#include "engine/base/Log.h"
#include "engine/scene/Routine.h"
#include "platform/Environment.h"
#include "platform/Http.h"
#include "platform/PicturesFolder.h"
#include "platform/Sdk.h"

namespace Platform {
namespace {

using Engine::Bind;
namespace Log = Engine::Log;

constexpr std::chrono::seconds kServiceTimeLimit(15);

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
    explicit DesktopSdk(std::string serviceUrl) : m_serviceUrl(std::move(serviceUrl)) {}

    void Login(SdkLoginType type) override {
        Ask("login", {{"provider", ProviderOf(type)}}, Bind(this, [this, type](const HttpResponse& reply) {
                if (!reply.Succeeded()) return Answer("LoginCallback", "1_Sign-in failed: " + reply.error);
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

    void Pay(const std::string& orderJson) override {
        Ask("pay", {{"order", orderJson}}, Bind(this, [this](const HttpResponse& reply) {
                Answer("PayCompleteCallback", reply.Succeeded() ? std::string(reply.Text())
                                                                : "[*][*]Failure[*]Payment failed: " + reply.error);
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
    /// The provider of the current sign-in; empty when signed out.
    std::string m_signedInWith;
};

}  // namespace

std::shared_ptr<ISdk> MakeDesktopSdk(std::string serviceUrl) {
    return std::make_shared<DesktopSdk>(std::move(serviceUrl));
}

}  // namespace Platform
