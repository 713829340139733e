/// What the three message boxes share: a root that is shown and hidden, and the callbacks of the open box.
#pragma once

#include "engine/scene/Node.h"
#include "ui/message/MessageEvents.h"

namespace Modules::UI {

/// The root is hidden before a callback runs, so a callback may show the next box.
class MessageBoxBase : public Component {
    REFLECTED(MessageBoxBase, Component)

    void ClickOK();
    void ClickCancel();
    void ClickCloseBtn();

protected:
    /// What the close button stands for.
    enum class Closing { Confirms, Cancels, Nothing };

    void OnCreate() override;
    virtual void CloseRoot();
    /// Shows the root, and keeps those of the callbacks that a box with this close button can call.
    void Open(Closing closing, const Action<>& ok, const Action<>& cancel);
    /// Closes the box without an answer.
    void Dismiss();

    static std::string InWhite(const std::string& content);
    /// `text`, or the localized `key` when it is empty.
    static std::string OrDefault(const std::string& text, std::string_view key);

    Bound<Node> m_Root;
    Bound<Node> m_BtnOK;
    Bound<Node> m_BtnCancel;
    Bound<Node> m_Close;

private:
    void Answer(Action<> callback);

    Action<> m_OKCallBack;
    Action<> m_CancelCallBack;
    Closing m_closing = Closing::Nothing;
    FIELDS(m_Root, m_BtnOK, m_BtnCancel, m_Close, m_OKCallBack, m_CancelCallBack)
};

}  // namespace Modules::UI
