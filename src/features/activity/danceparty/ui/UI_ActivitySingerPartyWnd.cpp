// The dancers' party's main window: the pool around a circle, the draw controls and the roll after a draw, the day's
// drops and the items held, the next wish reward and the activity's time left.
#include "features/activity/danceparty/ui/UI_ActivitySingerPartyWnd.h"

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_danceparty.h"
#include "data/tables/Config_t_activity_danceparty_draw.h"
#include "data/tables/Config_t_activity_danceparty_wish.h"
#include "data/tables/Config_t_help.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/danceparty/DancePartyView.h"
#include "features/activity/danceparty/Shuffle.h"
#include "features/activity/danceparty/ui/UI_ActivityDancerPartyPopWnd.h"
#include "features/activity/ui/ActivityCountSelector.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;
using namespace Event;

// The window wires its main area once on waking, then fills it at each showing from DancePartyView
// and ClientActivity. Two routines do the work that spans frames: one builds the pool's cells, the
// other plays the roll after a draw. Both find cells by reward id through mDrawDic, so a cell that
// is gone is passed over. IsInAnimation holds back a new draw until the roll ends, and whatever
// stops the roll early must reset it. Server replies arrive as events, after which the parts read
// the shared activity state again.
REFLECT(RewardCell);
REFLECT(WorldDrawCtr);
REFLECT(DescriptionAreaCtr);
REFLECT(MainAreaCtrl);
WINDOW(UI_ActivitySingerPartyWnd, ui_activity_singer_party);

namespace {

constexpr std::string_view kEffectFolder = "Icon_UI/";
constexpr std::string_view kGoToEffect = "goto_anniu";
constexpr int kGoToDotDepth = 6;
constexpr Vec3 kGoToDotOffset{64, 23, 0};
/// How long each reward of the roll stays lit, in seconds.
constexpr double kRollStep = 0.2;
/// With this many stocked rewards or fewer, the drawn ones are lit without a roll.
constexpr size_t kShortRoll = 2;

void Tint(Node& button, bool enabled) {
    if (const auto sprite = button.GetComponent<Sprite>()) sprite->SetColor(enabled ? Color::kWhite : Color::kBlack);
}

// Callers keep ids and come here at each use, since a pointer into the draw map holds just until
// the map is built again. Null means that the pool has no such row now.
const DrawInfo* DrawOf(uint32_t id) {
    const auto& draws = DancePartyView::DrawInfoDic();
    const auto found = draws.find(id);
    return found == draws.end() ? nullptr : &found->second;
}

/// The open party's master row; null while it is closed.
const Item_t_activity* PartyRow() {
    const auto* infos = Clients().CActivity().ActivityInfoDic();
    if (!infos) return nullptr;
    const auto found = infos->find(EActivityType::eDancerParty);
    return found == infos->end() ? nullptr : found->second.config;
}

}  // namespace

// ---- A reward of the pool

void RewardCell::Init(const DrawInfo& info) {
    PATCHABLE(RewardCell::Init, info);
    m_drawId = info.Config->f_Id;
    GetNode().SetName("reward" + std::to_string(m_drawId));
    mRewardCell->GetNode().SetActive(true);
    mRewardCell->Show(info.Reward(), true, {}, EGoodItemIconType::None);
    // Every part of the look, since a cell of the pool may have shown another reward in another state.
    mReceiveTagCtr(info.StockCount() == 0);
    ShowSelectTag(false);
    SetStock(info.StockCount());
}

uint32_t RewardCell::DrawId() const {
    SCRIPT_CALLABLE(RewardCell::DrawId);
    return m_drawId;
}

void RewardCell::RefInfo() {
    PATCHABLE(RewardCell::RefInfo);
    // Goes through the whole of Init, so refreshing the stock also takes off the highlight.
    // RollItem relies on this and has to light the drawn cells again afterwards.
    if (const DrawInfo* info = DrawOf(m_drawId)) return Init(*info);
    Log::Warning("RewardCell RefInfo, the pool has no reward {}", m_drawId);
}

