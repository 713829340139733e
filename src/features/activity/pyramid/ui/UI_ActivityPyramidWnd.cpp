// The pyramid's window: the ten slots, the price of the next draw, the one button that draws, resets or says that all
// is won, the roll over the slots left, the time left, and the gift packs.
#include "features/activity/pyramid/ui/UI_ActivityPyramidWnd.h"

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Format.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity_pyramid_reward.h"
#include "data/tables/Config_t_help.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/pyramid/PyramidMessages.h"
#include "features/activity/pyramid/PyramidShuffle.h"
#include "features/activity/pyramid/PyramidView.h"
#include "features/activity/pyramid/ui/PyramidGiftPanel.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/vip/VipEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;
using namespace Event;

namespace {

constexpr std::string_view kTopRewardFolder = "LuckyClub_UI/";
constexpr std::string_view kGiftEffect = "LiBao_AnJian";
constexpr std::string_view kGiftEffectFolder = "Icon_UI/";
/// How long the roll stays on each slot, in seconds.
constexpr double kRollStep = 0.2;
/// Below this many slots left there is no roll.
constexpr size_t kRollFrom = 3;

const Modules::Network::ActivityPyramid& Record() {
    return Clients().CActivity().ActivityPyramidData;
}

}  // namespace

REFLECT(PyramidRewardCellCtrl);
WINDOW(UI_ActivityPyramidWnd, ui_activity_pyramid);

// ---- A slot

void PyramidRewardCellCtrl::SetReward(const ItemInfo& reward) {
    PATCHABLE(PyramidRewardCellCtrl::SetReward, reward);
    // Kept for the end of a draw, when GetReward passes it to the reward window.
    mCurItemInfo = reward;
    mItem->GetNode().SetActive(true);
    mItem->Show(reward, true, {}, EGoodItemIconType::Square);
}

void PyramidRewardCellCtrl::Received(bool on) {
    PATCHABLE(PyramidRewardCellCtrl::Received, on);
    mReceivedTag->SetActive(on);
}

void PyramidRewardCellCtrl::ShowSelect(bool on) {
    PATCHABLE(PyramidRewardCellCtrl::ShowSelect, on);
    mSelectTag->SetActive(on);
}

const ItemInfo& PyramidRewardCellCtrl::CurItemInfo() const {
    SCRIPT_CALLABLE(PyramidRewardCellCtrl::CurItemInfo);
    return mCurItemInfo;
}

void PyramidRewardCellCtrl::Clear() {
    PATCHABLE(PyramidRewardCellCtrl::Clear);
    mItem->Hide();
    mCurItemInfo = {};
}

// ---- The window

void UI_ActivityPyramidWnd::CreatUI() {
    PATCHABLE_STATIC(UI_ActivityPyramidWnd::CreatUI);
    UIManager::ShowUISync(FlagOf<UI_ActivityPyramidWnd>());
}

void UI_ActivityPyramidWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityPyramidWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // Makes the panel's cell pool, so it has to run before OnReadShow calls InitPanel, whose
    // routine takes cells from that pool.
    PyramidGiftPanelCtrl->OnAwake();
}

// Handlers that take the event give its type through their parameter; those without one need it
// spelled out.
void UI_ActivityPyramidWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityPyramidWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivityPyramidWnd::DrawSuccess));
    on.Event<ActivityPyramidResetResEventArgs>(Bind(this, &UI_ActivityPyramidWnd::ResetState));
    on.Event(Bind(this, &UI_ActivityPyramidWnd::RefGiftList));
    on.Event<AllActivityDataPushEventArgs>(Bind(this, &UI_ActivityPyramidWnd::RefPyramid));
    on.Event<GetChargeInfoResEventArgs>(Bind(this, &UI_ActivityPyramidWnd::PaySuccess));
}

