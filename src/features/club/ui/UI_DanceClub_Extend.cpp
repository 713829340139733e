/*
 * Opens and folds the club scene's shortcut menu and ties each shortcut to the window it opens.
 * The menu button runs Show, which opens the menu, selects a node and starts a routine that waits
 * on that selection and then folds the menu through CloseSelf. CloseSelf is the one way to fold,
 * so the watch, the menu's root and the selection are reset together.
 */
#include "features/club/ui/UI_DanceClub_Extend.h"

#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/bag/ui/UI_BagWnd.h"
#include "features/friend/ui/UI_SocialWnd.h"
#include "features/luckyclub/ui/UI_ClothShopWnd.h"
#include "features/mall/ui/UI_MallWnd.h"
#include "features/pet/ui/UI_PetMain.h"
#include "features/room/ui/RoomLooks.h"
#include "features/settings/ui/UI_SettingWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using RoomLooks::WhenPressed;

REFLECT(UI_DanceClub_Extend);

void UI_DanceClub_Extend::OnCreate() {
    PATCHABLE(UI_DanceClub_Extend::OnCreate);
    tsExtend = extendRoot->GetComponent<ScaleTween>();
    Events().Subscribe<RefreshRoomExBtnRedPointEventArgs>(Bind(this, &UI_DanceClub_Extend::CheckExRedPoint));
    WhenClicked(btnExtend, Bind(this, &UI_DanceClub_Extend::OnClickBtnExtend));
    WhenPressed(*btnBag, Bind(this, [] { UI_BagWnd::CreateWnd(); }));
    WhenPressed(*btnMall, Bind(this, [] { UI_MallWnd::CreateWnd(); }));
    WhenPressed(*btnSocial, Bind(this, [] { UI_SocialWnd::Create(); }));
    WhenPressed(*btnTask,
                Bind(this, [] { UIManager::ShowUISync(UIFlag::ui_task, UIFlag::none, true, {}, UIFlag::none); }));
    WhenPressed(*btnSet, Bind(this, [] { UI_SettingWnd::CreateWnd(); }));
    if (btnClothShop) WhenPressed(*btnClothShop, Bind(this, [] { UI_ClothShopWnd::CreateWnd(); }));
    if (btnPet) WhenPressed(*btnPet, Bind(this, [] { UI_PetMain::Create(UIFlag::ui_pet_system, false); }));
}

void UI_DanceClub_Extend::OnFirstFrame() {
    PATCHABLE(UI_DanceClub_Extend::OnFirstFrame);
    CloseSelf();
    CheckExRedPoint();
}

void UI_DanceClub_Extend::OnClickBtnExtend() {
    PATCHABLE(UI_DanceClub_Extend::OnClickBtnExtend);
    Show();
}

// Works as a toggle: a click while the menu is open folds it and starts no second watch. On
// opening, the root goes active before its tween replays, and mSelection is set before the routine
// that waits on it starts.
void UI_DanceClub_Extend::Show() {
    PATCHABLE(UI_DanceClub_Extend::Show);
    if (extendRoot->IsActiveInWorld()) return CloseSelf();
    extendRoot->SetActive(true);
    tsExtend->Replay();
    mSelection = RoomLooks::SelectTouchedNode(GetNode());
    m_watch = StartRoutine(CloseIfUnselected());
}

void UI_DanceClub_Extend::CloseSelf() {
    PATCHABLE(UI_DanceClub_Extend::CloseSelf);
    m_watch.Stop();
    extendRoot->SetActive(false);
    mSelection = nullptr;
}

Routine UI_DanceClub_Extend::CloseIfUnselected() {
    PATCHABLE_ROUTINE(UI_DanceClub_Extend::CloseIfUnselected);
    co_await RoomLooks::UntilUnselected(mSelection);
    CloseSelf();
}

// Tells the red dot's sum whether this screen has the cloth shop button, which is optional here.
void UI_DanceClub_Extend::CheckExRedPoint() {
    PATCHABLE(UI_DanceClub_Extend::CheckExRedPoint);
    MoreButtonRedPoint::RefreshForDanceClub(static_cast<bool>(btnClothShop));
}

}  // namespace Modules::UI
