/// The privacy terms, which a player accepts before signing in through the platform SDK: a check box, and the prompt
/// that appears when it was left unticked.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "platform/Sdk.h"

namespace Common {
class UICheckBox;
}

namespace Modules::UI {

class UI_PrivacyTips final : public Component {
    REFLECTED(UI_PrivacyTips, Component)

    /// Accepting goes on to a sign-in of that type.
    void Show(Platform::SdkLoginType type);
    void Hide();

private:
    void OnCreate() override;
    void OnAccept();

    Platform::SdkLoginType accountType = Platform::SdkLoginType::Guest;

    Bound<Node> root;
    Bound<Node> btnClose;
    Bound<Node> btnCancel;
    Bound<Node> btnOK;
    Bound<Node> lblContent;
    Handle<UICheckBox> checkBoxPrivacy;
    FIELDS(accountType, root, btnClose, btnCancel, btnOK, lblContent, checkBoxPrivacy)
};

class UI_LoginPrivateCtrl final : public Component {
    REFLECTED(UI_LoginPrivateCtrl, Component)

    /// Whether the box is ticked.
    bool HasHook() const;
    void Show(Platform::SdkLoginType accountType);

private:
    void OnCreate() override;
    void OnPrivacyChange(UICheckBox& box);

    Bound<UICheckBox> checkBoxPrivacy;
    Bound<Node> lblPrivacy;
    Bound<UI_PrivacyTips> privacyTips;
    FIELDS(checkBoxPrivacy, lblPrivacy, privacyTips)
};

}  // namespace Modules::UI