// InitCountDown sets the time left before the countdown is started at the end, because
// SetCountDownAct subtracts from it. The slots and gifts shown need InitPyramidConfig to have run.
void UI_ActivityPyramidWnd::OnReadShow() {
    PATCHABLE(UI_ActivityPyramidWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    InitListener();
    InitCountDown();
    InitRewardList();
    SetCost();
    SetKVImg();
    mEffect->Show(PyramidTopReward, kTopRewardFolder);
    mGiftBtnEffect->Show(std::string(kGiftEffect), kGiftEffectFolder, false, true);
    PyramidGiftPanelCtrl->InitPanel();
    mIsDrawing = false;
    // Emptied before the handler is added, so that showing the window again does not leave two.
    // With two, a tick of one second would take off two.
    mCountDown->CountDownEvent.Clear();
    mCountDown->CountDownEvent.Add(Bind(this, &UI_ActivityPyramidWnd::SetCountDownAct));
    mCountDown->Init();
}

void UI_ActivityPyramidWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityPyramidWnd::OnHideWnd);
    // The roll lights and marks cells, so it ends before they are cleared below.
    m_roll.Stop();
    // A stopped roll does not reach the line in GetReward that ends the drawing state, and the
    // button ignores clicks while that state lasts.
    mIsDrawing = false;
    mCountDown->StopCountDown();
    mCountDown->CountDownEvent.Remove(Bind(this, &UI_ActivityPyramidWnd::SetCountDownAct));
    PyramidGiftPanelCtrl->Clear();
    ClearRewardList();
    mKVImg->Clear();
    mKV2Img->Clear();
    mCostIcon->Clear();
    mEffect->Clear();
    mGiftBtnEffect->Clear();
    UIPanelBase::OnHideWnd();
}

void UI_ActivityPyramidWnd::InitListener() {
    PATCHABLE(UI_ActivityPyramidWnd::InitListener);
    WhenClicked(mGiftBtn, Bind(this, [this] { PyramidGiftPanelCtrl->ShowPanel(true); }));
    WhenClicked(mExchangeBtn, Bind(this, &UI_ActivityPyramidWnd::OnClickDraw));
    WhenClicked(mDiscriptionBtn, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::Pyramid); }));
}

void UI_ActivityPyramidWnd::InitCountDown() {
    PATCHABLE(UI_ActivityPyramidWnd::InitCountDown);
    mLeftTime = Clients().CActivity().GetActivityLeftTime(EActivityType::ePyramid);
    mCountDownLabel->SetText(CustomTime::GetTimeFormat(mLeftTime));
}

// Takes the seconds that have passed, not those that remain: 3600 left and a tick of 1 give 3599.
// Once the time is used up, the label stays as it is.
void UI_ActivityPyramidWnd::SetCountDownAct(int32_t seconds) {
    PATCHABLE(UI_ActivityPyramidWnd::SetCountDownAct, seconds);
    if (mLeftTime <= 0) return;
    mLeftTime -= seconds;
    mCountDownLabel->SetText(CustomTime::GetTimeFormat(mLeftTime));
}

// Null for a slot beyond the list and for an entry with no cell, so callers check the result
// before use.
PyramidRewardCellCtrl* UI_ActivityPyramidWnd::CellOf(uint32_t slot) const {
    PATCHABLE(UI_ActivityPyramidWnd::CellOf, slot);
    if (slot >= mItemList.size() || !mItemList[slot]) return nullptr;
    return &*mItemList[slot];
}

void UI_ActivityPyramidWnd::InitRewardList() {
    PATCHABLE(UI_ActivityPyramidWnd::InitRewardList);
    ResetRewardList();
}

// Redraws the slots that have a reward row, and leaves the cells as they are while the rewards are
// not built. The won marks come from the record, so change that first. The highlight of the last
// win goes out as well.
void UI_ActivityPyramidWnd::ResetRewardList() {
    PATCHABLE(UI_ActivityPyramidWnd::ResetRewardList);
    if (mItemList.empty()) return;
    const auto* slots = PyramidView::PyramidRewardInfoDic();
    if (!slots) return;
    for (const auto& [slot, info] : *slots) {
        PyramidRewardCellCtrl* cell = CellOf(slot);
        if (!cell) continue;
        cell->SetReward(info.RewardInfo());
        cell->Received(Record().IsGet(slot));
        cell->ShowSelect(false);
    }
}

