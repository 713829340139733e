/*
 * Opens the reward window and fills it over time. The static creators pack lists and callbacks
 * into one parameter for OnShow, which starts the PlaceCells routine. That routine moves the
 * callbacks into members, takes tiles from the pool and waits for RiseOneRow before starting the
 * third and later rows. The buttons end in CloseAndCallBack, which stops the routine, closes the
 * window and then calls back. OnHideWnd returns the tiles and puts the list back where it began,
 * so that the next show starts from a known position.
 */
#include "commons/items/ui/UI_ItemRewardWnd.h"

#include "commons/items/ClientItemData.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/audio/AudioManager.h"
#include "core/module/AppCoroutine.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/base/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "scene/SceneHooks.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// What a catch in a scene has won.
const CatchRewardHook kCatchReward =
    CatchRewardHook::On([](const std::vector<ItemInfo>& items) { UI_ItemRewardWnd::CreateWnd(items); });

/// A row holds a tile and the two lines of its name under it, with a gap before the next row's tile.
constexpr float kGroupHeight = 140;
/// Two rows or more stand half a row either side of the list's centre line.
constexpr float kGroupUpY = kGroupHeight / 2;
/// The list rises by a row in ten steps, one a frame.
constexpr int kRiseStep = 14;
// Must equal kGroupHeight and be a multiple of kRiseStep. RiseOneRow stops at the first `upY` that
// is not below this, so a step of 15 would lift the list by 150 and leave it 10 too high after one
// row, 20 after two.
constexpr int kRiseHeight = 140;
// Seconds between one cell and the next; a row of five takes about a quarter of a second to fill.
constexpr double kCellInterval = 0.05;
/// A name hangs below its tile, so the rows stand this far above the centre line for tiles and names to be centred.
const Vec3 kItemRootHome{0, 20, 0};

constexpr int kMaxLineCount = 5;
constexpr float kCellWidth = 100;

// CountShown and PlaceCells both filter with this and with IsEmpty. They have to agree, since the
// count decides where the cells go.
bool IsShownKind(EGoodItemType kind) {
    return kind == EGoodItemType::Item || kind == EGoodItemType::Title || kind == EGoodItemType::Primp;
}

/// An entry without an item takes no place.
bool IsEmpty(const ItemInfo& entry) {
    return entry.m_nItemID == 0;
}

// Counts the cells that PlaceCells will place: items with the ids 101, 0 and 102 and one title
// make 3.
int CountShown(const UI_ItemRewardWnd::ItemLists& lists) {
    int count = 0;
    for (const auto& [kind, entries] : lists) {
        if (IsShownKind(kind)) count += static_cast<int>(std::ranges::count_if(entries, std::not_fn(IsEmpty)));
    }
    return count;
}

}  // namespace

WINDOW(UI_ItemRewardWnd, ui_item_reward);

void UI_ItemRewardWnd::CreateWnd(const std::vector<ItemInfo>& items, Action<> closeCallback) {
    PATCHABLE_STATIC(UI_ItemRewardWnd::CreateWnd, items, closeCallback);
    RewardParam param{.closeCallback = std::move(closeCallback)};
    param.dicItemList[EGoodItemType::Item] = items;
    UIManager::Show<UI_ItemRewardWnd>(std::move(param));
}

void UI_ItemRewardWnd::CreateCatchWnd(const std::vector<ItemInfo>& items, Action<> continueFishing,
                                      Action<> cancelFishing, Action<> closeCallback) {
    PATCHABLE_STATIC(UI_ItemRewardWnd::CreateCatchWnd, items, continueFishing, cancelFishing, closeCallback);
    RewardParam param{.closeCallback = std::move(closeCallback),
                      .continueFishing = std::move(continueFishing),
                      .cancelFishing = std::move(cancelFishing)};
    param.dicItemList[EGoodItemType::Item] = items;
    UIManager::Show<UI_ItemRewardWnd>(std::move(param));
}

