/*
 * Runs a fold-out shortcut menu and sends its button presses on to other windows. OnClickExtend
 * reads the open state from extendRoot itself, so no separate flag has to be kept in step.
 * OpenMenu stores the touched selection and starts CloseIfUnselected, which waits on it and then
 * calls CloseMenu, so both ways of folding end in one method.
 */
#include "features/room/ui/UI_RoomWait_Extend.h"

#include "commons/hud/HUDFunctions.h"
#include "commons/reddot/MoreButtonRedPoint.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/bag/ui/UI_BagWnd.h"
#include "features/friend/ui/UI_SocialWnd.h"
#include "features/hud/ClientHUD.h"
#include "features/mall/ui/UI_MallWnd.h"
#include "features/room/ui/RoomLooks.h"
#include "features/settings/ui/UI_SettingWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using RoomLooks::WhenPressed;

REFLECT(UI_RoomWait_Extend);

void UI_RoomWait_Extend::OnCreate() {
    PATCHABLE(UI_RoomWait_Extend::OnCreate);
    // Fetched once here because OpenMenu replays this tween at each opening.
    tsExtend = extendRoot->GetComponent<ScaleTween>();
    Events().Subscribe<RefreshRoomExBtnRedPointEventArgs>(Bind(this, &UI_RoomWait_Extend::RefreshRedPoint));
    WhenClicked(btnExtend, Bind(this, &UI_RoomWait_Extend::OnClickExtend));
    WhenPressed(*btnSet, Bind(this, [] { UI_SettingWnd::CreateWnd(); }));
    WhenPressed(*btnGroup, Bind(this, &UI_RoomWait_Extend::OnGroupPress));

    const Action<> notOpenYet = Bind(this, [] { UIMessageMgr::ShowSystemUnopenedMsgTip(); });
    WhenPressed(*btnWechat, notOpenYet);
    WhenPressed(*btnBag, Bind(this, [] { UI_BagWnd::CreateWnd(); }));
    WhenPressed(*btnMall, Bind(this, [] { UI_MallWnd::CreateWnd(); }));
    WhenPressed(*btnSocial, Bind(this, [] { UI_SocialWnd::Create(); }));
    WhenPressed(*btnTask, Bind(this, [] { UIManager::ShowUISync(UIFlag::ui_task); }));
    // Unlike the Bound buttons, btnPet is a plain Handle that may be null, hence the test before
    // it is dereferenced.
    if (btnPet) WhenPressed(*btnPet, Bind(this, [] { Clients().CHUD().OpenFunction(HUDIconEnum::hud_menu_pet); }));
}

void UI_RoomWait_Extend::OnFirstFrame() {
    PATCHABLE(UI_RoomWait_Extend::OnFirstFrame);
    // Starts the menu folded, however the layout was saved.
    CloseMenu();
    RefreshRedPoint();
}

void UI_RoomWait_Extend::OnClickExtend() {
    PATCHABLE(UI_RoomWait_Extend::OnClickExtend);
    if (extendRoot->IsActiveInWorld()) return CloseMenu();
    OpenMenu();
}

void UI_RoomWait_Extend::OpenMenu() {
    PATCHABLE(UI_RoomWait_Extend::OpenMenu);
    extendRoot->SetActive(true);
    tsExtend->Replay();
    // The selection has to be stored before the routine starts, because CloseIfUnselected reads
    // mSelection for its wait.
    mSelection = RoomLooks::SelectTouchedNode(GetNode());
    m_watch = StartRoutine(CloseIfUnselected());
}

void UI_RoomWait_Extend::CloseMenu() {
    PATCHABLE(UI_RoomWait_Extend::CloseMenu);
    // Without this stop, a wait left over from one opening could end later and fold a menu that
    // was opened again since.
    m_watch.Stop();
    extendRoot->SetActive(false);
    mSelection = nullptr;
}

Routine UI_RoomWait_Extend::CloseIfUnselected() {
    PATCHABLE_ROUTINE(UI_RoomWait_Extend::CloseIfUnselected);
    co_await RoomLooks::UntilUnselected(mSelection);
    CloseMenu();
}

void UI_RoomWait_Extend::RefreshRedPoint() {
    PATCHABLE(UI_RoomWait_Extend::RefreshRedPoint);
    MoreButtonRedPoint::RefreshForWaitingRoom();
}

void UI_RoomWait_Extend::OnGroupPress() {
    PATCHABLE(UI_RoomWait_Extend::OnGroupPress);
    // A function that is not open ends the press here, before the icon is looked up.
    if (!AppInterface::FunctionOpen->IsFuncOpen("hud_menu_dance_club", true)) return;
    // The club answers its own icon of the main screen: the way in is the same from here.
    if (const Client::HUDFunction* club = HUDEntry::Find(HUDIconEnum::hud_menu_dance_club); club && club->open)
        club->open();
}

}  // namespace Modules::UI