void RewardCell::ShowSelectTag(bool show) {
    PATCHABLE(RewardCell::ShowSelectTag, show);
    mSelectTag->SetActive(show);
}

void RewardCell::mReceiveTagCtr(bool show) {
    PATCHABLE(RewardCell::mReceiveTagCtr, show);
    mReceivedTag->SetActive(show);
}

void RewardCell::SetStock(uint32_t stock) {
    PATCHABLE(RewardCell::SetStock, stock);
    mStockLabel->SetText(Utility::Text::FormatLocalized("库存: {0}", stock));
}

// ---- The next wish reward

void WorldDrawCtr::Init() {
    PATCHABLE(WorldDrawCtr::Init);
    mEffect->Show(std::string(kGoToEffect), kEffectFolder, false, true);
    UI_RedPoint::Create(*mGoTo, kGoToDotDepth, kGoToDotOffset, SystemType::DancerParty, RedPointType::DancerParty_Wish);
    SetListener();
}

void WorldDrawCtr::SetListener() {
    PATCHABLE(WorldDrawCtr::SetListener);
    // Nothing to go to before the well's progress is known.
    Listener::Of(*mGoTo).onClick.Clear();
}

void WorldDrawCtr::MsgBack() {
    PATCHABLE(WorldDrawCtr::MsgBack);
    // The button gains its action here and not in Init, so the wish popup cannot be opened from it
    // until a progress or reward event has come in.
    WhenClicked(mGoTo, Bind(this, [] { UI_ActivityDancerPartyPopWnd::CreateUI(); }));
    SetNextReward();
}

void WorldDrawCtr::SetCurInfo() {
    PATCHABLE(WorldDrawCtr::SetCurInfo);
    SetNextReward();
}

void WorldDrawCtr::SetNextReward() {
    PATCHABLE(WorldDrawCtr::SetNextReward);
    const Client::ClientActivity& activity = Clients().CActivity();
    const WishInfo* target =
        DancePartyView::NextTarget(activity.WishProgress, activity.ActivityDancePartyData.m_nGotWishID);
    // With no target the cell and the bar keep what they last showed.
    if (!target) return;
    mCurReward->Show(target->WishReward(), true, {}, EGoodItemIconType::None);
    SetCurProgress(*target);
}

float WorldDrawCtr::ProgressToward(uint32_t progress, uint32_t requirement) {
    PATCHABLE_STATIC(WorldDrawCtr::ProgressToward, progress, requirement);
    // This test also covers a requirement of 0, since no progress is below 0, and so keeps the
    // division from having a zero divisor.
    if (progress >= requirement) return 1.f;
    return static_cast<float>(progress) / static_cast<float>(requirement);
}

void WorldDrawCtr::SetCurProgress(const WishInfo& target) {
    PATCHABLE(WorldDrawCtr::SetCurProgress, target);
    const float value = ProgressToward(Clients().CActivity().WishProgress, target.Config->f_WishProgress);
    mCurProgress->SetValue(value);
    // The cast drops the fraction, so 199 of 200 reads 99% and not 100% while the step is still
    // out of reach.
    mProgressDis->SetText(Utility::Text::Format("{0}%", static_cast<int32_t>(value * 100.f)));
}

// ---- The description

void DescriptionAreaCtr::Init() {
    PATCHABLE(DescriptionAreaCtr::Init);
    InitListener();
}

void DescriptionAreaCtr::InitListener() {
    PATCHABLE(DescriptionAreaCtr::InitListener);
    WhenClicked(mSeeReward, Bind(this, [] {
                    RewardPreviewParam param;
                    param.rewardList = DancePartyView::ShowRewards();
                    UI_RewardPreviewWnd::CreateWnd(param);
                }));
}

