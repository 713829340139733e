/*
 * Fills a two-tab shop window from the mall's goods and hands purchases to the quick buy window.
 * Choosing a tab refills one shared goods list, and cells are matched to goods by index, so cells
 * made for one tab are reused by the other. A cell holds its goods only while it shows them, and
 * its click handlers do nothing without them. Two paths lead back from a purchase: a callback
 * redraws the cell's limit, and a mall event opens the reward window.
 */
#include "features/pet/ui/UI_PetMall.h"

#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/RoleInfoData.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/mall/ClientMall.h"
#include "features/mall/MallEvents.h"
#include "features/mall/MallTypes.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/pet/ui/PetWorkParts.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr int kPetGoodsTab = 1;

}  // namespace

// ---- Goods

REFLECT(UI_Cell_PetMall);

void UI_Cell_PetMall::OnCreate() {
    PATCHABLE(UI_Cell_PetMall::OnCreate);
    WhenClicked(btnBuy, Bind(this, &UI_Cell_PetMall::OnClickBuy));
    WhenClicked(txIcon, Bind(this, &UI_Cell_PetMall::OnClickItemInfo));
}

void UI_Cell_PetMall::OnDestroy() {
    PATCHABLE(UI_Cell_PetMall::OnDestroy);
    txIcon->Clear();
}

void UI_Cell_PetMall::Show(const Client::GoodsPtr& goods) {
    PATCHABLE(UI_Cell_PetMall::Show, goods);
    GetNode().SetActive(true);
    itemData = goods;
    const auto item = Config_t_item::Instance()->GetConfig(goods->ItemID());
    lblName->SetText(item ? item->f_Name() : "");
    lblCurrencyCount->SetText(std::to_string(goods->HighestPrices().CurrentPrice()));
    spCurrency->SetSpriteName(Utility::Text::GetCurrencyIconNameByCurrencyType(goods->GetCurrencyType()));
    if (item) txIcon->Show(item->f_IconName, PetWork::kItemIconFolder);
    ShowLimit();
}

// Asks the mall for the count on each call, so the buy callback needs nothing more than this to
// bring the cell up to date. A count of 2 against a limit of 5 reads "2/5"; goods without a limit
// hide the label.
void UI_Cell_PetMall::ShowLimit() {
    PATCHABLE(UI_Cell_PetMall::ShowLimit);
    const bool limited = itemData && itemData->IsLimitBuyCount();
    labLimitCount->GetNode().SetActive(limited);
    if (!limited) return;
    labLimitCount->SetText(Utility::Text::Format("{0}/{1}", Clients().CMall().GetLimitBuyCountById(itemData->ItemID()),
                                                 itemData->LimitBuyCount()));
}

void UI_Cell_PetMall::Hide() {
    PATCHABLE(UI_Cell_PetMall::Hide);
    GetNode().SetActive(false);
    txIcon->Clear();
    // Dropping the goods makes a buy callback that arrives after this harmless: ShowLimit finds
    // none and just hides the label.
    itemData.reset();
}

void UI_Cell_PetMall::OnClickBuy() {
    PATCHABLE(UI_Cell_PetMall::OnClickBuy);
    if (itemData) UI_QuickBuyWnd::CreateWnd(itemData->ItemID(), 1, Bind(this, &UI_Cell_PetMall::OnBuyCallback), true);
}

void UI_Cell_PetMall::OnClickItemInfo() {
    PATCHABLE(UI_Cell_PetMall::OnClickItemInfo);
    if (itemData && itemData->ItemData()) UI_ItemInfoWnd::CreateWnd(*itemData->ItemData());
}

void UI_Cell_PetMall::OnBuyCallback() {
    PATCHABLE(UI_Cell_PetMall::OnBuyCallback);
    ShowLimit();
}

// ---- The window

WINDOW(UI_PetMall, ui_pet_mall);

void UI_PetMall::Create() {
    PATCHABLE_STATIC(UI_PetMall::Create);
    UIManager::ShowUISync(FlagOf<UI_PetMall>());
}

void UI_PetMall::InitWndOnAwake() {
    PATCHABLE(UI_PetMall::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_PetMall::OnClickClose));
    WhenClicked(maskBG, Bind(this, &UI_PetMall::OnClickClose));
    tagManager->onChooseHandle.Add(Bind(this, &UI_PetMall::OnTagChooseHandle));
    // The node is only the template that cells are cloned from, so it stays hidden itself; Show
    // turns each clone on.
    prefabCell->SetActive(false);
}

void UI_PetMall::Listen(Listening& on) {
    PATCHABLE(UI_PetMall::Listen, on);
    on.Event(Bind(this, &UI_PetMall::OnQuickBuyRes));
}

void UI_PetMall::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PetMall::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    showTime = Time::Now();
    tagManager->SetSelectedIndex(kPetGoodsTab);
    // Called directly, so the list is filled whether or not setting the index raises the choice.
    OnTagChooseHandle(kPetGoodsTab);
}

void UI_PetMall::OnTagChooseHandle(int tab) {
    PATCHABLE(UI_PetMall::OnTagChooseHandle, tab);
    const auto role = Clients().CPlayer().RoleInfo();
    // Until the role's data is there, the goods are asked for with both sexes.
    const SexType sex = role ? role->RoleSex : SexType::Both;
    Clients().CMall().GetMallGoodsByType(
        dataList, tab == kPetGoodsTab ? MallFilter_Main::PetMall : MallFilter_Main::PetPrivilege, sex);
    // With 3 cells and 5 goods, this adds cells at 3 and 4. If the next tab has 2 goods, the loop
    // after it hides cells 2 to 4 and keeps them for later.
    for (size_t k = 0; k < dataList.size(); ++k) {
        if (k == cellList.size())
            cellList.push_back(Instantiate(*prefabCell->GetComponent<UI_Cell_PetMall>(), cellGrid));
        cellList[k]->Show(dataList[k]);
    }
    for (size_t k = dataList.size(); k < cellList.size(); ++k) cellList[k]->Hide();
    // Layout comes after the showing and hiding, so that it works on the final set of cells.
    cellGrid->GetComponent<Grid>()->Reposition();
    cellScrollView->ResetPosition();
}

void UI_PetMall::OnClickClose() {
    PATCHABLE(UI_PetMall::OnClickClose);
    // Shown at 10.0, the window ignores a touch at 10.3 and closes on one at 10.6. The button and
    // the backdrop both pass through here.
    if (Time::Now() - showTime > kCloseGuardSeconds) Close();
}

void UI_PetMall::OnQuickBuyRes(const Event::QuickBuyResEventArgs& event) {
    PATCHABLE(UI_PetMall::OnQuickBuyRes, event);
    // The event itself carries item, count and time, so the reward does not depend on the tab or
    // cell that shows now.
    UI_ItemRewardWnd::CreateWnd({ItemInfo{event.BuyItemID, event.BuyItemCount, event.BuyItemTime}});
}

}  // namespace Modules::UI
