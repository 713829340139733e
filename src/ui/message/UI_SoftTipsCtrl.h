/// A tip panel within a window, which any touch dismisses.
#pragma once

#include "core/Game.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace Modules::UI {

class UI_SoftTipsCtrl final : public Component {
    REFLECTED(UI_SoftTipsCtrl, Component)

    void Show(const std::string& text);
    void Hide();

private:
    void OnCreate() override;

    Bound<Node> root;
    Bound<Label> labTips;
    Bound<Node> btnMask;
    FIELDS(root, labTips, btnMask)
};

}  // namespace Modules::UI
