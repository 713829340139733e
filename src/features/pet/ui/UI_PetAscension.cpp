/*
 * Runs the window around the two growth tabs and decides what it marks for the player. On show it
 * takes the pet id left in the static UI_PetCultivate::ChooseID, opens the upgrade tab, then sets
 * the red dots and the first-use notice. Answers from the server and coin changes arrive here and
 * are passed on to the tabs, and after a level-up or breakthrough the dots are worked out again.
 * On hide the window and both tabs let go of the pet.
 */
#include "features/pet/ui/UI_PetAscension.h"

#include "character/pet/ClientPetData.h"
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_sprite_breakthrouth.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/UI_PetAdvance.h"
#include "features/pet/ui/UI_PetCultivate.h"
#include "features/pet/ui/UI_PetUpgrade.h"
#include "platform/Preferences.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

namespace {

constexpr const char* kOpenAdvanceTipsKey = "OpenAdvanceTips";
constexpr int kUpgradeTab = 1;
constexpr int kAdvanceTab = 2;

}  // namespace

UI_PetAscension::UI_PetAscension() {
    PATCHABLE_CONSTRUCTOR(UI_PetAscension);
    m_keepsDrawingUnderFullScreen = true;
}

WINDOW(UI_PetAscension, ui_pet_ascension);

void UI_PetAscension::Create() {
    PATCHABLE_STATIC(UI_PetAscension::Create);
    UIManager::ShowUISync(UIFlag::ui_pet_ascension);
}

void UI_PetAscension::InitWndOnAwake() {
    PATCHABLE(UI_PetAscension::InitWndOnAwake);
    // A tap on a tab reaches the same handler that OnShowWnd calls directly, so both ways of
    // opening a tab behave alike.
    tagManager->onChooseHandle.Add(Bind(this, &UI_PetAscension::OnTagChooseHandle));
}

void UI_PetAscension::Listen(Listening& on) {
    PATCHABLE(UI_PetAscension::Listen, on);
    on.Event(Bind(this, &UI_PetAscension::OnLevelUpRes));
    // The event type is spelled out because OnRefreshPetCoin takes no argument from which it could
    // be deduced.
    on.Event<RefreshPetCoinEventArgs>(Bind(this, &UI_PetAscension::OnRefreshPetCoin));
    on.Event(Bind(this, &UI_PetAscension::OnBreakRes));
}

void UI_PetAscension::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PetAscension::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    choosePet = Clients().CPet().GetPetData(UI_PetCultivate::ChooseID);
    // Opened before feeding ever chose a pet, it grows the pet that the hub shows, and feeding then returns to it.
    if (!choosePet) {
        choosePet = Clients().CPet().GetPetData(Clients().CPet().ShowPetId());
        if (choosePet) UI_PetCultivate::ChooseID = choosePet->ID();
    }
    tagManager->SetSelectedIndex(kUpgradeTab);
    // Opening the upgrade tab never calls SetOpenTips, so the notice that CheckOpenTips sets up
    // below is still unspent after each show.
    OnTagChooseHandle(kUpgradeTab);
    CheckRedPoint();
    CheckOpenTips();
}

void UI_PetAscension::OnHideWnd() {
    PATCHABLE(UI_PetAscension::OnHideWnd);
    UIPanelBase::OnHideWnd();
    choosePet = nullptr;
    advanceWnd->HideAndClear();
    upgradeWnd->HideAndClear();
}

// The chosen tab is handed the pet again at each switch, so it draws the current state. Any other
// index changes nothing.
void UI_PetAscension::OnTagChooseHandle(int index) {
    PATCHABLE(UI_PetAscension::OnTagChooseHandle, index);
    if (index == kAdvanceTab) {
        advanceWnd->Show(choosePet);
        upgradeWnd->Hide();
        SetOpenTips();
    } else if (index == kUpgradeTab) {
        upgradeWnd->Show(choosePet);
        advanceWnd->Hide();
    }
}

// Both dots start off and stay off without a pet or a breakthrough row for its star. Below the
// breakthrough level only the upgrade dot can light; from that level on only the advance dot can.
// With a breakthrough level of 20, a pet at 19 with enough experience lights upgrade, while at 20
// it lights advance, provided the items are owned.
void UI_PetAscension::CheckRedPoint() {
    PATCHABLE(UI_PetAscension::CheckRedPoint);
    upgradeRedPoint->SetActive(false);
    advanceRedPoint->SetActive(false);
    if (!choosePet) return;
    const auto row =
        Config_t_sprite_breakthrouth::Instance()->GetPetBreakConfig(choosePet->ID(), choosePet->CurrentStar);
    if (!row) return;
    if (PetRules::CanLevelUp(*choosePet)) upgradeRedPoint->SetActive(true);
    if (choosePet->Level < row->f_BreakthroughLv) return;
    // Each item is checked by itself: needing 10 and owning 9 of one keeps the dot off whatever
    // the others are. An empty list passes.
    const bool itemsOwned = std::ranges::all_of(row->ConsumeItems(), [](const ItemInfo& item) {
        return Clients().CItem().GetItemAllCount(item.m_nItemID) >= item.m_nCount;
    });
    advanceRedPoint->SetActive(itemsOwned);
    upgradeRedPoint->SetActive(false);
}

void UI_PetAscension::CheckOpenTips() {
    PATCHABLE(UI_PetAscension::CheckOpenTips);
    // A preference that was never stored reads as 0, which means the advance tab has not been
    // opened yet.
    isOpenTips = Service<Platform::Preferences>().GetInt(kOpenAdvanceTipsKey, 0) == 0;
    advanceTips->SetActive(isOpenTips);
}

void UI_PetAscension::SetOpenTips() {
    PATCHABLE(UI_PetAscension::SetOpenTips);
    // After the first opening this returns early, so the preference is written once and not at
    // every tab switch.
    if (!isOpenTips) return;
    isOpenTips = false;
    Service<Platform::Preferences>().SetInt(kOpenAdvanceTipsKey, 1);
    advanceTips->SetActive(false);
}

void UI_PetAscension::OnLevelUpRes(const Event::PetLevelUpResEventArgs& event) {
    PATCHABLE(UI_PetAscension::OnLevelUpRes, event);
    upgradeWnd->OnLevelUpRes(event);
    CheckRedPoint();
}

void UI_PetAscension::OnRefreshPetCoin() {
    PATCHABLE(UI_PetAscension::OnRefreshPetCoin);
    upgradeWnd->OnRefreshPetCoin();
    advanceWnd->OnRefreshPetCoin();
}

void UI_PetAscension::OnBreakRes(const Event::PetBreakthroughResEventArgs& event) {
    PATCHABLE(UI_PetAscension::OnBreakRes, event);
    upgradeWnd->OnBreakRes(event);
    advanceWnd->OnBreakRes(event);
    // Comes after both tabs have handled the answer, and reads star, level and owned items afresh
    // instead of taking them from the event.
    CheckRedPoint();
}

}  // namespace Modules::UI