void DescriptionAreaCtr::SetInfo() {
    PATCHABLE(DescriptionAreaCtr::SetInfo);
    const auto* row = DancePartyView::CurConfig();
    // The drop limit reads 0 while no party is open, as the row is then null.
    mMissionDescription->SetText(Utility::Text::FormatLocalized(
        "今日舞蹈掉落数:{0}/{1}", Clients().CActivity().ActivityDancePartyData.m_nDanceCount,
        row ? row->f_DropCount : 0));
    const EDancePartyLevel level = DancePartyView::CurLevel();
    const std::string_view name = Engine::EnumName(level);
    // The sprite is chosen by the enumerator's name, so level_S shows the sprite level_S. For
    // level_None, or a value that has no name, the number itself is the sprite's name.
    mLevel->SetSpriteName(name.empty() || level == EDancePartyLevel::level_None
                              ? std::to_string(static_cast<int>(level))
                              : std::string(name));
    mCostDrawLabel->SetText(std::to_string(DancePartyView::ConsumeNum()));
    mTotalCostLabel->SetText(std::to_string(DancePartyView::WishNum()));
}

// ---- The pool and the draws

void MainAreaCtrl::Init() {
    PATCHABLE(MainAreaCtrl::Init);
    mWorldDrawCtr->Init();
    mDemoCell->GetNode().SetActive(false);
    // The pool has to exist before GoCreat runs, since the routine takes its cells from it. The
    // template stays hidden and serves for copying.
    mCellPool = MonoPool<RewardCell>(Handle<RewardCell>(mDemoCell), Handle<Node>(mCellRoot), {}, false);
    SetCountCtrl();
    mDescriptionAreaCtr->Init();
    WhenClicked(mDrawBtn, Bind(this, &MainAreaCtrl::OnClickDraw));
    WhenClicked(mBtnHelp, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::DancerParty); }));
    mSkipAnimationToggle->onChange.Add(Bind(this, &MainAreaCtrl::SetPlayDrawAnimation));
    IsInAnimation = false;
}

void MainAreaCtrl::GoCreat() {
    PATCHABLE(MainAreaCtrl::GoCreat);
    // Built again at each showing, so that a reopened window shows today's stock and no highlight of the last roll.
    mGoCreat.Stop();
    // The cells appear over several frames, so code that runs after this call may find mDrawDic
    // partly filled.
    mGoCreat = StartRoutine(CreatCells());
}

Routine MainAreaCtrl::CreatCells() {
    PATCHABLE_ROUTINE(MainAreaCtrl::CreatCells);
    Hide();
    std::vector<uint32_t> ids;
    // Copies the ids because the loop below waits between frames, and an iterator into the map
    // would not outlive a rebuild of it.
    for (const auto& [id, info] : DancePartyView::DrawInfoDic()) ids.push_back(id);
    for (const uint32_t id : ids) {
        // The party may have been set up again between two frames.
        const DrawInfo* info = DrawOf(id);
        if (!info) continue;
        RewardCell& cell = mCellPool.GetOne();
        cell.Init(*info);
        // Entered before the wait, so a refresh in that frame reaches the cell although it is
        // still hidden.
        mDrawDic.insert_or_assign(id, Handle<RewardCell>(cell));
        co_await EndOfFrame();
        cell.GetNode().SetActive(true);
        // The circle is laid out again after each cell turns active, so the ring stays arranged
        // while it grows.
        if (const auto circle = mCellRoot->GetComponent<UICircleTable>()) circle->Refresh();
    }
}

void MainAreaCtrl::InitAnimation() {
    PATCHABLE(MainAreaCtrl::InitAnimation);
    // A stopped roll never reaches its own last lines, which would clear the highlight and the
    // flag. Both are therefore reset by hand here; a flag left true would make OnClickDraw ignore
    // each click.
    mRollItemAnim.Stop();
    for (const auto& [id, cell] : mDrawDic) {
        if (cell) cell->ShowSelectTag(false);
    }
    IsInAnimation = false;
}

