/*
 * Wires the in-room panel's buttons to other windows and ends the player's stay on time.
 * InitWndOnAwake binds the clicks, OnShowWnd compares the server clock with the ticket's expiry,
 * and then either ends the stay immediately or arms endTimer. That handle is the one piece of
 * state that changes between shows, and StopEndTimer clears it on each show and each hide, so at
 * most one timer is pending. Both the timer and the confirmed close button finish in
 * SendMsgQuitRoom. Nothing here closes the window itself.
 */
#include "features/pet/ui/UI_PetRoom.h"

#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/TimerManager.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_consume.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/hud/ClientHUD.h"
#include "features/hud/HUDCurrencyBar.h"
#include "features/luckyclub/ui/UI_ExchangeShopWnd.h"
#include "features/pet/ClientPet.h"
#include "features/pet/ui/UI_PetMain.h"
#include "features/pet/ui/UI_PetStorage.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "features/room/ui/UI_SwitchCityWnd.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_PetRoom, ui_pet_room);

void UI_PetRoom::Create() {
    PATCHABLE_STATIC(UI_PetRoom::Create);
    UIManager::ShowUISync(UIFlag::ui_pet_room);
}

// The chat and top-right panels belong to the HUD and are only placed under this window's two
// roots; the currency bar shows its currencies in the order given here.
void UI_PetRoom::InitWndOnAwake() {
    PATCHABLE(UI_PetRoom::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_PetRoom::OnCloseClick));
    WhenClicked(btnChangeRoom, Bind(this, &UI_PetRoom::OnChangeRoomClick));
    WhenClicked(btnStorage, Bind(this, &UI_PetRoom::OnClickOpenStorage));
    WhenClicked(btnMall, Bind(this, &UI_PetRoom::OnClickOpenMall));
    WhenClicked(btnExchange, Bind(this, &UI_PetRoom::OnClickOpenExchange));
    WhenClicked(btnWeiYang, Bind(this, &UI_PetRoom::OnClickOpenWeiYang));
    WhenClicked(btnFuDan, Bind(this, &UI_PetRoom::OnClickOpenFuDan));
    WhenClicked(btnGongFang, Bind(this, &UI_PetRoom::OnClickOpenGongFang));
    WhenClicked(btnPeiFang, Bind(this, &UI_PetRoom::OnClickOpenPeiFang));
    WhenClicked(btnTuJian, Bind(this, &UI_PetRoom::OnClickOpenTuJian));
    WhenClicked(btnHelp, Bind(this, &UI_PetRoom::OnClickHelp));
    Clients().CHUD().AddPanel("ui_main_chat", *ChatRoot);
    Clients().CHUD().AddPanel("ui_main_top_right", *topRightRoot);
    currencyBar->Init(
        std::vector{eConsumeItemType::Gold, eConsumeItemType::Pt, eConsumeItemType::Gem, eConsumeItemType::PetCoin});
}

// Binds to the photo window being shown or hidden, so that OnPhotoWndChange can clear the view for
// it.
void UI_PetRoom::Listen(Listening& on) {
    PATCHABLE(UI_PetRoom::Listen, on);
    on.Window(UIFlag::ui_photo_graph, Bind(this, &UI_PetRoom::OnPhotoWndChange));
}

void UI_PetRoom::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PetRoom::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The text is localized first and filled in afterwards, so a translation has to keep the {0}.
    // Room 12 reads 房间12 in the source text.
    labRoomNum->SetText(Utility::Text::Format(Localize("房间{0}"), Clients().CRoom().CurrRoomData().RoomNumb()));
    // This has to come before the room check and before a new timer is made. A second show would
    // otherwise overwrite the handle of a running timer, which could then no longer be removed and
    // would end the stay by the old time.
    StopEndTimer();
    // Outside the island there is no stay to end.
    if (Clients().CRoom().CurrRoomData().RoomType() != ERoomType::ERoomType_Pet) return;
    const int64_t now = Clients().CPlayer().Clock().SavedServerTime();
    const int64_t end = Clients().CPet().TicketExpiredTime;
    // A ticket that runs out exactly now counts as expired, so the timer below is given a delay of
    // at least 1. With now at 1000 and end at 1600 it fires after 600; with end at 1000 the player
    // leaves here.
    if (now >= end) return OnEndTime();
    endTimer = Common::TimerManager::AddTimerReturn(static_cast<float>(end - now), Bind(this, &UI_PetRoom::OnEndTime));
}

