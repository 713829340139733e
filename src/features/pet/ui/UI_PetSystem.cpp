/*
 * Runs the pet hub: it shows the ticket and the chosen pet, opens the other pet windows and takes
 * the player to the island. Entering has two paths. If the stay still runs, OnClickGotuScene asks
 * for the room directly; otherwise UseTicketEnterScene spends a ticket, or offers one for sale,
 * and the room is requested only when the PetUseTicketEventArgs event arrives. The preview is
 * built by a routine that OnHideWnd has to stop before the model is destroyed. The ticket's end
 * time comes from ClientPet and is compared with the saved server time.
 */
#include "features/pet/ui/UI_PetSystem.h"

#include "character/pet/ClientPetData.h"
#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/luckyclub/ui/UI_ExchangeShopWnd.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetPreviews.h"
#include "features/pet/ui/UIPetTextureCtrl.h"
#include "features/pet/ui/UI_PetMain.h"
#include "features/pet/ui/UI_PetStorage.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "platform/Preferences.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

namespace {

// Preference key for the incubation hint: 0 or no entry means it is still to be shown, 1 that it
// is done with. Changing the key would bring the hint back for everyone.
constexpr const char* kOpenEggTipsKey = "OpenEggTips";
// Kept as source text and passed through Localize where it is shown, so the language in force at
// that moment counts.
constexpr const char* kNoPetTip = "目前没有幻宠可以喂养，请先去孵化获得幻宠吧";

// Asks the bag afresh on each call; nowTicketCount is only the last answer.
uint32_t TicketCount() {
    return Clients().CItem().GetItemAllCount(Clients().CItem().PetTicketItemID());
}

}  // namespace

UI_PetSystem::UI_PetSystem() {
    PATCHABLE_CONSTRUCTOR(UI_PetSystem);
    m_keepsDrawingUnderFullScreen = true;
}

WINDOW(UI_PetSystem, ui_pet_system);

void UI_PetSystem::Create() {
    PATCHABLE_STATIC(UI_PetSystem::Create);
    UIManager::ShowUISync(UIFlag::ui_pet_system);
}

void UI_PetSystem::InitWndOnAwake() {
    PATCHABLE(UI_PetSystem::InitWndOnAwake);
    WhenClicked(btnStorage, Bind(this, &UI_PetSystem::OnClickOpenStorage));
    WhenClicked(btnMall, Bind(this, &UI_PetSystem::OnClickOpenMall));
    WhenClicked(btnExchange, Bind(this, &UI_PetSystem::OnClickOpenExchange));
    WhenClicked(btnWeiYang, Bind(this, &UI_PetSystem::OnClickOpenWeiYang));
    WhenClicked(btnFuDan, Bind(this, &UI_PetSystem::OnClickOpenFuDan));
    WhenClicked(btnGongFang, Bind(this, &UI_PetSystem::OnClickOpenGongFang));
    WhenClicked(btnPeiFang, Bind(this, &UI_PetSystem::OnClickOpenPeiFang));
    WhenClicked(btnTuJian, Bind(this, &UI_PetSystem::OnClickOpenTuJian));
    WhenClicked(btnGoToScene, Bind(this, &UI_PetSystem::OnClickGotuScene));
    WhenClicked(btnHelp, Bind(this, &UI_PetSystem::OnClickHelp));
    // When the count-down finishes, the clock is read again instead of simply swapping in the
    // icon. Should the server time still lie before the end, the count-down starts again with the
    // rest.
    lblCountDown->onFinished = Bind(this, &UI_PetSystem::RefreshTicketTime);
}

// The two events do different work: one redraws the ticket count, the other is the go-ahead to
// enter the room after a ticket was used.
void UI_PetSystem::Listen(Listening& on) {
    PATCHABLE(UI_PetSystem::Listen, on);
    on.Event<RefreshPetTicketEventArgs>(Bind(this, &UI_PetSystem::OnRefreshTicket));
    on.Event<PetUseTicketEventArgs>(Bind(this, &UI_PetSystem::OnUseTicketRes));
}

