/// The platform's SDK: sign-in, account binding, payment, sharing, permissions, the photo picker and the restart.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace Platform {

enum class SdkLoginType : int32_t { Guest = 1, Facebook = 3, GooglePlay = 4 };
enum class SdkBindType : int32_t { Facebook = 1, Google = 2, Apple = 3 };
enum class SdkSharePlatform : int32_t { Facebook = 1, Instagram = 2 };

/// An answer: one text for a method of a named object.
struct SdkMessage {
    /// Gets every answer but the photo picker's.
    static constexpr const char* kBridge = "SDKManager";

    std::string object;
    std::string method;
    std::string text;
};

/// Asks for a square picture of `imageSize` pixels, saved as `subFolder/imageName` in the data folder.
struct SdkPhotoRequest {
    std::string object;
    std::string method;
    std::string subFolder;
    std::string imageName;
    int32_t imageSize = 0;
};

/// No call answers by itself. Answers arrive through `onMessage`, on the frame thread and in a later frame.
class ISdk {
public:
    virtual ~ISdk() = default;

    virtual void Login(SdkLoginType type) = 0;
    virtual void Logout() = 0;
    virtual void BindAccount(SdkBindType type) = 0;
    virtual void SubmitRoleInfo(const std::string& roleJson) = 0;
    virtual void Pay(const std::string& orderJson) = 0;
    virtual void Restart() = 0;
    virtual void ShareImage(SdkSharePlatform platform, const std::string& imagePath) = 0;
    virtual void CheckAndGetPermission(const std::string& permission) = 0;
    virtual void EventGuideComplete() = 0;
    virtual void EventLevelComplete(const std::string& level) = 0;
    virtual void SettingPhotoFromCamera(const SdkPhotoRequest& request) = 0;
    virtual void SettingPhotoFromGallery(const SdkPhotoRequest& request) = 0;

    Engine::Action<const SdkMessage&> onMessage;
};

/// A payment as the payment service describes it to the player: the product and its price, in its own words.
struct SdkPaymentOffer {
    std::string product;
    std::string price;
};

// Why the desktop payment service refuses an order, as it answers it; the device words it in the player's language.
/// The order is not open: it was never opened, or it was paid or cancelled.
inline constexpr std::string_view kPaymentUnknownOrder = "unknownOrder";
/// The order was opened for another product.
inline constexpr std::string_view kPaymentOtherProduct = "otherProduct";

/// The desktop payment's own confirmation page. It shows the offer with a Pay and a Cancel button, and answers once,
/// true for Pay.
class ISdkPaymentPage {
public:
    virtual ~ISdkPaymentPage() = default;
    virtual void Show(const SdkPaymentOffer& offer, Engine::Action<bool> answer) = 0;
};

/// Signs in, binds and pays through the web service at `serviceUrl`, where this installation stands for the user.
/// A payment is confirmed on `paymentPage` before the service is asked to settle it.
std::shared_ptr<ISdk> MakeDesktopSdk(std::string serviceUrl, std::shared_ptr<ISdkPaymentPage> paymentPage);

}  // namespace Platform
