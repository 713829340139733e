/// A picture from photo mode, saved to the device's pictures or shared, with or without the game's logo.
#pragma once

#include <memory>

#include "ui/window/OpenedWith.h"

namespace Common {
class TextureCtrl;
class UICheckBox;
}  // namespace Common

namespace Modules::Event {
struct GetPermissionCallbackEventArgs;
}

namespace Modules::UI {

struct ShareData {
    std::shared_ptr<Texture> shareOriginalTx;
    /// Gets the logo.
    std::shared_ptr<Texture> shareWatermarkTx;
};

class UI_ShareWnd final : public OpenedWith<ShareData> {
    REFLECTED(UI_ShareWnd, OpenedWith<ShareData>)

    NAMED_MEMBER_ENUM(ShareClickState, int32_t, None, SaveImage, ShareFB, ShareIn);

    static void CreateWnd(const ShareData& data);

    void OnShow(const ShareData* shared) override;
    void OnHideWnd() override;
    /// The platform's answer to a save: "0" is success.
    void OnSaveCallBack(const std::string& result);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnRemoveLogoChange();
    bool SaveChosen();
    void OnClickSave();
    void Share(ShareClickState state);
    void OnPermission(const Event::GetPermissionCallbackEventArgs& event);

    std::shared_ptr<Texture> currOriginalTx, currWatermarkTx, currLogoTx;
    std::optional<ShareData> currShareData;
    std::string saveTxPath;
    ShareClickState clickState = ShareClickState::None;

    Bound<Picture> shareOriginalTx;
    Bound<TextureCtrl> logoTx;
    Bound<Node> btnFacebook, btnIns, btnSave;
    Bound<UICheckBox> removeLogo;
    FIELDS(shareOriginalTx, logoTx, btnFacebook, btnIns, btnSave, removeLogo)
};

}  // namespace Modules::UI
