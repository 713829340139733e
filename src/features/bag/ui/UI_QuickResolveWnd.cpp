/*
 * Keeps two lists of item records, the candidates and the chosen, and moves units between them
 * without changing the bag. A click on a cell leads, directly or through the count window, to
 * OnResolveItemOkClick, which moves the units, adjusts the summed yield and redraws both lists.
 * The resolve button sends the chosen counts, and only a successful reply or the reset button
 * starts the choice afresh. The row template loads separately from the opening of the window, so
 * drawing waits until the rows exist.
 */
#include "features/bag/ui/UI_QuickResolveWnd.h"

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "commons/items/Item.h"
#include "commons/items/ItemEvents.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/ItemCellMarks.h"
#include "commons/items/ui/UI_CommonCurrency.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_exchange_shop.h"
#include "data/tables/Config_t_item.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/bag/ui/UI_ItemResolveWnd.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using Client::ItemDataPtr;

// Records are matched by id and not by pointer, because a move replaces them with copies that hold
// another count.
auto WithSingleId(int64_t singleId) {
    return [singleId](const ItemDataPtr& item) { return item->SingleID() == singleId; };
}

/// A copy of the record with another count, not worn; the bag itself is not touched.
ItemDataPtr WithCount(const Client::ClientItemData& item, uint32_t count) {
    Network::Item copy;
    copy.CreateItem(&item, count);
    return Client::ClientItemData::CreateItem(copy);
}

}  // namespace

REFLECT(UI_Cell_ResolveItem);
REFLECT(UI_ResolveItemsRow);
WINDOW(UI_QuickResolveWnd, ui_quick_resolve);

void UI_Cell_ResolveItem::ShowUI(const ItemDataPtr& item, UI_QuickResolveWnd& wnd, EResolveClickType type) {
    PATCHABLE(UI_Cell_ResolveItem::ShowUI, item, wnd, type);
    // Rows are reused for other records, so ShowUI runs many times on one cell. The exchange
    // returns the old flag, so the click is bound on the first call only and one click does not
    // run the handler several times.
    if (!std::exchange(isInit, true)) WhenClicked(GetNode(), Bind(this, &UI_Cell_ResolveItem::OnResolveItemClick));
    _wnd = wnd;
    resolveType = type;
    if (!item) return;
    resolveItemData = item;
    // Remembered for the click handler, which refuses items that an outfit uses.
    isEquipped = Clients().CClothGroups().IsInClothGroups(item->SingleID());
    spriteEquipped->SetActive(isEquipped);
    const auto row = item->ConfigData();
    txCtrl->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    ShowItemName(*labName, row->f_Name(), item->ItemQuality() == EItemQuality::Quality_S);
    labCount->SetText(Utility::Text::Format("x{0}", item->Count()));
    bool overdue = false;
    labTime->SetText(item->GetStringOfOverdueTime(overdue));
    ShowItemQuality(item->ItemQuality());
    GetNode().SetActive(true);
}

void UI_Cell_ResolveItem::ShowItemQuality(EItemQuality quality) {
    PATCHABLE(UI_Cell_ResolveItem::ShowItemQuality, quality);
    if (effectCtrl) ShowItemQualityMarks(quality, *itemQuality, *effectCtrl, effectObj);
}

void UI_Cell_ResolveItem::Hide() {
    PATCHABLE(UI_Cell_ResolveItem::Hide);
    // Without a record, a click on this cell does nothing until ShowUI gives it one again.
    resolveItemData.reset();
    GetNode().SetActive(false);
}