void UI_ActivityPyramidWnd::ClearRewardList() {
    PATCHABLE(UI_ActivityPyramidWnd::ClearRewardList);
    for (const Handle<PyramidRewardCellCtrl>& cell : mItemList) {
        if (cell) cell->Clear();
    }
}

// Brings the price, the count owned and the button in line with the record; call it after anything
// that changes one of them. With 35 owned and a price of 20 the label reads 35/20. After the tenth
// draw CurCost gives the first price again, but the cost area is hidden by then.
void UI_ActivityPyramidWnd::SetCost() {
    PATCHABLE(UI_ActivityPyramidWnd::SetCost);
    mCostArea->SetActive(PyramidView::CanDraw());
    if (const auto item = Config_t_item::Instance()->GetConfig(PyramidView::CostID()))
        mCostIcon->Show(item->f_IconName, UIDefined::Str_ItemIconFolderName);
    mCostLabel->SetText(Utility::Text::Format("[08EEF4]{0}[-]/{1}", PyramidView::CurLeftCostItem(),
                                              PyramidView::CurCost(Record().m_nDrawCount)));
    const EPyramidState state = PyramidView::CurState();
    // A finished pyramid keeps the draw text and is told apart by the black button.
    mLabelDraw->SetTextKey(state == EPyramidState::eReset ? "重置" : "抽奖");
    // The whole look follows the state: a new period after a finished one draws again in white.
    mExchangeBtn->GetComponent<Sprite>()->SetColor(state == EPyramidState::eFinished ? Color::kBlack : Color::kWhite);
}

void UI_ActivityPyramidWnd::SetKVImg() {
    PATCHABLE(UI_ActivityPyramidWnd::SetKVImg);
    const auto* info = Clients().CActivity().ActivityInfoDic();
    // Without a dictionary the iterator is just a placeholder; the next line tests info first, so
    // it is not compared.
    const auto found = info ? info->find(EActivityType::ePyramid) : decltype(info->end()){};
    if (!info || found == info->end()) return;
    const std::vector<std::string> pictures = found->second.Pics();
    // The activity may name no picture, one or two; a missing one leaves its image untouched.
    if (pictures.size() > 0) mKVImg->Show(pictures[0], UIDefined::Str_BGTxFolderName);
    if (pictures.size() > 1) mKV2Img->Show(pictures[1], UIDefined::Str_BGTxFolderName);
}

// One button serves all three states. Finished gives a tip, reset sends the reset, and draw goes
// on to the price: enough items send the draw, too few lead to the quick purchase.
void UI_ActivityPyramidWnd::OnClickDraw() {
    PATCHABLE(UI_ActivityPyramidWnd::OnClickDraw);
    // Clicks are ignored while the roll of the last draw is running.
    if (mIsDrawing) return;
    const int32_t cost = PyramidView::CurCost(Record().m_nDrawCount);
    const uint32_t owned = PyramidView::CurLeftCostItem();
    switch (PyramidView::CurState()) {
        case EPyramidState::eFinished:
            return UIMessageMgr::ShowMessageTips(Localize("奖励已经被抽光啦，敬请期待下次活动开启吧！"));
        case EPyramidState::eReset: return Clients().CActivity().SendActivityPyramidResetSend();
        case EPyramidState::eDraw: break;
    }
    // The sign is tested before the cast, as -1 would become 4294967295 and could hardly be paid.
    if (cost < 0 || owned >= static_cast<uint32_t>(cost))
        return Clients().CActivity().SendActivityPyramidDrawSend(cost);
    const uint32_t costId = PyramidView::CostID();
    // Keys the mall does not sell cannot be made up for here.
    if (!Clients().CMall().GetGoodsByID(costId)) return;
    // Asks for the missing amount alone: a price of 20 with 15 owned gives 5. It cannot wrap below
    // 0, because the branch above has taken the case of enough items. SetCost goes along as the
    // callback that refreshes the count.
    UI_QuickBuyWnd::CreateWnd(costId, static_cast<uint32_t>(cost) - owned, Bind(this, &UI_ActivityPyramidWnd::SetCost),
                              true);
}

