/// The one bridge to the platform SDK: requests go out as calls, and its messages become state, boxes and events.
/// Whether the SDK is used at all is `GameConfig::UseSDK`, which the callers test.
#pragma once

#include "commons/sdk/SDKEvents.h"
#include "commons/sdk/SDKLoginRes.h"
#include "commons/sdk/SubmitRoleInfoData.h"
#include "core/Singleton.h"
#include "platform/Sdk.h"

/// Where the platform's sign-ins go. The login hands it down as the program starts; until then a sign-in is dropped.
struct SDKSignIns {
    /// Keeps a sign-in or a binding, with which the login logs in to the game server.
    void (*hold)(const SDKLoginRes& login) = [](const SDKLoginRes&) {};
    /// Forgets the sign-in and shows the platform's sign-in again.
    void (*returnToSignIn)() = [] {};
    /// Whether the player is logged in to the game server.
    bool (*isLogined)() = [] { return false; };
};

/// What the platform's payments ask of the VIP shop, which hands it down as the program starts.
struct SDKPayments {
    /// The player closed the platform's payment without paying.
    void (*cancel)() = [] {};
    /// Whether the player has recharged before.
    bool (*hasCharged)() = [] { return false; };
};

class SDKManager final : public Common::MonoSingleton<SDKManager> {
public:
    using SDKLoginRes = ::SDKLoginRes;
    using LoginType = Platform::SdkLoginType;
    using BindType = Platform::SdkBindType;
    using SharePlatform = Platform::SdkSharePlatform;

    static SDKManager& Singleton() { return *Instance(); }
    static void Use(const SDKSignIns& signIns);
    static void Use(const SDKPayments& payments);

    /// The environment's SDK, or else the desktop's.
    Platform::ISdk& Sdk();
    /// Whether the SDK is the desktop's, whose payment takes no money.
    static bool IsStandIn();

    // ---- Requests.
    void Login(LoginType type) { Sdk().Login(type); }
    void Logout() { Sdk().Logout(); }
    void SwitchAccount() { Sdk().Logout(); }
    void BindAccount(BindType bindType) { Sdk().BindAccount(bindType); }
    void SubmitRoleInfo(const Modules::Client::SubmitRoleInfoData& param) { Sdk().SubmitRoleInfo(param.toString()); }
    /// Takes the recharge order as JSON. The game server delivers the purchase.
    void Pay(const std::string& param) { Sdk().Pay(param); }
    void Restart() { Sdk().Restart(); }
    void ShareImage(SharePlatform platform, const std::string& imagePath) { Sdk().ShareImage(platform, imagePath); }
    void CheckAndGetPermission(const std::string& permissionName) { Sdk().CheckAndGetPermission(permissionName); }
    void SendEvent_CompleteGuide() { Sdk().EventGuideComplete(); }
    /// Takes the theme's id in decimal.
    void SendEvent_CompleteTrainCamp(const std::string& param) { Sdk().EventLevelComplete(param); }

    /// Hands a message of the SDK to the method that it names. Texts may hold tokens, and are never logged.
    void Receive(const Platform::SdkMessage& message);

private:
    void LoginCallback(const std::string& text);
    void DoLoginCallBack(const std::string& text);
    void LogoutCallback(const std::string& text);
    void OnSwitchIOSAccount(const std::string& text);
    void BindAccountCallback(const std::string& text);
    void PayCompleteCallback(const std::string& text);
    void GetPermissionCallBack(const std::string& text);
    void ShareImageErrorCallback(const std::string& text);

    void ReturnToSignIn();

    std::shared_ptr<Platform::ISdk> javaObj;
};