// The checks run from the item itself to the limits of the request, and the first that fails
// decides the message. What passes them either moves at once or goes through the count window, and
// both ways end in OnResolveItemOkClick.
void UI_Cell_ResolveItem::OnResolveItemClick() {
    PATCHABLE(UI_Cell_ResolveItem::OnResolveItemClick);
    if (isEquipped) return UIMessageMgr::ShowMessageTips(Localize("该物品在搭配中使用,无法分解!"));
    if (!_wnd || !resolveItemData) return;
    const bool isLeft = resolveType == EResolveClickType::ChooseItem;
    // The limit on stacks matters only when choosing; units can be taken back from a full list on
    // the right.
    if (isLeft && _wnd->isMaxResolveCount())
        return UIMessageMgr::ShowMessageTips(Localize("单次分解个数已达最大数量!"));
    // On the left the limit is what this stack may still add: with 40 units already chosen, 59
    // remain of 99. On the right it is the full 99, and the count window lowers it to what the
    // record holds.
    const uint32_t limit =
        isLeft ? _wnd->CurrSameTypeCanResolveMaxCount(resolveItemData->SingleID()) : _wnd->SameTypeMaxCount();
    if (limit == 0) return UIMessageMgr::ShowMessageTips(Localize("超过同类型的最大分解个数!"));
    // A single unit leaves nothing to ask, so it moves without the count window.
    if (resolveItemData->Count() == 1) return _wnd->OnResolveItemOkClick(resolveType, resolveItemData->SingleID(), 1);
    UI_ItemResolveWnd::CreateWnd({resolveItemData, resolveItemData->ResolveReward(),
                                  Bind(_wnd.Get(), &UI_QuickResolveWnd::OnResolveItemOkClick), resolveType, limit});
}

void UI_Cell_ResolveItem::OnDestroy() {
    PATCHABLE(UI_Cell_ResolveItem::OnDestroy);
    if (effectCtrl) effectCtrl->Clear();
}

void UI_QuickResolveWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_QuickResolveWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_QuickResolveWnd>());
}

uint8_t UI_QuickResolveWnd::SameTypeMaxCount() const {
    SCRIPT_CALLABLE(UI_QuickResolveWnd::SameTypeMaxCount);
    return SameTypeMaxResolveCount;
}

// Returns a copy of the list, so a caller that sorts or clears it does not disturb the window.
std::vector<ItemDataPtr> UI_QuickResolveWnd::LeftItems() const {
    PATCHABLE(UI_QuickResolveWnd::LeftItems);
    return leftItemDataList;
}

std::vector<ItemDataPtr> UI_QuickResolveWnd::RightItems() const {
    SCRIPT_CALLABLE(UI_QuickResolveWnd::RightItems);
    return rightItemDataList;
}

std::vector<ItemInfo> UI_QuickResolveWnd::RewardList() const {
    SCRIPT_CALLABLE(UI_QuickResolveWnd::RewardList);
    return rewardList;
}

// Counts stacks and not units: 30 stacks of one unit fill the list just as 30 stacks of 99 do.
bool UI_QuickResolveWnd::isMaxResolveCount() const {
    PATCHABLE(UI_QuickResolveWnd::isMaxResolveCount);
    return rightItemDataList.size() >= MaxResolveCount;
}

uint32_t UI_QuickResolveWnd::CurrSameTypeCanResolveMaxCount(int64_t singleId) const {
    PATCHABLE(UI_QuickResolveWnd::CurrSameTypeCanResolveMaxCount, singleId);
    const auto chosen = std::ranges::find_if(rightItemDataList, WithSingleId(singleId));
    if (chosen == rightItemDataList.end()) return SameTypeMaxResolveCount;
    // The minimum keeps the unsigned subtraction from wrapping: 40 chosen units leave 59, and 99
    // or more leave 0.
    return SameTypeMaxResolveCount - std::min<uint32_t>((*chosen)->Count(), SameTypeMaxResolveCount);
}

void UI_QuickResolveWnd::InitWndOnAwake() {
    PATCHABLE(UI_QuickResolveWnd::InitWndOnAwake);
    WhenClicked(topCtrl->BtnBack(), Bind(this, &UI_QuickResolveWnd::Close));
    WhenClicked(btnRest, Bind(this, &UI_QuickResolveWnd::OnClickRest));
    WhenClicked(btnResolve, Bind(this, &UI_QuickResolveWnd::OnResolveClick));
    WhenClicked(btnExchange, Bind(this, &UI_QuickResolveWnd::OnClickExchange));
    WhenClicked(btnHelp, Bind(this, &UI_QuickResolveWnd::OnClickHelp));
    // The row callbacks are set before the template is requested, because OnRowsLoaded fills the
    // lists as soon as it runs.
    leftWrapContent->onInitItem = Bind(this, &UI_QuickResolveWnd::OnInitializeLeftItem);
    rightWrapContent->onInitItem = Bind(this, &UI_QuickResolveWnd::OnInitializeRightItem);
    const Handle<Node> prefab = GoodsItemCtrl::Prefab();
    if (prefab) m_poolItems = MonoPool<GoodsItemCtrl>(prefab->GetComponent<GoodsItemCtrl>(), &rewardGrid->GetNode());
    // Stored in the member before Load, since OnRowsLoaded reads the template from there.
    asset = std::make_unique<UITemplateAssetBundleItem>("UI_Cell_Resolve_ItemsRow");
    asset->Load(Bind(this, &UI_QuickResolveWnd::OnRowsLoaded));
}

