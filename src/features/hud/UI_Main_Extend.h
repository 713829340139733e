/// The main screen's "more" button and the icons that it unfolds.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class ScaleTween;
}

namespace Modules::UI {

class UI_Main_Extend final : public Component {
    REFLECTED(UI_Main_Extend, Component)

    /// Unfolds the icons, or folds them back.
    void Show();
    void CloseSelf();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnClickBtnExtend();
    void OnRefreshRoomExBtnRedPoint();
    void RefreshExRedPoint();

    Bound<Node> btnExtend;
    Bound<Node> extendRoot;
    /// A click on any of these folds the icons back.
    std::vector<Handle<Node>> m_arrContainForClose;
    Handle<ScaleTween> tsExtend;
    FIELDS(btnExtend, extendRoot, m_arrContainForClose)
};

}  // namespace Modules::UI