void UI_PetSystem::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PetSystem::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const uint32_t ticket = Clients().CItem().PetTicketItemID();
    // The icon comes from the item table; if the ticket has no row, the icon is left as it is.
    if (const auto item = Config_t_item::Instance()->GetConfig(ticket)) {
        ticketIcon->Show(item->f_IconName, UIDefined::Str_ItemIconFolderName);
    }
    ShowTicketCount();
    // The ticket part is offered only from the main scene; in any other room type it is hidden.
    ticketRoot->SetActive(Clients().CRoom().CurrRoomData().RoomType() == ERoomType::ERoomType_MainScene);
    RefreshTicketTime();
    // A repeated show without a hide in between would otherwise leave two routines working on the
    // same preview.
    m_previewRoutine.Stop();
    m_previewRoutine = UICoroutine::uiCoroutine().StartRoutine(IEShowPetModel());
    CheckOpenEggTips();
    enterEffect->Show("AnJian_JingLingCheng", EffectAssetBundleHelp::Subfolder_UI_Icon, false, true);
}

void UI_PetSystem::OnHideWnd() {
    PATCHABLE(UI_PetSystem::OnHideWnd);
    UIPanelBase::OnHideWnd();
    ticketIcon->Clear();
    // The routine goes first: it loops for as long as pet is empty, and could otherwise go on
    // waiting for a preview that is being taken down.
    m_previewRoutine.Stop();
    DestroyPetPreview(*petTxCtrl, pet);
    enterEffect->Clear();
}

void UI_PetSystem::OnDestroy() {
    PATCHABLE(UI_PetSystem::OnDestroy);
    // The control may already be gone at this point, unlike in OnHideWnd.
    if (ticketIcon) ticketIcon->Clear();
    UIPanelBase::OnDestroy();
}

void UI_PetSystem::ShowTicketCount() {
    PATCHABLE(UI_PetSystem::ShowTicketCount);
    nowTicketCount = TicketCount();
    // The bracketed tags colour the held count only. With 3 tickets the label reads 3/1: three
    // held, one needed, the same amount UseTicketEnterScene offers to buy.
    lblCostumCount->SetText(Utility::Text::Format("[2DF7E3]{0}[-]/{1}", nowTicketCount, 1));
}

// While the stay runs the count-down stands where the ticket's icon would; once it ends the icon is back.
void UI_PetSystem::RefreshTicketTime() {
    PATCHABLE(UI_PetSystem::RefreshTicketTime);
    const int64_t now = Clients().CPlayer().Clock().SavedServerTime();
    const int64_t end = Clients().CPet().TicketExpiredTime;
    // At the very second of expiry the stay counts as over, the same rule as in OnClickGotuScene,
    // so the display and the button agree. With 3661 seconds left the count-down starts at
    // 01:01:01.
    const bool running = now < end;
    ticketIcon->GetNode().SetActive(!running);
    if (running) {
        lblCountDown->Show("{0:D2}:{1:D2}:{2:D2}", static_cast<double>(end - now), true, true);
    } else {
        lblCountDown->Hide();
    }
}

// Looks up the pet chosen for show and builds its preview. It is a routine because pet may be
// filled only some frames after ShowPetPreview is called.
Routine UI_PetSystem::IEShowPetModel() {
    PATCHABLE_ROUTINE(UI_PetSystem::IEShowPetModel);
    const Client::ClientPetDataPtr shown = Clients().CPet().GetPetData(Clients().CPet().ShowPetId());
    // Without a pet the picture stays empty, and says how to get one.
    noPetTips->SetActive(!shown);
    dragTips->SetActive(shown != nullptr);
    if (!shown) co_return;
    // The preview is asked for in the size of the picture it will fill, cut down to whole pixels.
    const Vec2 size = petTxCtrl->ui_Tx->Size();
    ShowPetPreview(shown, *petTxCtrl, pet, static_cast<int>(size.x), static_cast<int>(size.y));
    while (!pet) co_await NextFrame();
}

void UI_PetSystem::CheckOpenEggTips() {
    PATCHABLE(UI_PetSystem::CheckOpenEggTips);
    // The default of 0 makes the hint appear when nothing has been saved yet. The result is kept
    // in isOpenTips so that SetOpenEggTips need not read the preference again.
    isOpenTips = Service<Platform::Preferences>().GetInt(kOpenEggTipsKey, 0) == 0;
    openEggTips->SetActive(isOpenTips);
}

void UI_PetSystem::SetOpenEggTips() {
    PATCHABLE(UI_PetSystem::SetOpenEggTips);
    // The preference is written once, on the first visit to incubation; later clicks stop here.
    if (!isOpenTips) return;
    Service<Platform::Preferences>().SetInt(kOpenEggTipsKey, 1);
    isOpenTips = false;
    openEggTips->SetActive(false);
}