// Builds the rows of both lists once the template is there, then draws whatever the lists hold by
// now. This makes up for an opening of the window that came before the rows were ready.
void UI_QuickResolveWnd::OnRowsLoaded() {
    PATCHABLE(UI_QuickResolveWnd::OnRowsLoaded);
    if (!asset->Template) return Log::Error("UI_QuickResolveWnd, the row template did not load");
    const auto collect = [&](UIWrapContentHelper& list, std::vector<Handle<UI_ResolveItemsRow>>& rows) {
        // A list that already has its rows is left alone, so they are not created or recorded
        // twice.
        if (list.WasInitPrefab()) return;
        for (const Handle<Node>& row : list.PrepareCell(asset->Template->Root())) {
            const Handle<UI_ResolveItemsRow> cells = row->GetComponent<UI_ResolveItemsRow>();
            // Cells stay hidden until FillRow has a record for them.
            for (const Handle<UI_Cell_ResolveItem>& cell : cells->arrayItems) cell->Hide();
            rows.push_back(cells);
        }
    };
    collect(*leftWrapContent, listLeftRow);
    collect(*rightWrapContent, listRightRow);
    ShowItemDataPanel(true);
}

void UI_QuickResolveWnd::Listen(Listening& on) {
    PATCHABLE(UI_QuickResolveWnd::Listen, on);
    on.Event(Bind(this, &UI_QuickResolveWnd::OnItemDecomposeRes));
}

void UI_QuickResolveWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_QuickResolveWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    txCtrl->Show("UI_BagBG", UIDefined::Str_BGTxFolderName);
    GetResolveItemResetPanel();
}

// Drops every move made so far and takes the candidates from the item module again. The summed
// yield is not touched here: the reset button and the reply call ClearYield right after, and an
// opening relies on OnHideWnd having cleared it.
void UI_QuickResolveWnd::GetResolveItemResetPanel() {
    PATCHABLE(UI_QuickResolveWnd::GetResolveItemResetPanel);
    const Client::ItemDataList candidates = Clients().CItem().GetCanResolveItemList();
    leftItemDataList.assign(candidates.begin(), candidates.end());
    rightItemDataList.clear();
    ShowItemDataPanel(true);
}

void UI_QuickResolveWnd::ShowItemDataPanel(bool isReset) {
    PATCHABLE(UI_QuickResolveWnd::ShowItemDataPanel, isReset);
    // What no outfit holds first, as only that can go.
    std::ranges::stable_sort(leftItemDataList, [](const ItemDataPtr& a, const ItemDataPtr& b) {
        // False sorts before true, so a free item with id 900 comes before an outfit item with id
        // 100. Within each group the ids ascend, and the stable sort keeps stacks of the same item
        // in their order.
        return std::pair(a->IsInClothGroups(), a->ItemID()) < std::pair(b->IsInClothGroups(), b->ItemID());
    });
    // Before the template has loaded there are no rows to fill; the lists keep their content and
    // OnRowsLoaded calls this method again. Checking the left list is enough, as both get their
    // rows in the same step.
    if (!leftWrapContent->WasInitPrefab()) return;
    for (auto [list, items] :
         {std::pair(leftWrapContent.Get(), &leftItemDataList), std::pair(rightWrapContent.Get(), &rightItemDataList)}) {
        // A reset follows a rebuilt list or newly made rows, a refresh follows a move of units.
        if (isReset)
            list->ShowItems(items->size());
        else
            list->RefreshItems(items->size());
    }
}

void UI_QuickResolveWnd::OnInitializeLeftItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_QuickResolveWnd::OnInitializeLeftItem, row, wrapIndex, first, last);
    FillRow(row, first, leftItemDataList, EResolveClickType::ChooseItem);
}