void MainAreaCtrl::SetCountCtrl() {
    PATCHABLE(MainAreaCtrl::SetCountCtrl);
    const uint32_t price = DancePartyView::ConsumeCount().m_nCount;
    mDrawCount = 1;
    mDrawBtnLabel->SetText(Utility::Text::FormatLocalized("{0}抽取", price));
    // Two limits with separate effects: the activity's own count tints the button and bounds the
    // selector, while the party data's count decides whether the draw area is shown at all.
    const uint32_t most = Clients().CActivity().MaxCanDraw();
    const bool stocked = Clients().CActivity().ActivityDancePartyData.MaxCanDraw() > 0;
    mDrawArea->SetActive(stocked);
    Tint(*mDrawBtn, most > 0);
    BuyData data;
    data.CostItem = DancePartyView::ConsumeCount();
    data.CurCanBuy = most;
    data.MaxCount = most;
    data.MinCount = 1;
    // Reports 1 before it returns, which labels the button with one draw's price. With nothing to draw the range
    // holds 1 alone, so that the field does not keep the count of the last draw.
    mCountInPutCtrl->Init(data, Bind(this, &MainAreaCtrl::OnCountChange));
}

void MainAreaCtrl::OnCountChange(uint32_t count) {
    PATCHABLE(MainAreaCtrl::OnCountChange, count);
    mDrawCount = count;
    mDrawBtnLabel->SetText(
        Utility::Text::FormatLocalized("{0}抽取", DancePartyView::SubmitCost(DancePartyView::ConsumeCount(), count)));
}

void MainAreaCtrl::OnClickDraw() {
    PATCHABLE(MainAreaCtrl::OnClickDraw);
    if (IsInAnimation) return;
    const uint32_t most = Clients().CActivity().MaxCanDraw();
    if (most == 0) return UIMessageMgr::ShowMessageTips(Engine::Localize("物品不足"));
    // The limit may have dropped since the count was picked, so the smaller number is sent: a
    // choice of 10 with 4 draws possible asks for 4.
    Clients().CActivity().SendActivityDancePartyLuckDraw(static_cast<uint8_t>(std::min(mDrawCount, most)));
}

void MainAreaCtrl::SetPlayDrawAnimation() {
    PATCHABLE(MainAreaCtrl::SetPlayDrawAnimation);
    // The choice takes effect at the next reply, when GetReward reads the flag. A roll already
    // running plays on.
    Clients().CActivity().SkipAnimation(mSkipAnimationToggle->Value());
}

RewardCell* MainAreaCtrl::CellOf(uint32_t drawId) const {
    PATCHABLE(MainAreaCtrl::CellOf, drawId);
    const auto found = mDrawDic.find(drawId);
    // Null is normal here: cells are made one a frame, so a reward may not have its cell yet, or
    // its handle may be empty.
    return found == mDrawDic.end() || !found->second ? nullptr : &*found->second;
}

void MainAreaCtrl::GetReward(const Network::DanceDrawMap& drawn) {
    PATCHABLE(MainAreaCtrl::GetReward, drawn);
    std::vector<ItemInfo> rewards;
    std::vector<uint32_t> drawnIds;
    // Turns the counts into one list entry per draw: reward 3 drawn twice and reward 7 once give
    // three rewards but just two ids. An id the pool lacks is logged and left out of both lists.
    for (const auto& [id, count] : drawn) {
        const DrawInfo* info = DrawOf(id);
        if (!info) {
            Log::Warning("MainAreaCtrl GetReward, the pool has no reward {}", id);
            continue;
        }
        for (uint8_t i = 0; i < count; ++i) rewards.push_back(info->Reward());
        drawnIds.push_back(id);
    }
    mRoolList.clear();
    // The roll runs over what has stock at this moment, not over what was drawn, so the undrawn
    // rewards light up too.
    for (const auto& [id, info] : DancePartyView::DrawInfoDic()) {
        if (info.StockCount() > 0) mRoolList.push_back(id);
    }
    IsInAnimation = true;
    // Without the animation the reward window and the new stock come at once, and the flag is back
    // to false before the call returns.
    if (Clients().CActivity().SkipDancerAnimation) {
        UI_ItemRewardWnd::CreateWnd(rewards);
        RefRewardCell();
        IsInAnimation = false;
        return;
    }
    mRollItemAnim.Stop();
    // The lists are moved into the routine, which needs its own copies because it outlives this
    // call.
    mRollItemAnim = StartRoutine(RollItem(std::move(rewards), std::move(drawnIds)));
}

