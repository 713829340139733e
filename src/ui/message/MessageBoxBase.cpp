/*
 * Takes a box through its cycle: `Open` stores the callbacks and shows the root, a click picks one
 * of them, and `Answer` closes the box and then calls it. Closing runs through the virtual
 * `CloseRoot`, where a derived box can add its own cleanup.
 */
#include "ui/message/MessageBoxBase.h"

#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {

REFLECT(MessageBoxBase);

void MessageBoxBase::OnCreate() {
    PATCHABLE(MessageBoxBase::OnCreate);
    m_Root->SetActive(false);
    WhenClicked(m_BtnOK, Bind(this, &MessageBoxBase::ClickOK));
    WhenClicked(m_BtnCancel, Bind(this, &MessageBoxBase::ClickCancel));
    WhenClicked(m_Close, Bind(this, &MessageBoxBase::ClickCloseBtn));
}

void MessageBoxBase::Open(Closing closing, const Action<>& ok, const Action<>& cancel) {
    PATCHABLE(MessageBoxBase::Open, closing, ok, cancel);
    m_closing = closing;
    // `Confirms` drops a cancel callback even if one is given, and `Nothing` drops both.
    m_OKCallBack = closing == Closing::Nothing ? nullptr : ok;
    m_CancelCallBack = closing == Closing::Cancels ? cancel : nullptr;
    m_Root->SetActive(true);
}

void MessageBoxBase::ClickOK() {
    PATCHABLE(MessageBoxBase::ClickOK);
    Answer(m_OKCallBack);
}

void MessageBoxBase::ClickCancel() {
    PATCHABLE(MessageBoxBase::ClickCancel);
    Answer(m_CancelCallBack);
}

void MessageBoxBase::ClickCloseBtn() {
    PATCHABLE(MessageBoxBase::ClickCloseBtn);
    // For `Nothing` this picks the OK callback, which `Open` has left null.
    Answer(m_closing == Closing::Cancels ? m_CancelCallBack : m_OKCallBack);
}

// Taken by value because the click handlers pass a member that `Dismiss` sets to null before the
// call; a reference would see that null.
void MessageBoxBase::Answer(Action<> callback) {
    PATCHABLE(MessageBoxBase::Answer, callback);
    Dismiss();
    callback();
}

void MessageBoxBase::Dismiss() {
    PATCHABLE(MessageBoxBase::Dismiss);
    m_OKCallBack = nullptr;
    m_CancelCallBack = nullptr;
    CloseRoot();
}

void MessageBoxBase::CloseRoot() {
    PATCHABLE(MessageBoxBase::CloseRoot);
    m_Root->SetActive(false);
}

std::string MessageBoxBase::InWhite(const std::string& content) {
    PATCHABLE_STATIC(MessageBoxBase::InWhite, content);
    return fmt::format("[FFFFFF]{0}[-]", content);
}

std::string MessageBoxBase::OrDefault(const std::string& text, std::string_view key) {
    PATCHABLE_STATIC(MessageBoxBase::OrDefault, text, key);
    return text.empty() ? Localize(key) : text;
}

}  // namespace Modules::UI