void UI_QuickResolveWnd::OnInitializeRightItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_QuickResolveWnd::OnInitializeRightItem, row, wrapIndex, first, last);
    FillRow(row, first, rightItemDataList, EResolveClickType::WaitItem);
}

// Gives the cells of one row the records from `first` on. With five cells in a row and 12 records,
// the row starting at 10 shows two records and hides three cells, which also removes what a reused
// row showed before.
void UI_QuickResolveWnd::FillRow(Node& row, int first, const std::vector<ItemDataPtr>& items, EResolveClickType type) {
    PATCHABLE(UI_QuickResolveWnd::FillRow, row, first, items, type);
    const Handle<UI_ResolveItemsRow> cells = row.GetComponent<UI_ResolveItemsRow>();
    if (!cells) return;
    // A negative index would become a huge number in the cast, so it is raised to 0 first.
    size_t index = static_cast<size_t>(std::max(first, 0));
    for (const Handle<UI_Cell_ResolveItem>& cell : cells->arrayItems) {
        if (index < items.size())
            cell->ShowUI(items[index], *this, type);
        else
            cell->Hide();
        ++index;
    }
}

// The common end of a click, called by the cell for a single unit and by the count window for
// more. The lists are drawn after the move, so that they show the new counts.
void UI_QuickResolveWnd::OnResolveItemOkClick(EResolveClickType type, int64_t singleId, uint32_t count) {
    PATCHABLE(UI_QuickResolveWnd::OnResolveItemOkClick, type, singleId, count);
    if (count == 0) return;
    MoveResolveItem(type, singleId, count);
    ShowItemDataPanel(false);
}

// The type names the side the units come from: ChooseItem moves them to the right, any other type
// back to the left. Moving 20 of 50 leaves 30 on the left and 20 on the right; moving those 20
// back removes the right entry and makes the left one 50 again.
void UI_QuickResolveWnd::MoveResolveItem(EResolveClickType type, int64_t singleId, uint32_t count) {
    PATCHABLE(UI_QuickResolveWnd::MoveResolveItem, type, singleId, count);
    const bool toRight = type == EResolveClickType::ChooseItem;
    std::vector<ItemDataPtr>& source = toRight ? leftItemDataList : rightItemDataList;
    std::vector<ItemDataPtr>& target = toRight ? rightItemDataList : leftItemDataList;
    const auto from = std::ranges::find_if(source, WithSingleId(singleId));
    if (from == source.end()) return Log::Error("UI_QuickResolveWnd, {} is in neither list", singleId);
    // A pointer of its own, because the record is still read below after the lists have begun to
    // change.
    const ItemDataPtr moving = *from;
    // Capped to what the stack holds, so the subtraction further down cannot wrap.
    count = std::min(count, moving->Count());

    // Units of a stack already present on the other side join its entry, so an id appears there
    // once and its count can be checked against the limit.
    const auto into = std::ranges::find_if(target, WithSingleId(singleId));
    if (into != target.end())
        *into = WithCount(**into, (*into)->Count() + count);
    else
        target.push_back(WithCount(*moving, count));
    const auto at = std::ranges::find_if(source, WithSingleId(singleId));
    // A stack moved as a whole leaves its list, so no entry with a count of 0 remains.
    if (count == moving->Count())
        source.erase(at);
    else
        *at = WithCount(*moving, moving->Count() - count);

    // Uses the capped count, so the yield changes by exactly the units that moved.
    AddToYield(singleId, count, toRight);
    ShowYield();
}

void UI_QuickResolveWnd::AddToYield(int64_t singleId, uint32_t count, bool isAdding) {
    PATCHABLE(UI_QuickResolveWnd::AddToYield, singleId, count, isAdding);
    // The yield of one unit is read from the record the item module holds. When that is gone, the
    // sum stays as it is.
    const ItemDataPtr stack = Clients().CItem().GetItemBySingleID(singleId);
    if (!stack) return;
    for (const ItemInfo& unit : stack->ResolveReward()) {
        // 20 units that yield 3 each give a share of 60, which is added to or taken from the
        // matching entry.
        const uint32_t share = count * unit.m_nCount;
        // The same item with another time limit is another thing.
        const auto entry = std::ranges::find_if(rewardList, [&](const ItemInfo& yield) {
            return yield.m_nItemID == unit.m_nItemID && yield.m_nMatune == unit.m_nMatune;
        });
        if (isAdding) {
            if (entry != rewardList.end())
                entry->m_nCount += share;
            else
                rewardList.push_back({unit.m_nItemID, share, unit.m_nMatune});
        } else if (entry != rewardList.end()) {
            // An entry used up by the share is removed rather than kept at 0, and the comparison
            // also keeps the unsigned count from wrapping: 60 less 60 removes it, 90 less 60
            // leaves 30.
            if (entry->m_nCount <= share)
                rewardList.erase(entry);
            else
                entry->m_nCount -= share;
        }
    }
}