Routine MainAreaCtrl::RollItem(std::vector<ItemInfo> rewards, std::vector<uint32_t> drawnIds) {
    PATCHABLE_ROUTINE(MainAreaCtrl::RollItem, rewards, drawnIds);
    // One or two stocked rewards, or none, light the drawn cells at once. In a longer roll
    // drawnIds plays no part: where the light stops says nothing of the result, which the reward
    // window shows.
    if (mRoolList.size() <= kShortRoll) {
        for (const uint32_t id : drawnIds) {
            if (RewardCell* cell = CellOf(id)) cell->ShowSelectTag(true);
        }
    } else {
        Shuffle(mRoolList, Engine::Random::Shared());
        // Walks a copy, as the member may be filled again during the waits below. With 5 rewards
        // the roll takes 5 times 0.2, about one second.
        const std::vector<uint32_t> order = mRoolList;
        for (const uint32_t id : order) {
            if (RewardCell* cell = CellOf(id)) cell->ShowSelectTag(true);
            co_await Seconds(kRollStep);
            // The cell is looked up again after the wait, because the pool may have been freed or
            // rebuilt meanwhile.
            if (RewardCell* cell = CellOf(id)) cell->ShowSelectTag(false);
        }
    }
    UI_ItemRewardWnd::CreateWnd(rewards);
    co_await Seconds(kRollStep);
    // The new stock is shown only now, so that the numbers do not give the result away during the
    // roll.
    RefRewardCell();
    // A short roll leaves the drawn rewards lit.
    if (mRoolList.size() <= kShortRoll) {
        for (const uint32_t id : drawnIds) {
            if (RewardCell* cell = CellOf(id)) cell->ShowSelectTag(true);
        }
    }
    IsInAnimation = false;
}

void MainAreaCtrl::RefRewardCell() {
    PATCHABLE(MainAreaCtrl::RefRewardCell);
    for (const auto& [id, cell] : mDrawDic) {
        if (cell) cell->RefInfo();
    }
}

void MainAreaCtrl::RefDescription() {
    PATCHABLE(MainAreaCtrl::RefDescription);
    mDescriptionAreaCtr->SetInfo();
}

void MainAreaCtrl::ProgressMsgBack() {
    PATCHABLE(MainAreaCtrl::ProgressMsgBack);
    mWorldDrawCtr->MsgBack();
}

void MainAreaCtrl::Hide() {
    PATCHABLE(MainAreaCtrl::Hide);
    // Both routines stop before the cells are freed. CreatCells holds a reference to its cell
    // across a wait and would otherwise go on using one already back in the pool.
    mGoCreat.Stop();
    mRollItemAnim.Stop();
    for (const Handle<RewardCell>& cell : mCellPool.ListData()) {
        if (cell) cell->GetNode().SetActive(false);
    }
    mCellPool.FreeAll();
    mDrawDic.clear();
    // Needed because a roll stopped above cannot clear the flag itself.
    IsInAnimation = false;
}

// ---- The window

void UI_ActivitySingerPartyWnd::CreatUI() {
    PATCHABLE_STATIC(UI_ActivitySingerPartyWnd::CreatUI);
    UIManager::ShowUISync(FlagOf<UI_ActivitySingerPartyWnd>());
}

