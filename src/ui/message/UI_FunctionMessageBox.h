/// The message box with a title and button texts of its own, and perhaps a picture within its text.
#pragma once

#include "ui/message/MessageBoxBase.h"

namespace Engine {
class Grid;
class Label;
class Panel;
}  // namespace Engine

namespace Common {
class CommonEmojiLabel;
}

namespace Modules::UI {

class UI_FunctionMessageBox final : public MessageBoxBase {
    REFLECTED(UI_FunctionMessageBox, MessageBoxBase)

private:
    void OnCreate() override;
    void CloseRoot() override;
    void ShowMessageBox(const ShowFunctionMessageBoxEventArgs& event);
    void HideFunctionMessageBoxImmediate(const HideFunctionMessageBoxEventArgs& event);
    void RewindContent();

    Bound<CommonEmojiLabel> m_Content;
    Bound<Label> labTitle;
    Bound<Label> labOk;
    Bound<Label> labCancel;
    Bound<Panel> panel;
    Bound<Grid> gridRoot;
    FunctionMsgBoxType currentBoxType = FunctionMsgBoxType::None;
    FIELDS(m_Content, labTitle, labOk, labCancel, panel, gridRoot, currentBoxType)
};

}  // namespace Modules::UI
