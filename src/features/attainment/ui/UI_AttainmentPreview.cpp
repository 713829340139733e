/*
 * Shows one category's point rewards in a recycling list and claims them. OnShow loads the cell
 * template if the list has no rows yet, then UpdateCell takes the total, the target and the sorted
 * rewards into members. OnInitItem reads those members to fill or hide a slot, so they must be set
 * before the list is given its range. A tap passes from cell to window and on to ClientAttainment;
 * the reply shows what was taken and runs UpdateCell again.
 */
#include "features/attainment/ui/UI_AttainmentPreview.h"

#include <algorithm>

#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/attainment/AttainmentEvents.h"
#include "features/attainment/ClientAttainment.h"
#include "features/attainment/ui/AttainmentRewards.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"

namespace Modules::UI {

using namespace Common;
using Client::AttainmentPointRewardPtr;
using Client::ClientAttainmentPoint;

namespace {

constexpr float kItemScale = 0.75f;
constexpr int kItemDepth = 5;

}  // namespace

WINDOW(UI_AttainmentPreview, ui_attainment_preview);
REFLECT(UI_Cell_AttainmentPreview);

// ---- A point reward

void UI_Cell_AttainmentPreview::OnCreate() {
    PATCHABLE(UI_Cell_AttainmentPreview::OnCreate);
    // Bound once, while the cell is refilled as the list recycles it. The handler therefore reads
    // rewardData and dataIndex at the time of the tap.
    WhenClicked(btnReceive, Bind(this, &UI_Cell_AttainmentPreview::OnClickReceive));
}

void UI_Cell_AttainmentPreview::Show(const AttainmentPointRewardPtr& reward, int index, uint32_t targetPoint,
                                     uint32_t totalPoint, UI_AttainmentPreview& window) {
    PATCHABLE(UI_Cell_AttainmentPreview::Show, reward, index, targetPoint, totalPoint, window);
    rewardData = reward;
    dataIndex = index;
    viewHandler = &window;
    GetNode().SetActive(true);
    // Hides the whole pool first, and the loop below wakes what it needs. After a reward with four
    // items, one with two leaves items 2 and 3 hidden.
    for (const Handle<GoodsItemCtrl>& item : m_poolItems) item->GetNode().SetActive(false);

    const Item_t_attainment_reward& row = *reward->Config;
    // Items and title are gathered into one list with their kinds, so that a single loop can place
    // them. The title comes last.
    std::vector<std::pair<ItemInfo, EGoodItemType>> shown;
    for (const ItemInfo& item : AttainmentRewards::ForLocalRole(row.f_MaleReward, row.f_FemaleReward))
        shown.emplace_back(item, EGoodItemType::Item);
    if (row.f_TitleID != 0) shown.emplace_back(ItemInfo{row.f_TitleID, 1, 0}, EGoodItemType::Title);
    for (size_t i = 0; i < shown.size(); ++i) {
        // `i` rises by one each round, so the pool is at most one short and a single push is
        // enough. With two pooled items and three to show, only i = 2 creates one.
        if (i == m_poolItems.size()) m_poolItems.push_back(GoodsItemCtrl::Create(*grid));
        GoodsItemCtrl& item = *m_poolItems[i];
        item.GetNode().SetActive(true);
        item.GetNode().SetLocalScale(Vec3(kItemScale));
        item.SetDepth(kItemDepth);
        item.Show(shown[i].first, shown[i].second, false, {}, EGoodItemIconType::Square);
    }
    grid->GetComponent<Grid>()->Reposition();
    lblPoint->SetText(std::to_string(row.f_Points));

    const bool claimed = reward->IsGotReward;
    // Only the target reward can be claimed, even when the points reach further. With 120 points
    // and a target of 100, the reward at 100 gets the button. An unclaimed one at 110 gets neither
    // button nor the not-obtained mark, and one at 150 gets the mark.
    const bool claimable = !claimed && totalPoint >= row.f_Points && targetPoint == row.f_Points;
    // A claimed reward keeps its button, which then serves as the "taken" label.
    btnReceive->SetActive(claimed || claimable);
    labReceive->SetText(Localized(claimed ? "已领取" : "领取"));
    // Runs after the loop above, so that items created in this fill are covered too.
    SetDarkened(claimed);
    notObtained->SetActive(totalPoint < row.f_Points);
}

void UI_Cell_AttainmentPreview::SetDarkened(bool darkened) {
    PATCHABLE(UI_Cell_AttainmentPreview::SetDarkened, darkened);
    const Color tint = darkened ? Color::kBlack : Color::kWhite;
    if (const Handle<Widget> widget = GetNode().GetComponent<Widget>()) widget->SetColor(tint);
    for (const Handle<GoodsItemCtrl>& item : m_poolItems) item->ActiveDisPlay(!darkened);
    if (const Handle<Widget> button = btnReceive->GetComponent<Widget>()) button->SetColor(tint);
    // This label is set to white in both states, whatever tint the cell has just been given.
    if (const Handle<Label> label = notObtained->GetComponentInTree<Label>()) label->SetColor(Color::kWhite);
}

void UI_Cell_AttainmentPreview::OnClickReceive() {
    PATCHABLE(UI_Cell_AttainmentPreview::OnClickReceive);
    if (!rewardData || !viewHandler) return;
    // Reachable because a claimed reward still shows its button.
    if (rewardData->IsGotReward) return UIMessageMgr::ShowMessageTips(Localized("奖励已经领取!"));
    const Item_t_attainment_reward& row = *rewardData->Config;
    viewHandler->OnClickReceive(static_cast<uint8_t>(row.f_AchieveType), row.f_Points, dataIndex);
}

// Without rewardData and viewHandler, OnClickReceive returns at its first check, so a hidden cell
// can't send a claim.
void UI_Cell_AttainmentPreview::Hide() {
    PATCHABLE(UI_Cell_AttainmentPreview::Hide);
    GetNode().SetActive(false);
    rewardData = nullptr;
    viewHandler = {};
    for (const Handle<GoodsItemCtrl>& item : m_poolItems) item->GetNode().SetActive(false);
}

// ---- The window

void UI_AttainmentPreview::InitWndOnAwake() {
    PATCHABLE(UI_AttainmentPreview::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    WhenClicked(btnMask, Bind(this, &UI_AttainmentPreview::Close));
    // Set on awake, before OnShow can give the list a range, so that the list has its fill
    // callback in time.
    warpContent->onInitItem = Bind(this, &UI_AttainmentPreview::OnInitItem);
}

void UI_AttainmentPreview::Listen(Listening& on) {
    PATCHABLE(UI_AttainmentPreview::Listen, on);
    on.Event(Bind(this, &UI_AttainmentPreview::OnGetPointRewardRes));
}

void UI_AttainmentPreview::OnShow(const uint8_t* type) {
    PATCHABLE(UI_AttainmentPreview::OnShow, type);
    // Without an argument the window keeps the category it last had, which is 1 at first.
    if (type) attainmentType = *type;
    // There are no cells to fill before the template arrives, so UpdateCell is left to
    // OnCellLoaded in that case.
    if (!warpContent->WasInitPrefab()) return cellAsset.Load(Bind(this, &UI_AttainmentPreview::OnCellLoaded));
    UpdateCell();
}

void UI_AttainmentPreview::OnCellLoaded() {
    PATCHABLE(UI_AttainmentPreview::OnCellLoaded);
    if (!cellAsset.Template) return Log::Error("the point rewards' cell did not load");
    // The position of a cell in this list is the wrapIndex that OnInitItem receives.
    cellList = warpContent->PrepareRows<UI_Cell_AttainmentPreview>(cellAsset.Template->Root());
    UpdateCell();
}

uint32_t UI_AttainmentPreview::TargetOf(const ClientAttainmentPoint& points) {
    PATCHABLE_STATIC(UI_AttainmentPreview::TargetOf, points);
    // Takes the first match in PointList's own order. With 120 points and rewards at 50 (taken),
    // 100 and 150, the 50 is skipped and 100 is returned.
    for (const AttainmentPointRewardPtr& reward : points.PointList) {
        if (!reward->IsGotReward && reward->NeedPoint() <= points.TotalPoint) return reward->NeedPoint();
    }
    return 0;
}

std::vector<AttainmentPointRewardPtr> UI_AttainmentPreview::SortedForShow(const ClientAttainmentPoint& points) {
    PATCHABLE_STATIC(UI_AttainmentPreview::SortedForShow, points);
    // Sorts a copy, so that PointList keeps the order that TargetOf walks.
    std::vector<AttainmentPointRewardPtr> sorted = points.PointList;
    // Rewards at 50 (taken), 100 and 150 come out as 100, 150, 50. Stable sorting keeps rewards
    // with equal state and points in their stored order.
    std::ranges::stable_sort(sorted, [](const AttainmentPointRewardPtr& a, const AttainmentPointRewardPtr& b) {
        if (a->IsGotReward != b->IsGotReward) return !a->IsGotReward;
        return a->NeedPoint() < b->NeedPoint();
    });
    return sorted;
}

void UI_AttainmentPreview::UpdateCell() {
    PATCHABLE(UI_AttainmentPreview::UpdateCell);
    // A category without data gives zero points and an empty list, which clears the window instead
    // of leaving old rows.
    const Client::AttainmentPointPtr points = Clients().CAttainment().GetPointData(attainmentType);
    totalPoint = points ? points->TotalPoint : 0;
    targetPoint = points ? TargetOf(*points) : 0;
    pointList = points ? SortedForShow(*points) : std::vector<AttainmentPointRewardPtr>();
    warpContent->SetItemRange(int(pointList.size()), true);
    warpContent->ResetChildPositions();
}

void UI_AttainmentPreview::OnInitItem(Node& cell, int wrapIndex, int first, int last) {
    PATCHABLE(UI_AttainmentPreview::OnInitItem, cell, wrapIndex, first, last);
    // Two indices are at work: wrapIndex picks the physical cell, `first` the reward it should
    // show. Each is checked against its own list.
    if (wrapIndex < 0 || size_t(wrapIndex) >= cellList.size()) return;
    UI_Cell_AttainmentPreview& slot = *cellList[wrapIndex];
    // A slot can outnumber the rewards; it is then hidden, so that it doesn't keep the reward it
    // had before.
    if (first < 0 || size_t(first) >= pointList.size()) return slot.Hide();
    slot.Show(pointList[first], first, targetPoint, totalPoint, *this);
}

void UI_AttainmentPreview::OnClickReceive(uint8_t type, uint32_t points, int index) {
    PATCHABLE(UI_AttainmentPreview::OnClickReceive, type, points, index);
    rewardIndex = index;
    Clients().CAttainment().SendMsgGetPointReward(type, points);
}

void UI_AttainmentPreview::OnGetPointRewardRes(const Event::AttainmentGetPointRewardResEventArgs& args) {
    PATCHABLE(UI_AttainmentPreview::OnGetPointRewardRes, args);
    // The reward that this reply took, by its own claim: the list may have been rebuilt since the tap.
    const auto taken = std::ranges::find_if(pointList, [&](const AttainmentPointRewardPtr& reward) {
        return static_cast<uint8_t>(reward->Config->f_AchieveType) == args.Type && reward->NeedPoint() == args.Points;
    });
    // `taken` points into pointList, which UpdateCell replaces, so the reward is shown before the
    // rebuild. When nothing matches, only the display is skipped and the refresh still runs.
    if (taken != pointList.end()) {
        const Item_t_attainment_reward& row = *(*taken)->Config;
        AttainmentRewards::ShowClaimed(AttainmentRewards::ForLocalRole(row.f_MaleReward, row.f_FemaleReward),
                                       row.f_TitleID);
    }
    rewardIndex = -1;
    UpdateCell();
    Client::ClientAttainment& book = Clients().CAttainment();
    // The markers follow the category in the reply, which need not be the one on screen.
    book.SetCellAttainmentRedPoint(args.Type);
    book.SetAttainmentTagRedPoint();
    book.SetAttainmentRewardRedPoint(args.Type);
}

void UI_AttainmentPreview::OnHideWnd() {
    PATCHABLE(UI_AttainmentPreview::OnHideWnd);
    cellAsset.Destroy();
    // Each cell lets go of its reward and its window handle. The window's pointList and totals
    // stay until the next UpdateCell overwrites them.
    for (const Handle<UI_Cell_AttainmentPreview>& cell : cellList) cell->Hide();
    OpenedWith::OnHideWnd();
}

}  // namespace Modules::UI