void UI_ItemRewardWnd::CreateWnd(const ItemLists& lists, Action<> closeCallback) {
    PATCHABLE_STATIC(UI_ItemRewardWnd::CreateWnd, lists, closeCallback);
    UIManager::Show<UI_ItemRewardWnd>({lists, std::move(closeCallback)});
}

// Positions are relative to itemRoot. For 7 cells, `left` is -(5 - 1) * 100 / 2 = -200 and the
// first row is at 70, so index 6, in row 1 and column 1, goes to (-100, -70). For 3 cells, the
// columns are -100, 0 and 100, all at height 0.
Vec3 UI_ItemRewardWnd::CellPosition(int index, int count) {
    PATCHABLE_STATIC(UI_ItemRewardWnd::CellPosition, index, count);
    const int row = index / kMaxLineCount;
    // A single row sits on the centre line.
    const float groupUpY = count > kMaxLineCount ? kGroupUpY : 0;
    const float left = -static_cast<float>(std::min(count, kMaxLineCount) - 1) * kCellWidth / 2;
    return {left + kCellWidth * static_cast<float>(index % kMaxLineCount), groupUpY - kGroupHeight * row, 0};
}

void UI_ItemRewardWnd::InitWndOnAwake() {
    PATCHABLE(UI_ItemRewardWnd::InitWndOnAwake);
    // PlaceCells finds the start of a row with this member, while CellPosition uses the constant,
    // so the two must stay equal.
    maxLineCount = kMaxLineCount;
    cellWidth = kCellWidth;
    WhenClicked(btnOk, Bind(this, &UI_ItemRewardWnd::OnOkClick));
    WhenClicked(btnContinueFishing, Bind(this, &UI_ItemRewardWnd::OnContinueFishingClick));
    WhenClicked(btnCancelFishing, Bind(this, &UI_ItemRewardWnd::OnCancelFishingClick));
    // The window's own tile names what was received under its icon.
    m_monoGoodsItemCtrls = MonoPool<GoodsItemCtrl>(cellTemplate, itemRoot, &GetNode());
}

void UI_ItemRewardWnd::OnShow(const RewardParam* param) {
    PATCHABLE(UI_ItemRewardWnd::OnShow, param);
    if (!param) return;
    // A second show while cells are still being added must end the first routine, or both would
    // take tiles from the pool and move the same list.
    CreatItemCell.Stop();
    CreatItemCell = AppCoroutine::Coroutine().StartRoutine(PlaceCells(*param));
}

