/*
 * Fills and opens one message box form on behalf of two windows, which differ only in the events
 * they listen to. Show events end in `TextMessageBox::Show`, which derives the visible parts and
 * the closing behaviour from the box type; hide events end in `Dismiss`. The currency form runs
 * the same `Show` first and then puts its own text and icon over the result.
 */
#include "ui/message/UI_MessageBoxWnd.h"

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/widgets/InlineIcon.h"

namespace Modules::UI {

REFLECT(TextMessageBox);
REFLECT(UI_MessageBoxWnd);
REFLECT(UI_SystemMessageBox);

void TextMessageBox::OnCreate() {
    PATCHABLE(TextMessageBox::OnCreate);
    MessageBoxBase::OnCreate();
    WhenClicked(m_BtnOnlyOK, Bind(this, &TextMessageBox::ClickOK));
}

void TextMessageBox::Show(const MessageBoxRequest& request) {
    PATCHABLE(TextMessageBox::Show, request);
    currentBoxType = request.BoxType;
    const bool scrolls = currentBoxType == MsgBoxType::ScrollTip;
    // `None` closes like `OK` but shows neither button root, since the single button below is tied
    // to `OK` alone. `ScrollTip` shows neither root as well, and any other type gets the pair.
    const bool onlyConfirms = currentBoxType == MsgBoxType::OK || currentBoxType == MsgBoxType::None;

    m_Tip->SetText(OrDefault(request.Tips, "提示"));
    m_Content->GetNode().SetActive(true);
    // A scrolling text goes to `ScrollTipContent` instead, so this label is emptied to keep an
    // earlier message from showing beside it.
    m_Content->SetText(scrolls ? "" : InWhite(request.Content));
    m_Currency->GetNode().SetActive(false);
    ScrollTip->SetActive(scrolls);
    m_OnlyOKRoot->SetActive(currentBoxType == MsgBoxType::OK);
    m_OKAndCancelRoot->SetActive(!scrolls && !onlyConfirms);
    Open(scrolls ? Closing::Nothing : onlyConfirms ? Closing::Confirms : Closing::Cancels, request.OK, request.Cancel);

    if (!scrolls) return;
    ScrollTipContent->SetText(request.Content);
    // The form is reused, so the view may still be scrolled from the text before.
    if (const auto view = ScrollTip->GetComponentInTree<ScrollView>()) view->ResetPosition();
}

void UI_MessageBoxWnd::OnCreate() {
    PATCHABLE(UI_MessageBoxWnd::OnCreate);
    TextMessageBox::OnCreate();
    Events().Subscribe(Bind(this, &UI_MessageBoxWnd::ShowMessageBox));
    Events().Subscribe(Bind(this, &UI_MessageBoxWnd::ShowMessageBoxAndCurrency));
    Events().Subscribe(Bind(this, &UI_MessageBoxWnd::HideMessageBoxImmediate));
}

void UI_MessageBoxWnd::ShowMessageBox(const ShowMessageBoxEventArgs& event) {
    PATCHABLE(UI_MessageBoxWnd::ShowMessageBox, event);
    Show(event);
}

void UI_MessageBoxWnd::ShowMessageBoxAndCurrency(const ShowMessageBoxCurrencyEventArgs& event) {
    PATCHABLE(UI_MessageBoxWnd::ShowMessageBoxAndCurrency, event);
    // `Show` would move a `ScrollTip` into the scroll area and hide both button roots, while the
    // text with its icon is laid out in `m_Content`; the type is therefore replaced by the one
    // with two buttons.
    const MsgBoxType type = event.BoxType == MsgBoxType::ScrollTip ? MsgBoxType::OKAndCancel : event.BoxType;
    // This has to come first: `Show` hides the currency sprite and overwrites the content label,
    // which would undo the lines below.
    Show({.BoxType = type, .OK = event.OK, .Cancel = event.Cancel});
    m_Currency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(event.CType));
    ShowWithInlineIcon(*m_Content, InWhite(event.Content), "\u3000\u3000", *m_Currency, offsetPos);
}

void UI_MessageBoxWnd::HideMessageBoxImmediate(const HideMessageBoxEventArgs& event) {
    PATCHABLE(UI_MessageBoxWnd::HideMessageBoxImmediate, event);
    Dismiss();
}

void UI_SystemMessageBox::OnCreate() {
    PATCHABLE(UI_SystemMessageBox::OnCreate);
    TextMessageBox::OnCreate();
    Events().Subscribe(Bind(this, &UI_SystemMessageBox::ShowMessageBox));
    Events().Subscribe(Bind(this, &UI_SystemMessageBox::HideSystemMessageBoxImmediate));
}

void UI_SystemMessageBox::ShowMessageBox(const ShowSystemMessageBoxEventArgs& event) {
    PATCHABLE(UI_SystemMessageBox::ShowMessageBox, event);
    Show(event);
}

void UI_SystemMessageBox::HideSystemMessageBoxImmediate(const HideSystemMessageBoxEventArgs& event) {
    PATCHABLE(UI_SystemMessageBox::HideSystemMessageBoxImmediate, event);
    Dismiss();
}

}  // namespace Modules::UI