void UI_PetRoom::OnHideWnd() {
    PATCHABLE(UI_PetRoom::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Without this the timer could call OnEndTime on a hidden panel and send a quit message for a
    // room already left.
    StopEndTimer();
}

void UI_PetRoom::StopEndTimer() {
    PATCHABLE(UI_PetRoom::StopEndTimer);
    // The handle may be empty: no timer was armed, or OnEndTime has already dropped it. Clearing
    // it afterwards makes a second call do nothing.
    if (endTimer) Common::TimerManager::Remove(endTimer);
    endTimer = nullptr;
}

// The stay has ended: the player is put out at once, whether or not the box is answered.
void UI_PetRoom::OnEndTime() {
    PATCHABLE(UI_PetRoom::OnEndTime);
    // Reached from the timer or directly from OnShowWnd, where StopEndTimer has just run. The
    // handle is dropped so that the later OnHideWnd does not try to remove a timer that has fired.
    endTimer = nullptr;
    UIMessageMgr::ShowMessageBoxOnlyOK(Localize("幻宠岛门票已经到期，你被移出了幻宠岛"));
    Clients().CRoom().SendMsgQuitRoom();
}

void UI_PetRoom::OnPhotoWndChange(UIFlag window, bool isShown) {
    PATCHABLE(UI_PetRoom::OnPhotoWndChange, window, isShown);
    // Only uiRoot is switched off while the photo window is up. The panel is not closed, so
    // endTimer is left alone and the stay can still end during a photo.
    uiRoot->SetActive(!isShown);
}

void UI_PetRoom::OnCloseClick() {
    PATCHABLE(UI_PetRoom::OnCloseClick);
    // Nothing is sent yet: the quit message goes out from OnQuitRoomOk, when the player confirms.
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("确定要退出场景?"), Bind(this, &UI_PetRoom::OnQuitRoomOk));
}

void UI_PetRoom::OnQuitRoomOk() {
    PATCHABLE(UI_PetRoom::OnQuitRoomOk);
    Clients().CRoom().SendMsgQuitRoom();
}

void UI_PetRoom::OnChangeRoomClick() {
    PATCHABLE(UI_PetRoom::OnChangeRoomClick);
    UI_SwitchCityWnd::CreateWnd(SwitchCityType::DanceClub);
}

void UI_PetRoom::OnClickOpenStorage() {
    PATCHABLE(UI_PetRoom::OnClickOpenStorage);
    UI_PetStorage::Create();
}

void UI_PetRoom::OnClickOpenMall() {
    PATCHABLE(UI_PetRoom::OnClickOpenMall);
    UI_PetMain::OpenBeside(UIFlag::ui_pet_mall);
}

void UI_PetRoom::OnClickOpenExchange() {
    PATCHABLE(UI_PetRoom::OnClickOpenExchange);
    UI_ExchangeShopWnd::CreateWnd(EExchangeShopType::EExchangeShopType_Pet);
}

void UI_PetRoom::OnClickOpenWeiYang() {
    PATCHABLE(UI_PetRoom::OnClickOpenWeiYang);
    // The cultivate window needs a pet to work on, so without one the player gets a hint to hatch
    // one and no window opens.
    if (!Clients().CPet().HavePet()) {
        return UIMessageMgr::ShowMessageTips(Localize("目前没有幻宠可以喂养，请先去孵化获得幻宠吧"));
    }
    UI_PetMain::Create(UIFlag::ui_pet_cultivate, false);
}

void UI_PetRoom::OnClickOpenFuDan() {
    PATCHABLE(UI_PetRoom::OnClickOpenFuDan);
    UI_PetMain::Create(UIFlag::ui_pet_incubation, false);
}

void UI_PetRoom::OnClickOpenGongFang() {
    PATCHABLE(UI_PetRoom::OnClickOpenGongFang);
    UI_PetMain::Create(UIFlag::ui_pet_work, false);
}

void UI_PetRoom::OnClickOpenPeiFang() {
    PATCHABLE(UI_PetRoom::OnClickOpenPeiFang);
    UI_PetMain::Create(UIFlag::ui_pet_recipe, false);
}

void UI_PetRoom::OnClickOpenTuJian() {
    PATCHABLE(UI_PetRoom::OnClickOpenTuJian);
    UI_PetMain::Create(UIFlag::ui_pet_handbook, false);
}

void UI_PetRoom::OnClickHelp() {
    PATCHABLE(UI_PetRoom::OnClickHelp);
    UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::PetSystem);
}

}  // namespace Modules::UI
