/// The message box, and the system message box: the same form in a window of its own, so that both can be open.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/message/MessageBoxBase.h"

namespace Modules::UI {

class TextMessageBox : public MessageBoxBase {
    REFLECTED(TextMessageBox, MessageBoxBase)

protected:
    void OnCreate() override;
    void Show(const MessageBoxRequest& request);

    Bound<Node> m_OnlyOKRoot;
    Bound<Node> m_OKAndCancelRoot;
    Bound<Node> m_BtnOnlyOK;
    Bound<Label> m_Content;
    Bound<Label> m_Tip;
    Bound<Sprite> m_Currency;
    Bound<Node> ScrollTip;
    Bound<Label> ScrollTipContent;
    MsgBoxType currentBoxType = MsgBoxType::None;
    FIELDS(m_OnlyOKRoot, m_OKAndCancelRoot, m_BtnOnlyOK, m_Content, m_Tip, m_Currency, ScrollTip, ScrollTipContent,
           currentBoxType)
};

class UI_MessageBoxWnd final : public TextMessageBox {
    REFLECTED(UI_MessageBoxWnd, TextMessageBox)

private:
    void OnCreate() override;
    void ShowMessageBox(const ShowMessageBoxEventArgs& event);
    void ShowMessageBoxAndCurrency(const ShowMessageBoxCurrencyEventArgs& event);
    void HideMessageBoxImmediate(const HideMessageBoxEventArgs& event);

    Vec2 offsetPos{20, 4};  // of the currency icon, from the end of the text before it
    FIELDS(offsetPos)
};

class UI_SystemMessageBox final : public TextMessageBox {
    REFLECTED(UI_SystemMessageBox, TextMessageBox)

private:
    void OnCreate() override;
    void ShowMessageBox(const ShowSystemMessageBoxEventArgs& event);
    void HideSystemMessageBoxImmediate(const HideSystemMessageBoxEventArgs& event);
};

}  // namespace Modules::UI
