/// A box that needs neither a bundle nor the event module. Each call makes a new one, which lasts until it is answered.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace Modules::UI {

class UI_SystemMessageBoxWnd final : public Component {
    REFLECTED(UI_SystemMessageBoxWnd, Component)

    static void Show(const std::string& title, const std::string& content, Action<> onConfirm, Action<> onClose);

private:
    void OnFirstFrame() override;
    void Answer(Action<> callback);

    Bound<Label> m_labelTitle;
    Bound<Label> m_labelContent;
    Bound<Node> m_btnConfirm;
    Bound<Node> m_btnClose;
    Action<> m_onConfirm;
    Action<> m_onClose;
    FIELDS(m_labelTitle, m_labelContent, m_btnConfirm, m_btnClose, m_onConfirm, m_onClose)
};

}  // namespace Modules::UI