// Draws the yield anew from rewardList instead of updating single cells, since entries can appear
// and vanish with each move. The old cells are hidden before the pool takes them back, and the
// grid is laid out once the new ones are in place.
void UI_QuickResolveWnd::ShowYield() {
    PATCHABLE(UI_QuickResolveWnd::ShowYield);
    for (const Handle<GoodsItemCtrl>& cell : m_poolItems.ListData()) {
        if (cell) cell->Hide();
    }
    m_poolItems.FreeAll();
    for (const ItemInfo& yield : rewardList) m_poolItems.GetOne().Show(yield, true, {}, EGoodItemIconType::Square);
    rewardGrid->Reposition();
}

void UI_QuickResolveWnd::ClearYield() {
    PATCHABLE(UI_QuickResolveWnd::ClearYield);
    rewardList.clear();
    // Redrawing the empty list is what takes the old reward cells off the screen.
    ShowYield();
}

// Sends one request for all chosen stacks, keyed by their ids. The lists stay as they are until
// OnItemDecomposeRes reports success.
void UI_QuickResolveWnd::OnResolveClick() {
    PATCHABLE(UI_QuickResolveWnd::OnResolveClick);
    if (rightItemDataList.empty()) return UIMessageMgr::ShowMessageTips(Localize("您还未选中分解物品!"));
    std::map<int64_t, uint8_t> chosen;
    // Each count is capped at 99 before the cast, so it fits into 8 bits: a chosen count of 120 is
    // sent as 99.
    for (const ItemDataPtr& item : rightItemDataList)
        chosen[item->SingleID()] = static_cast<uint8_t>(std::min<uint32_t>(item->Count(), SameTypeMaxResolveCount));
    Clients().CItem().SendItemDecompose(chosen);
}

void UI_QuickResolveWnd::OnItemDecomposeRes(const ItemDecomposeResEventArgs& event) {
    PATCHABLE(UI_QuickResolveWnd::OnItemDecomposeRes, event);
    // After a failed request the choice and its yield stay, so the player can change it or send it
    // again.
    if (event.MsgCode != 0) return;
    UIMessageMgr::ShowMessageTips(Localize("分解成功!"));
    // The reward window has its own copy, so the next choice starts from nothing at once.
    if (!rewardList.empty()) UI_ItemRewardWnd::CreateWnd(std::vector(rewardList));
    GetResolveItemResetPanel();
    ClearYield();
}

// Discards the choice with the same two steps as a successful reply, but sends nothing.
void UI_QuickResolveWnd::OnClickRest() {
    PATCHABLE(UI_QuickResolveWnd::OnClickRest);
    GetResolveItemResetPanel();
    ClearYield();
}

void UI_QuickResolveWnd::OnClickExchange() {
    PATCHABLE(UI_QuickResolveWnd::OnClickExchange);
    UIManager::ShowUISync(UIFlag::ui_exchange_shop, EExchangeShopType::EExchangeShopType_Decompose);
}

void UI_QuickResolveWnd::OnClickHelp() {
    PATCHABLE(UI_QuickResolveWnd::OnClickHelp);
    UI_HelpWnd::CreateWnd(HelpType::BagResolve);
}

void UI_QuickResolveWnd::OnHideWnd() {
    PATCHABLE(UI_QuickResolveWnd::OnHideWnd);
    leftItemDataList.clear();
    rightItemDataList.clear();
    // Needed here because OnShowWnd does not clear the yield: otherwise the next opening would
    // show rewards for an empty choice.
    ClearYield();
    txCtrl->Clear();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
