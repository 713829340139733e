/// Renaming the role with a rename card, and the cell of one name colour in the name-colour panel.
#pragma once

#include "commons/vip/VipTypes.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_ChangeNameWnd final : public UIPanelBase {
    REFLECTED(UI_ChangeNameWnd, UIPanelBase)

    static void CreateWnd();

    /// What a typed name becomes: no markup, and sensitive words masked.
    static std::string CleanName(std::string_view typed);

    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnNameSubmit();
    void OnClickOk();
    void OnClickAddCard();
    void ShowCount();
    void OnChangeRoleNameRes();

    uint32_t itemId = 0;

    Bound<Node> btnMask, btnOk, btnCancel, btnAddCard;
    Bound<TextInput> inputName;
    Bound<Sprite> spriteIcon;
    Bound<Label> labCount;
    FIELDS(btnMask, btnOk, btnCancel, btnAddCard, inputName, spriteIcon, labCount)
};

class UI_Cell_NameColor final : public Component {
    REFLECTED(UI_Cell_NameColor, Component)

    void Show(const NameColorData& data);
    /// `nameColor` is the worn colour's index.
    void RefreshState(uint32_t nameColor);
    void ShowStatus(const NameColorData& data);

private:
    void OnCreate() override;
    void OnClick();

    NameColorData _Data;

    Bound<Label> labName, labLock;
    Bound<Node> lockRoot, unLockRoot, spriteSelect;
    FIELDS(labName, labLock, lockRoot, unLockRoot, spriteSelect)
};

}  // namespace Modules::UI
