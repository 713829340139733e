/*
 * Fills a fixed set of cells with one group's achievements and carries a claim from tap to reply.
 * OnShow looks up the group and hands each cell its achievement, the group's count and the window
 * itself. A tap goes from the cell to the window, which only sends the request. The claim button
 * changes when OnGetRewardRes runs and asks the cells to read their shared achievement data again.
 * InitWndOnAwake has to collect the cells before OnShow can fill them.
 */
#include "features/attainment/ui/UI_AttainmentInfo.h"

#include <algorithm>

#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Format.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/attainment/AttainmentEvents.h"
#include "features/attainment/ClientAttainment.h"
#include "features/attainment/ui/AttainmentRewards.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"

namespace Modules::UI {

using namespace Common;
using Client::AttainmentDataPtr;

namespace {

constexpr std::string_view kIconFolder = "AchieveIcon/";
constexpr int kItemDepth = 11;
/// Reached and waiting shows bright; not reached, grey.
constexpr Color kReachable = Color::kWhite;
constexpr Color kUnreached = Color::kBlack;

}  // namespace

WINDOW(UI_AttainmentInfo, ui_attainment_info);
REFLECT(UI_Cell_Attainment_Info);

// ---- An achievement

void UI_Cell_Attainment_Info::OnCreate() {
    PATCHABLE(UI_Cell_Attainment_Info::OnCreate);
    // Bound once for the life of the cell. The handler reads attData at the moment of the tap, so
    // filling the cell again needs no new binding.
    WhenClicked(btnReceive, Bind(this, &UI_Cell_Attainment_Info::OnClickReceive));
}

// The achievement and its Config must be non-null, since both are dereferenced without a check.
// The count is passed in because it belongs to the group, while the target f_Value belongs to each
// achievement.
void UI_Cell_Attainment_Info::Show(const AttainmentDataPtr& data, uint32_t count, UI_AttainmentInfo& window) {
    PATCHABLE(UI_Cell_Attainment_Info::Show, data, count, window);
    attData = data;
    viewHandler = &window;
    GetNode().SetActive(true);
    const Item_t_attainment& row = *data->Config;
    lblAddScore->SetText(Utility::Text::Format("+{0}", row.f_PointReward));
    // The description is itself a format string, and f_Value fills its placeholder.
    lblDes->SetText(Utility::Text::Format(row.f_AchieveDescribe(), row.f_Value));

    const bool completed = data->IsCompleted();
    // Progress and completion date exclude each other. Both sides are set on every call, because
    // the cell may last have shown an achievement in the other state.
    sliderCount->GetNode().SetActive(!completed);
    lblCount->GetNode().SetActive(!completed);
    lblCompleteTime->GetNode().SetActive(completed);
    if (completed) {
        lblCompleteTime->SetText(Utility::ConvertTime::ConvertIntDateTime(data->CompleteTime).ToString("yyyy.MM.dd"));
    } else {
        lblCount->SetText(Utility::Text::Format("[39ffff]{0}[-]/{1}", count, row.f_Value));
        // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
        // A count of 150 of 120 is capped at 1, and a target of 0 gives a full bar instead of a
        // division by zero.
        sliderCount->SetValue(row.f_Value == 0 ? 1.0f : std::min(1.0f, float(count) / float(row.f_Value)));
    }
    // Has to follow the assignment of attData, because the id is compared with the achievement
    // held there.
    RefreshClaimState(row.f_AchieveID);

    // The title first, then the things.
    size_t shown = 0;
    // `shown` counts the pool slots used so far. A title and two rewards take slots 0, 1 and 2;
    // without a title, the rewards start at slot 0.
    if (row.f_TitleID != 0) {
        const Handle<GoodsItemCtrl> item = PooledItem(shown++);
        item->Show(ItemInfo{row.f_TitleID, 1, 0}, EGoodItemType::Title, false, {}, EGoodItemIconType::Square);
    }
    for (const ItemInfo& reward : AttainmentRewards::ForLocalRole(row.f_MaleReward, row.f_FemaleReward)) {
        PooledItem(shown++)->Show(reward, false, {}, EGoodItemIconType::Square);
    }
    // Slots left over from a longer reward list are hidden, not destroyed. With five pooled items
    // and three in use, slots 3 and 4 go dark.
    for (size_t i = shown; i < m_poolItems.size(); ++i) m_poolItems[i]->GetNode().SetActive(false);
    rewardGrid->GetComponent<Grid>()->Reposition();

    // The icon is loaded only when its name changes. Hide leaves imageName alone, so a cell shown
    // again with the same icon skips the load.
    if (row.f_EventRes != imageName) {
        txIcon->Clear();
        imageName = row.f_EventRes;
        txIcon->Show(imageName, kIconFolder);
    }
}

// Returns the item at `index`, first creating as many as are missing: index 2 on an empty pool
// creates three. Items stay in the pool for later fills, so each one is made active again here.
Handle<GoodsItemCtrl> UI_Cell_Attainment_Info::PooledItem(size_t index) {
    PATCHABLE(UI_Cell_Attainment_Info::PooledItem, index);
    while (m_poolItems.size() <= index) m_poolItems.push_back(GoodsItemCtrl::Create(*rewardGrid));
    const Handle<GoodsItemCtrl> item = m_poolItems[index];
    item->GetNode().SetActive(true);
    item->SetDepth(kItemDepth);
    return item;
}

void UI_Cell_Attainment_Info::RefreshClaimState(uint16_t id) {
    PATCHABLE(UI_Cell_Attainment_Info::RefreshClaimState, id);
    // The window offers a reply's id to every cell. This lets the matching one through, and a
    // hidden cell, whose attData is null, drops out first.
    if (!attData || attData->Config->f_AchieveID != id) return;
    const bool claimed = attData->IsGotReward;
    btnReceive->SetActive(!claimed);
    tabOK->SetActive(claimed);
    // The tint matters only while the button is visible, so a claimed achievement skips it.
    if (!claimed) btnReceive->GetComponent<Widget>()->SetColor(attData->IsCompleted() ? kReachable : kUnreached);
}

void UI_Cell_Attainment_Info::OnClickReceive() {
    PATCHABLE(UI_Cell_Attainment_Info::OnClickReceive);
    if (!attData || !viewHandler) return;
    // The button stays tappable before the achievement is reached, so a tap that can't claim gets
    // a tip instead of a request. Claimed is tested first, so that its own message wins.
    if (attData->IsGotReward) return UIMessageMgr::ShowMessageTips(Localized("该成就的奖励已领取!"));
    if (!attData->IsCompleted()) return UIMessageMgr::ShowMessageTips(Localized("该成就尚未达成!"));
    viewHandler->OnClickReceive(attData->Config->f_AchieveID);
}

// Dropping the data and the window handle also disarms the cell: OnClickReceive and
// RefreshClaimState both return early without them.
void UI_Cell_Attainment_Info::Hide() {
    PATCHABLE(UI_Cell_Attainment_Info::Hide);
    for (const Handle<GoodsItemCtrl>& item : m_poolItems) item->GetNode().SetActive(false);
    attData = nullptr;
    viewHandler = {};
    GetNode().SetActive(false);
}

// ---- The window

void UI_AttainmentInfo::InitWndOnAwake() {
    PATCHABLE(UI_AttainmentInfo::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    WhenClicked(btnMask, Bind(this, &UI_AttainmentInfo::Close));
    // The order found here decides the placing: cell i shows the group's achievement i.
    for (UI_Cell_Attainment_Info* cell : cells->GetComponentsInTree<UI_Cell_Attainment_Info>())
        infoArray.push_back(cell);
}

void UI_AttainmentInfo::Listen(Listening& on) {
    PATCHABLE(UI_AttainmentInfo::Listen, on);
    on.Event(Bind(this, &UI_AttainmentInfo::OnGetRewardRes));
}

void UI_AttainmentInfo::OnShow(const uint8_t* attEvent) {
    PATCHABLE(UI_AttainmentInfo::OnShow, attEvent);
    // A missing argument and an event without a group both end as null, and share the path below.
    group = attEvent ? Clients().CAttainment().GetAttGroupData(*attEvent) : nullptr;
    if (!group) {
        Log::Warning("the achievement window opened without a counted event that the table knows");
        // The cells may still show an earlier group, so they are emptied before leaving.
        for (const Handle<UI_Cell_Attainment_Info>& cell : infoArray) cell->Hide();
        return lblName->SetText({});
    }
    eventID = *attEvent;
    // Cells beyond the event's achievements stay hidden, so that a short group never reads past its end.
    for (size_t i = 0; i < infoArray.size(); ++i) {
        if (i < group->DataList.size()) {
            infoArray[i]->Show(group->DataList[i], group->GetStatisticsCount(), *this);
        } else {
            infoArray[i]->Hide();
        }
    }
    // Surplus achievements are reported, not shown: seven achievements for five cells show the
    // first five.
    if (group->DataList.size() > infoArray.size())
        Log::Warning("counted event {} has {} achievements for {} cells", eventID, group->DataList.size(),
                     infoArray.size());
    lblName->SetText(group->DataList.front()->Config->f_AchieveName());
}

// Nothing on screen changes here; the cells are refreshed when the reply arrives.
void UI_AttainmentInfo::OnClickReceive(uint16_t id) {
    PATCHABLE(UI_AttainmentInfo::OnClickReceive, id);
    Clients().CAttainment().SendMsgGetReward(id);
}

void UI_AttainmentInfo::OnGetRewardRes(const Event::AttainmentGetRewardResEventArgs& args) {
    PATCHABLE(UI_AttainmentInfo::OnGetRewardRes, args);
    // The cells read IsGotReward from the achievement itself, not from the reply, so that flag
    // must already be set when this handler runs.
    for (const Handle<UI_Cell_Attainment_Info>& cell : infoArray) cell->RefreshClaimState(args.AttID);
    Client::ClientAttainment& book = Clients().CAttainment();
    const AttainmentDataPtr data = book.GetAttData(args.AttID);
    // An id that the book doesn't know ends here, with no marker update and no reward display.
    if (!data) return;
    const auto type = static_cast<uint8_t>(data->Config->f_AchieveType);
    book.SetCellAttainmentRedPoint(type);
    book.SetAttainmentTagRedPoint();
    book.SetAttainmentRewardRedPoint(type);
    const Item_t_attainment& row = *data->Config;
    AttainmentRewards::ShowClaimed(AttainmentRewards::ForLocalRole(row.f_MaleReward, row.f_FemaleReward),
                                   row.f_TitleID);
}

void UI_AttainmentInfo::OnHideWnd() {
    PATCHABLE(UI_AttainmentInfo::OnHideWnd);
    for (const Handle<UI_Cell_Attainment_Info>& cell : infoArray) cell->Hide();
    // Releases the window's own reference to the group, after the cells have released theirs to
    // its achievements.
    group = nullptr;
    OpenedWith::OnHideWnd();
}

}  // namespace Modules::UI
