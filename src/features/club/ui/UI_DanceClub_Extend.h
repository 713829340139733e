/// The club scene's fold-out menu of shortcuts. It folds away as soon as the player touches anything else, and its
/// button's red dot sums those of the shortcuts behind it.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class ScaleTween;
}

namespace Modules::UI {

class UI_DanceClub_Extend final : public Component {
    REFLECTED(UI_DanceClub_Extend, Component)

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnClickBtnExtend();
    void Show();
    void CloseSelf();
    Routine CloseIfUnselected();
    void CheckExRedPoint();

    Handle<Node> mSelection;
    RoutineHandle m_watch;
    Handle<ScaleTween> tsExtend;

    Bound<Node> btnExtend, extendRoot, btnBag, btnMall, btnSocial, btnTask, btnSet;
    /// Screens may leave these out.
    Handle<Node> btnPet, btnClothShop;
    FIELDS(btnExtend, extendRoot, btnBag, btnMall, btnSocial, btnTask, btnSet, btnPet, btnClothShop)
};

}  // namespace Modules::UI
