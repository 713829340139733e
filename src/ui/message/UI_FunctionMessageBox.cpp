/*
 * Fills the box from a request: it rewinds the scrolled content, sets the texts, and lets the box
 * type decide on picture, buttons and the meaning of the close button before the base class shows
 * the root.
 */
#include "ui/message/UI_FunctionMessageBox.h"

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/controls/Grid.h"
#include "ui/widgets/CommonEmojiLabel.h"

namespace Modules::UI {

REFLECT(UI_FunctionMessageBox);

void UI_FunctionMessageBox::OnCreate() {
    PATCHABLE(UI_FunctionMessageBox::OnCreate);
    MessageBoxBase::OnCreate();
    Events().Subscribe(Bind(this, &UI_FunctionMessageBox::ShowMessageBox));
    Events().Subscribe(Bind(this, &UI_FunctionMessageBox::HideFunctionMessageBoxImmediate));
}

void UI_FunctionMessageBox::ShowMessageBox(const ShowFunctionMessageBoxEventArgs& event) {
    PATCHABLE(UI_FunctionMessageBox::ShowMessageBox, event);
    using enum FunctionMsgBoxType;
    currentBoxType = event.BoxType;
    // `TeletextOKAndCancel` sets both flags, `OnlyOK` and `None` neither.
    const bool cancels = currentBoxType == OKAndCancel || currentBoxType == TeletextOKAndCancel;
    const bool hasPicture = currentBoxType == TeletextOK || currentBoxType == TeletextOKAndCancel;

    // A request may replace a box that is still open and was never closed, so the rewind in
    // `CloseRoot` is not enough.
    RewindContent();
    labTitle->SetText(OrDefault(event.Title, "提示"));
    labOk->SetText(OrDefault(event.OkText, "确定"));
    labCancel->SetText(OrDefault(event.CancelText, "取消"));
    m_Content->GetNode().SetActive(true);

    // A value without a name opens the box with no callbacks, leaving the content and buttons as
    // they were.
    if (EnumName(currentBoxType).empty()) {
        Open(Closing::Nothing, nullptr, nullptr);
    } else {
        m_Content->Show(InWhite(event.Content), hasPicture ? event.SpriteName : std::string());
        m_BtnOK->SetActive(currentBoxType != None);
        m_BtnCancel->SetActive(cancels);
        // `None` hides both buttons, and its close button then runs the OK callback.
        Open(cancels ? Closing::Cancels : Closing::Confirms, event.OK, event.Cancel);
    }
    gridRoot->SetEnabled(true);
    gridRoot->Reposition();
}

void UI_FunctionMessageBox::HideFunctionMessageBoxImmediate(const HideFunctionMessageBoxEventArgs& event) {
    PATCHABLE(UI_FunctionMessageBox::HideFunctionMessageBoxImmediate, event);
    Dismiss();
}

// Reached by an answer as well as by `Dismiss`, so either way the content is rewound.
void UI_FunctionMessageBox::CloseRoot() {
    PATCHABLE(UI_FunctionMessageBox::CloseRoot);
    MessageBoxBase::CloseRoot();
    RewindContent();
}

void UI_FunctionMessageBox::RewindContent() {
    PATCHABLE(UI_FunctionMessageBox::RewindContent);
    // Position and clip offset are reset together; one alone would leave the visible window
    // shifted against the content.
    panel->GetNode().SetLocalPosition(Vec3(0));
    panel->SetClipOffset(Vec2(0));
}

}  // namespace Modules::UI
