/// The waiting room's fold-out menu of shortcuts. It folds away as soon as the player touches anything else.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class ScaleTween;
}

namespace Modules::UI {

class UI_RoomWait_Extend final : public Component {
    REFLECTED(UI_RoomWait_Extend, Component)

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnClickExtend();
    void OpenMenu();
    void CloseMenu();
    Routine CloseIfUnselected();
    void RefreshRedPoint();
    void OnGroupPress();

    Handle<Node> mSelection;
    RoutineHandle m_watch;
    Handle<ScaleTween> tsExtend;

    Bound<Node> btnExtend, extendRoot;
    Bound<Node> btnBag, btnMall, btnSocial, btnWechat, btnTask, btnGroup, btnSet;
    Handle<Node> btnPet;
    FIELDS(btnExtend, extendRoot, btnBag, btnMall, btnSocial, btnWechat, btnTask, btnGroup, btnSet, btnPet)
};

}  // namespace Modules::UI