void UI_ActivitySingerPartyWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivitySingerPartyWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(mBtnClose, Bind(this, &UI_ActivitySingerPartyWnd::Close));
    // Done once on waking, so the pool and the listeners of the main area outlast a hide and serve
    // the next showing.
    mMainArea->Init();
}

void UI_ActivitySingerPartyWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivitySingerPartyWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivitySingerPartyWnd::OnLuckDraw));
    // OnProgress takes no argument, so the event types are spelled out. One handler serves both
    // events because each changes the next wish target.
    on.Event<ActivityThrowCoinResEventArgs>(Bind(this, &UI_ActivitySingerPartyWnd::OnProgress));
    on.Event<ActivityGetWishRewardsResEventArgs>(Bind(this, &UI_ActivitySingerPartyWnd::OnProgress));
}

void UI_ActivitySingerPartyWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivitySingerPartyWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    Clients().CActivity().SendActivityGetProgress();
    // OnReadShow displays this value and OnCountDown lowers it, so it has to be set before either
    // runs.
    mLeftTime = Clients().CActivity().GetActivityLeftTime(EActivityType::eDancerParty);
}

void UI_ActivitySingerPartyWnd::OnReadShow() {
    PATCHABLE(UI_ActivitySingerPartyWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    if (const Item_t_activity* row = PartyRow()) {
        const auto pictures = Split(row->f_Pic, '|');
        // The picture field is a list split at the bars: in "a|b|c" the first entry is the
        // background and the second the image. A shorter list just leaves the later ones unset.
        if (pictures.size() > 0) mTextureCtrl->Show(std::string(pictures[0]), "UI_BG/");
        if (pictures.size() > 1) mImageCtrl->Show(std::string(pictures[1]), "Activity/");
    }
    mMainArea->GoCreat();
    mMainArea->SetCountCtrl();
    mMainArea->RefDescription();
    // The time left shows at once, not only from the first beat on.
    if (mLeftTime > 0) mLabelCountDown->SetText(CustomTime::GetTimeFormat(mLeftTime));
    mSimpleCountDown->CountDownEvent.Add(Bind(this, &UI_ActivitySingerPartyWnd::OnCountDown));
    mSimpleCountDown->Init();
    mMainArea->InitAnimation();
}

void UI_ActivitySingerPartyWnd::OnCountDown(int32_t seconds) {
    PATCHABLE(UI_ActivitySingerPartyWnd::OnCountDown, seconds);
    if (mLeftTime <= 0) return;
    // The window counts down its own copy of the time and does not ask the activity again: with 10
    // left, a beat of 1 shows 9. After the time has run out, later beats leave the label alone.
    mLeftTime -= seconds;
    mLabelCountDown->SetText(CustomTime::GetTimeFormat(mLeftTime));
}

void UI_ActivitySingerPartyWnd::OnLuckDraw(const DancePartyLuckDrawResEventArgs& event) {
    PATCHABLE(UI_ActivitySingerPartyWnd::OnLuckDraw, event);
    // GetReward returns while the roll is still playing, so the price, the draw limit and the drop
    // count below change at once, whereas the cells wait for the roll to end.
    mMainArea->GetReward(event.StockDic);
    mMainArea->SetCountCtrl();
    mMainArea->RefDescription();
}

void UI_ActivitySingerPartyWnd::OnProgress() {
    PATCHABLE(UI_ActivitySingerPartyWnd::OnProgress);
    mMainArea->ProgressMsgBack();
    mMainArea->RefDescription();
}

void UI_ActivitySingerPartyWnd::OnHideWnd() {
    PATCHABLE(UI_ActivitySingerPartyWnd::OnHideWnd);
    mMainArea->Hide();
    // Pairs with the Add in OnReadShow, which runs at each showing. Were the handler left in
    // place, a reopened window would take each beat off the time twice.
    mSimpleCountDown->CountDownEvent.Remove(Bind(this, &UI_ActivitySingerPartyWnd::OnCountDown));
    mTextureCtrl->Clear();
    mImageCtrl->Clear();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