void UI_ItemRewardWnd::OnReadShow() {
    PATCHABLE(UI_ItemRewardWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    AudioManager::Instance().OnPlayUIButtonSound("get_reward");
}

// The parameter is taken by value because the routine goes on after OnShow has returned, when the
// pointer given to OnShow may no longer be valid.
Routine UI_ItemRewardWnd::PlaceCells(RewardParam param) {
    PATCHABLE_ROUTINE(UI_ItemRewardWnd::PlaceCells, param);
    itemList = std::move(param.dicItemList);
    closeCallback = std::move(param.closeCallback);
    continueFishing = std::move(param.continueFishing);
    cancelFishing = std::move(param.cancelFishing);
    // Either fishing callback is enough to replace OK with the fishing buttons.
    const bool isCatch = continueFishing || cancelFishing;
    btnOk->SetActive(!isCatch);
    fishingBtnRoot->SetActive(isCatch);

    // The total is needed before the first cell is placed, since CellPosition centres the rows by
    // it.
    const int count = CountShown(itemList);
    int index = 0;
    // The lists are copied, so that nothing that runs meanwhile can change what is being walked.
    const ItemLists lists = itemList;
    for (const auto& [kind, entries] : lists) {
        if (!IsShownKind(kind)) continue;
        for (const ItemInfo& entry : entries) {
            if (IsEmpty(entry)) continue;
            // True at index 10, 15, 20 and so on. The third row's place is 70 - 280 = -210, and
            // one rise of 140 brings it to -70, where the second row stood. Waiting for the rise
            // keeps the new row's first tile from appearing too low.
            if (index % maxLineCount == 0 && index / maxLineCount >= 2) co_await RiseOneRow();
            ShowCell(kind, entry, index, count);
            ++index;
            co_await Seconds(kCellInterval);
        }
    }
}

Routine UI_ItemRewardWnd::RiseOneRow() {
    PATCHABLE_ROUTINE(UI_ItemRewardWnd::RiseOneRow);
    while (upY < kRiseHeight) {
        itemRoot->SetLocalPosition(itemRoot->LocalPosition() + Vec3(0, kRiseStep, 0));
        upY += kRiseStep;
        co_await NextFrame();
    }
    // Only the progress of this rise is cleared; itemRoot keeps its new height, so rises for later
    // rows add up.
    upY = 0;
}

void UI_ItemRewardWnd::ShowCell(EGoodItemType kind, const ItemInfo& entry, int index, int count) {
    PATCHABLE(UI_ItemRewardWnd::ShowCell, kind, entry, index, count);
    GoodsItemCtrl& cell = m_monoGoodsItemCtrls.GetOne(itemRoot);
    if (kind == EGoodItemType::Item) {
        const Client::ItemDataPtr item =
            Client::ClientItemData::CreateItem(entry.m_nItemID, entry.m_nCount, entry.m_nMatune);
        // When CreateItem gives no record, the tile is filled from the bare entry, so the place
        // already counted for it is not left empty.
        if (item)
            cell.Show(*item, true, {}, EGoodItemIconType::Square);
        else
            cell.Show(entry, true, {}, EGoodItemIconType::Square);
    } else {
        cell.Show(entry, kind, true, {}, EGoodItemIconType::Square);
    }
    cell.GetNode().SetName(std::to_string(index));
    cell.GetNode().SetLocalPosition(CellPosition(index, count));
}

void UI_ItemRewardWnd::OnOkClick() {
    PATCHABLE(UI_ItemRewardWnd::OnOkClick);
    CloseAndCallBack();
}

void UI_ItemRewardWnd::OnContinueFishingClick() {
    PATCHABLE(UI_ItemRewardWnd::OnContinueFishingClick);
    // The callback is moved out of the member before it runs, so a second click cannot run it
    // again.
    if (const Action<> again = std::exchange(continueFishing, {})) again();
    CloseAndCallBack();
}

void UI_ItemRewardWnd::OnCancelFishingClick() {
    PATCHABLE(UI_ItemRewardWnd::OnCancelFishingClick);
    if (const Action<> stop = std::exchange(cancelFishing, {})) stop();
    CloseAndCallBack();
}

void UI_ItemRewardWnd::CloseAndCallBack() {
    PATCHABLE(UI_ItemRewardWnd::CloseAndCallBack);
    CreatItemCell.Stop();
    // Taken out before Close and run after it, so that a callback which opens this window again
    // does not have the new showing closed at once, and its new closeCallback is not overwritten
    // here.
    const Action<> callback = std::exchange(closeCallback, {});
    Close();
    if (callback) callback();
}

void UI_ItemRewardWnd::OnHideWnd() {
    PATCHABLE(UI_ItemRewardWnd::OnHideWnd);
    // However the window goes, no more cells are added to it.
    CreatItemCell.Stop();
    for (const Handle<GoodsItemCtrl>& cell : m_monoGoodsItemCtrls.ListData()) {
        if (cell) cell->Hide();
    }
    m_monoGoodsItemCtrls.FreeAll();
    // Stopping the routine in the middle of a rise leaves `upY` part of the way. If it stayed at
    // 56, the first rise of the next show would lift the list by only 84.
    upY = 0;
    itemRoot->SetLocalPosition(kItemRootHome);
    // The scroll view's node and its panel's clip offset are reset together, so that the next show
    // does not start from where the player had scrolled.
    scrollView->GetNode().SetLocalPosition(Vec3(0));
    scrollView->GetPanel().SetClipOffset(Vec2(0));
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
