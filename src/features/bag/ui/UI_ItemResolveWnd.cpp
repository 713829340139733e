/*
 * Lets the player pick a number between 1 and a limit and hands it to whoever opened the window.
 * CreateWnd passes the request to OnShow, which copies it into fields and fills one pooled cell
 * for each reward. The buttons and the text field all end in SetCount, which stores the number,
 * rewrites the text and rescales the rewards. OK closes the window first and then calls the
 * callback of the request, and hiding gives the cells back to the pool.
 */
#include "features/bag/ui/UI_ItemResolveWnd.h"

#include <charconv>

#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr int kRewardDepth = 10;

}  // namespace

WINDOW(UI_ItemResolveWnd, ui_item_resolve);

void UI_ItemResolveWnd::CreateWnd(const ItemResolveData& data) {
    PATCHABLE_STATIC(UI_ItemResolveWnd::CreateWnd, data);
    UIManager::Show<UI_ItemResolveWnd>(data);
}

// The whole text has to be a number: "12" gives 12, while "12a", an empty text or a number too big
// for 32 bits counts as 0 and is raised to 1. With a limit of 99, "250" gives 99. The lower bound
// is applied last, so even a limit of 0 gives 1.
uint32_t UI_ItemResolveWnd::TypedCount(std::string_view text, uint32_t limit) {
    PATCHABLE_STATIC(UI_ItemResolveWnd::TypedCount, text, limit);
    uint32_t typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    if (error != std::errc() || end != text.data() + text.size()) typed = 0;
    return std::max(std::min(typed, limit), 1u);
}

void UI_ItemResolveWnd::InitWndOnAwake() {
    PATCHABLE(UI_ItemResolveWnd::InitWndOnAwake);
    for (const Handle<Node>& button : {btnCancel, btnMask}) WhenClicked(button, Bind(this, &UI_ItemResolveWnd::Close));
    WhenClicked(btnMax, Bind(this, &UI_ItemResolveWnd::OnMaxClick));
    WhenClicked(btnMin, Bind(this, &UI_ItemResolveWnd::OnMinClick));
    WhenClicked(btnAdd, Bind(this, &UI_ItemResolveWnd::OnAddClick));
    WhenClicked(btnReduce, Bind(this, &UI_ItemResolveWnd::OnReduceClick));
    WhenClicked(btnOk, Bind(this, &UI_ItemResolveWnd::OnOkClick));
    inputCount->onSubmit.Add(Bind(this, &UI_ItemResolveWnd::OnCountSubmit));
    // The handlers are bound before this check, so the buttons respond even when the template is
    // missing.
    const Handle<Node> prefab = GoodsItemCtrl::Prefab();
    if (!prefab) return Log::Error("The goods cell template is not loaded");
    m_poolItems = MonoPool<GoodsItemCtrl>(prefab->GetComponent<GoodsItemCtrl>(), &rewardGrid->GetNode());
}

void UI_ItemResolveWnd::OnShow(const ItemResolveData* resolve) {
    PATCHABLE(UI_ItemResolveWnd::OnShow, resolve);
    currCount = 1;
    currResolveData = resolve ? std::optional(*resolve) : std::nullopt;
    if (!currResolveData || !currResolveData->itemData) return;
    ItemData = currResolveData->itemData;
    rewardList = currResolveData->resolveReward;
    maxResolveCount = currResolveData->maxCanResolveCount;
    goodsItem->Show(*ItemData, true, {}, EGoodItemIconType::Square);
    // The cells first show the yield of one unit, which matches the starting count of 1.
    // OnCountChange later pairs cells and rewards by index, so both must keep the same order.
    for (const ItemInfo& unit : rewardList) {
        GoodsItemCtrl& cell = m_poolItems.GetOne();
        cell.Show(unit, true, {}, EGoodItemIconType::Square);
        cell.SetDepth(kRewardDepth);
    }
    inputCount->SetText("1");
    switch (currResolveData->resolveType) {
        case EResolveClickType::BagItem:
            labTitle->SetText(Localize("分解"));
            labOk->SetText(Localize("分解"));
            break;
        case EResolveClickType::ChooseItem:
            labTitle->SetText(Localize("选择"));
            labOk->SetText(Localize("确定"));
            break;
        case EResolveClickType::WaitItem:
            labTitle->SetText(Localize("选择"));
            labOk->SetText(Localize("取消分解"));
            break;
        default: break;
    }
}