// By now the record holds the win, so SetCost already shows the next draw's price while the roll
// runs. The former win loses its highlight before its position is overwritten.
void UI_ActivityPyramidWnd::DrawSuccess(const ActivityPyramid_DrawResEventArgs& event) {
    PATCHABLE(UI_ActivityPyramidWnd::DrawSuccess, event);
    if (PyramidRewardCellCtrl* last = CellOf(mCurReceivedPos)) last->ShowSelect(false);
    mCurReceivedPos = event.mPos;
    SetCost();
    // Set before the routine starts, since GetReward clears it and does so without waiting when
    // there is no roll. Set afterwards, it could stay on and block the button.
    mIsDrawing = true;
    m_roll.Stop();
    m_roll = StartRoutine(GetReward(event.mPos));
}

Routine UI_ActivityPyramidWnd::GetReward(uint32_t pos) {
    PATCHABLE_ROUTINE(UI_ActivityPyramidWnd::GetReward, pos);
    // A copy, because the record may change while the roll waits. The slot just won is already
    // gone from it, so the roll lights other slots and the win lights up last.
    const std::vector<uint32_t> left = Record().CurLeftReceivePos;
    // The first draw leaves nine slots, a roll of 1.8 seconds. The seventh leaves three, 0.6
    // seconds, and from the eighth on the win shows at once.
    if (left.size() >= kRollFrom) {
        for (const uint32_t slot : Shuffle(left, Random::Shared())) {
            if (PyramidRewardCellCtrl* cell = CellOf(slot)) cell->ShowSelect(true);
            co_await Seconds(kRollStep);
            // Looked up again after the wait instead of keeping the pointer across it.
            if (PyramidRewardCellCtrl* cell = CellOf(slot)) cell->ShowSelect(false);
        }
    }
    PyramidRewardCellCtrl* won = CellOf(pos);
    // Cleared before the check below, so that a missing cell cannot leave the button blocked.
    mIsDrawing = false;
    if (!won) co_return Log::Warning("UI_ActivityPyramidWnd GetReward, no cell for slot {}", pos);
    // The won mark is set only after the roll, though the record has known the slot since the
    // reply; set earlier, it would give the result away.
    won->Received(true);
    won->ShowSelect(true);
    UI_ItemRewardWnd::CreateWnd(std::vector<ItemInfo>{won->CurItemInfo()});
}

// The record is already empty when this event arrives, so the won marks vanish, the first price
// returns and the button changes from reset to draw.
void UI_ActivityPyramidWnd::ResetState() {
    PATCHABLE(UI_ActivityPyramidWnd::ResetState);
    ResetRewardList();
    SetCost();
}

// Passes on the recharge id; the cell selling that product recognises itself.
void UI_ActivityPyramidWnd::RefGiftList(const ActivityPyramidBuyGiftResEventArgs& event) {
    PATCHABLE(UI_ActivityPyramidWnd::RefGiftList, event);
    PyramidGiftPanelCtrl->RefList(event.RechargeID);
}

// Gift cells look their gifts up again by id, and the slots take their rewards and won marks
// afresh.
void UI_ActivityPyramidWnd::RefPyramid() {
    PATCHABLE(UI_ActivityPyramidWnd::RefPyramid);
    PyramidGiftPanelCtrl->RefAllCell();
    ResetRewardList();
}

// A payment may change how many cost items the player owns, so the count is read again.
void UI_ActivityPyramidWnd::PaySuccess() {
    PATCHABLE(UI_ActivityPyramidWnd::PaySuccess);
    SetCost();
}

}  // namespace Modules::UI