void UI_PetSystem::OnClickOpenStorage() {
    PATCHABLE(UI_PetSystem::OnClickOpenStorage);
    UI_PetStorage::Create();
}

void UI_PetSystem::OnClickOpenMall() {
    PATCHABLE(UI_PetSystem::OnClickOpenMall);
    UI_PetMain::OpenBeside(UIFlag::ui_pet_mall);
}

void UI_PetSystem::OnClickOpenExchange() {
    PATCHABLE(UI_PetSystem::OnClickOpenExchange);
    UI_ExchangeShopWnd::CreateWnd(EExchangeShopType::EExchangeShopType_Pet);
}

void UI_PetSystem::OnClickOpenWeiYang() {
    PATCHABLE(UI_PetSystem::OnClickOpenWeiYang);
    // The check comes before the window is opened, so the cultivate window is never opened from
    // here without a pet.
    if (!Clients().CPet().HavePet()) return UIMessageMgr::ShowMessageTips(Localize(kNoPetTip));
    UI_PetMain::Create(UIFlag::ui_pet_cultivate, false);
}

void UI_PetSystem::OnClickOpenFuDan() {
    PATCHABLE(UI_PetSystem::OnClickOpenFuDan);
    // Going to the incubation window is what retires the hint; the other entries leave it alone.
    SetOpenEggTips();
    UI_PetMain::Create(UIFlag::ui_pet_incubation, false);
}

void UI_PetSystem::OnClickOpenGongFang() {
    PATCHABLE(UI_PetSystem::OnClickOpenGongFang);
    UI_PetMain::Create(UIFlag::ui_pet_work, false);
}

void UI_PetSystem::OnClickOpenPeiFang() {
    PATCHABLE(UI_PetSystem::OnClickOpenPeiFang);
    UI_PetMain::Create(UIFlag::ui_pet_recipe, false);
}

void UI_PetSystem::OnClickOpenTuJian() {
    PATCHABLE(UI_PetSystem::OnClickOpenTuJian);
    UI_PetMain::Create(UIFlag::ui_pet_handbook, false);
}

void UI_PetSystem::OnClickHelp() {
    PATCHABLE(UI_PetSystem::OnClickHelp);
    UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::PetSystem);
}

// A stay that still runs needs no ticket.
void UI_PetSystem::OnClickGotuScene() {
    PATCHABLE(UI_PetSystem::OnClickGotuScene);
    // The braces turn the expiry time into a signed 64-bit value and refuse a narrowing
    // conversion, so both sides are compared in the same type.
    if (Clients().CPlayer().Clock().SavedServerTime() < int64_t{Clients().CPet().TicketExpiredTime}) {
        return Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_Pet);
    }
    UseTicketEnterScene();
}

// A ticket bought through the quick purchase leads straight back here, and is used at once.
void UI_PetSystem::UseTicketEnterScene() {
    PATCHABLE(UI_PetSystem::UseTicketEnterScene);
    // Counted again here, since this also runs right after a purchase, when the count from the
    // last display is out of date.
    nowTicketCount = TicketCount();
    const uint32_t ticket = Clients().CItem().PetTicketItemID();
    // Only the use of the ticket is requested. The room follows in OnUseTicketRes, once the event
    // reports back, so the two messages are not sent together.
    if (nowTicketCount > 0) return Clients().CPet().SendMsgUseTicket(ticket);
    // The ticket's item ID also serves as its goods ID. A ticket the mall does not list cannot be
    // bought, so the player is told so and no purchase window opens.
    if (!Clients().CMall().GetGoodsByID(ticket)) return UIMessageMgr::ShowMessageTips(Localize("您的道具不足!"));
    UI_QuickBuyWnd::CreateWnd(ticket, 1, Bind(this, &UI_PetSystem::OnBuyTicketCallback), true);
}

void UI_PetSystem::OnBuyTicketCallback() {
    PATCHABLE(UI_PetSystem::OnBuyTicketCallback);
    // Takes the whole path again from the count, so it relies on the new ticket being in the bag
    // by the time this is called.
    UseTicketEnterScene();
}

void UI_PetSystem::OnUseTicketRes() {
    PATCHABLE(UI_PetSystem::OnUseTicketRes);
    // The stay is not checked against the clock here: the event itself stands for the ticket
    // having been used.
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_Pet);
}

void UI_PetSystem::OnRefreshTicket() {
    PATCHABLE(UI_PetSystem::OnRefreshTicket);
    ShowTicketCount();
}

}  // namespace Modules::UI