void UI_ItemResolveWnd::OnReadShow() {
    PATCHABLE(UI_ItemResolveWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    rewardGrid->Reposition();
}

// A stack of 150 with a caller's limit of 99 gives 99, a stack of 20 gives 20. Without an item the
// answer is 1.
uint32_t UI_ItemResolveWnd::Limit() const {
    PATCHABLE(UI_ItemResolveWnd::Limit);
    return ItemData ? std::min(ItemData->Count(), maxResolveCount) : 1;
}

// Does not check the range itself: each caller passes a number already bounded. Writing the text
// back also replaces whatever was typed with the number that counts.
void UI_ItemResolveWnd::SetCount(uint32_t count) {
    PATCHABLE(UI_ItemResolveWnd::SetCount, count);
    currCount = count;
    inputCount->SetText(std::to_string(currCount));
    OnCountChange();
}

void UI_ItemResolveWnd::OnMinClick() {
    PATCHABLE(UI_ItemResolveWnd::OnMinClick);
    SetCount(1);
}

void UI_ItemResolveWnd::OnMaxClick() {
    PATCHABLE(UI_ItemResolveWnd::OnMaxClick);
    SetCount(Limit());
}

void UI_ItemResolveWnd::OnAddClick() {
    PATCHABLE(UI_ItemResolveWnd::OnAddClick);
    // At 99 of 99 this stays at 99. The outer maximum keeps the count at 1 or more when the limit
    // is 0.
    SetCount(std::max(std::min(currCount + 1, Limit()), 1u));
}

void UI_ItemResolveWnd::OnReduceClick() {
    PATCHABLE(UI_ItemResolveWnd::OnReduceClick);
    // Raising the count to 2 before subtracting keeps 1 at 1, so the unsigned number cannot drop
    // to 0 or wrap.
    SetCount(std::min(std::max(currCount, 2u) - 1, Limit()));
}

void UI_ItemResolveWnd::OnCountSubmit() {
    PATCHABLE(UI_ItemResolveWnd::OnCountSubmit);
    SetCount(TypedCount(inputCount->Text(), Limit()));
}

void UI_ItemResolveWnd::OnCountChange() {
    PATCHABLE(UI_ItemResolveWnd::OnCountChange);
    const std::vector<Handle<GoodsItemCtrl>>& cells = m_poolItems.ListData();
    for (size_t i = 0; i < cells.size() && i < rewardList.size(); ++i) {
        const ItemInfo& unit = rewardList[i];
        // Multiplies the stored yield of one unit, not the number on display, so repeated changes
        // do not add up: 3 per unit at a count of 5 shows 15.
        cells[i]->Show(ItemInfo{unit.m_nItemID, currCount * unit.m_nCount, unit.m_nMatune}, true, {},
                       EGoodItemIconType::Square);
    }
}

void UI_ItemResolveWnd::OnOkClick() {
    PATCHABLE(UI_ItemResolveWnd::OnOkClick);
    // The caller's answer may open this window again, so it runs on copies after the close.
    const std::optional<ItemResolveData> data = currResolveData;
    const uint32_t count = currCount;
    Close();
    // A request without an item or a callback just closes the window.
    if (!data || !data->itemData || !data->OnOkClickCallBack) return;
    data->OnOkClickCallBack(data->resolveType, data->itemData->SingleID(), count);
}

void UI_ItemResolveWnd::OnHideWnd() {
    PATCHABLE(UI_ItemResolveWnd::OnHideWnd);
    goodsItem->Hide();
    // The cells are hidden while the pool still lists them, before FreeAll takes them back.
    for (const Handle<GoodsItemCtrl>& cell : m_poolItems.ListData()) {
        if (cell) cell->Hide();
    }
    m_poolItems.FreeAll();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
