// The dancers' party's wish popup: the stamps of the wish steps along the well's bar, placed one a frame where the
// bar's thumb stands at each step's requirement; the coins held; one button that throws every affordable coin.
#include "features/activity/danceparty/ui/UI_ActivityDancerPartyPopWnd.h"

#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_danceparty_wish.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/danceparty/DancePartyMessages.h"
#include "features/activity/danceparty/DancePartyView.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Common;
using namespace Event;

// Showing the popup sets up the bar and then starts a routine that copies a template stamp for
// each step of the ladder. A stamp keeps just its step's id and reads the step from DancePartyView
// and the player's progress from ClientActivity at each redraw. Clicks send requests and change
// nothing on screen; the throw and reward events then redraw the stamps from the shared activity
// state. PopWnd::Init has to run before GoCreat, because it makes the pool that the routine takes
// stamps from. Hiding stops the routine before the stamps go.
REFLECT(SingerPartyProgressStamp);
REFLECT(PopWnd);
WINDOW(UI_ActivityDancerPartyPopWnd, ui_activity_dancer_party_pop);

namespace {

constexpr std::string_view kEffectFolder = "Icon_UI/";
constexpr std::string_view kReachedEffect = "7ri_song";
/// The popup's picture is the third of the party's pictures.
constexpr size_t kPicture = 2;

// Looks the step up by id at each use, because a pointer into the ladder would dangle once the
// ladder is built again. Null covers both a ladder not yet built and an id it lacks, so callers
// test the result.
const WishInfo* StepOf(uint32_t id) {
    const auto* ladder = DancePartyView::WishInfoDic();
    if (!ladder) return nullptr;
    const auto found = ladder->find(id);
    return found == ladder->end() ? nullptr : &found->second;
}

// An empty ladder yields 0, which BarValue handles apart so as not to divide by it.
uint32_t FinalRequirement() {
    const WishInfo* last = DancePartyView::LastWishInfo();
    return last ? last->Config->f_WishProgress : 0;
}

}  // namespace

// ---- A stamp

void SingerPartyProgressStamp::Init(const WishInfo& step) {
    PATCHABLE(SingerPartyProgressStamp::Init, step);
    mInfo = step.Config->f_Id;
    GetNode().SetName("stamp" + std::to_string(mInfo));
    const ItemInfo reward = step.WishReward();
    mCellItem->GetNode().SetActive(true);
    mCellItem->Show(reward, true, {}, EGoodItemIconType::None);
    mTargetProgressValue->SetText(std::to_string(step.Config->f_WishProgress));
    const Client::ClientActivity& activity = Clients().CActivity();
    // Two comparisons give three looks: not reached, reached but not taken, and taken. With a
    // progress of 50, a step needing 50 already counts as reached.
    const bool reached = activity.WishProgress >= step.Config->f_WishProgress;
    mLightPoint->SetActive(reached);
    mDarkPoint->SetActive(!reached);
    if (!reached) {
        mCellItem->SetAct({});
        mEffectCtr->Clear();
        mReceivedTag->SetActive(false);
        return;
    }
    // The taken id works as a high-water mark, so ids must rise along the ladder. With 2 as the
    // taken id and steps 1 to 4 reached, steps 3 and 4 offer their reward while 1 and 2 show the
    // received tag.
    if (activity.ActivityDancePartyData.m_nGotWishID < step.Config->f_Id) {
        mReceivedTag->SetActive(false);
        mEffectCtr->Show(std::string(kReachedEffect), kEffectFolder, false, true);
        // Shows the cell a second time, now with a click action. The request names no step, so it
        // does not matter which of the stamps on offer is clicked.
        mCellItem->Show(reward, true,
                        Bind(this,
                             [] {
                                 Log::Info("领奖");
                                 Clients().CActivity().SendActivityGetWishReward();
                             }),
                        EGoodItemIconType::Square);
        return;
    }
    mReceivedTag->SetActive(true);
    mEffectCtr->Clear();
    mCellItem->Show(reward, true, {}, EGoodItemIconType::Square);
}

void SingerPartyProgressStamp::RefCellInfo() {
    PATCHABLE(SingerPartyProgressStamp::RefCellInfo);
    // Running the whole of Init again lets a stamp move between any two looks, since each branch
    // there sets the tag and the effect anew.
    if (const WishInfo* step = StepOf(mInfo)) return Init(*step);
    Log::Warning("SingerPartyProgressStamp RefCellInfo, the well has no step {}", mInfo);
}

void SingerPartyProgressStamp::Clear() {
    PATCHABLE(SingerPartyProgressStamp::Clear);
    mCellItem->Hide();
    mEffectCtr->Clear();
}

// ---- The bar and its stamps

float PopWnd::BarValue(uint32_t progress, uint32_t final) {
    // The result is a share of the final requirement: a step at 30 on a ladder ending at 120 lies
    // at 0.25. It is not capped here, so a progress above the final requirement gives more than 1.
    PATCHABLE_STATIC(PopWnd::BarValue, progress, final);
    if (final == 0) return progress > 0 ? 1.f : 0.f;
    return static_cast<float>(progress) / static_cast<float>(final);
}

void PopWnd::Init() {
    PATCHABLE(PopWnd::Init);
    InitProgressArea();
    InitCountArea();
    InitListener();
}

void PopWnd::InitProgressArea() {
    PATCHABLE(PopWnd::InitProgressArea);
    // On a later showing this ends the old routine and destroys the old stamps while their pool is
    // still held; the assignment below then replaces that pool.
    Hide();
    mDemoStamp->GetNode().SetActive(false);
    mStampCell = MonoPool<SingerPartyProgressStamp>(Handle<SingerPartyProgressStamp>(mDemoStamp),
                                                    Handle<Node>(mSliderProgress->GetNode()), {}, false);
    mSliderProgress->SetValue(0);
}

void PopWnd::InitCountArea() {
    PATCHABLE(PopWnd::InitCountArea);
    // The tint alone marks an unaffordable wish. The button still takes clicks, and OnClickWish
    // answers them with a tip.
    if (const auto sprite = mWishBtn->GetComponent<Sprite>())
        sprite->SetColor(DancePartyView::CurCanWishNum() > 0 ? Color::kWhite : Color::kBlack);
    mWishCount->SetText(Engine::Localize("一键许愿"));
}

void PopWnd::InitListener() {
    PATCHABLE(PopWnd::InitListener);
    WhenClicked(mWishBtn, Bind(this, &PopWnd::OnClickWish));
}

void PopWnd::OnClickWish() {
    PATCHABLE(PopWnd::OnClickWish);
    // Counted afresh at the click, so the request follows what the player can afford now and not
    // what the last tint showed.
    const uint32_t throws = DancePartyView::CurCanWishNum();
    if (throws == 0) return UIMessageMgr::ShowMessageTips(Engine::Localize("道具不足"));
    Clients().CActivity().SendActivityThrowCoin(throws);
}

void PopWnd::GoCreat() {
    PATCHABLE(PopWnd::GoCreat);
    // Stops a run still in progress, as two runs at once would both add stamps and move the same
    // thumb.
    SetProgressStampList.Stop();
    SetProgressStampList = StartRoutine(CreatStamps());
}

Routine PopWnd::CreatStamps() {
    PATCHABLE_ROUTINE(PopWnd::CreatStamps);
    // The loop below uses the thumb as a ruler, which makes the bar jump from step to step. The
    // sprite stays transparent until the real progress is back.
    mTopSliderSprite->SetColor(Color(0, 0, 0, 0));
    const uint32_t final = FinalRequirement();
    std::vector<uint32_t> ids;
    // Copies the ids first, because the loop waits between frames and the ladder may be replaced
    // meanwhile. An iterator held across the wait would then be invalid, whereas an id is just
    // looked up again.
    if (const auto* ladder = DancePartyView::WishInfoDic()) {
        for (const auto& [id, step] : *ladder) ids.push_back(id);
    }
    for (const uint32_t id : ids) {
        const WishInfo* step = StepOf(id);
        if (!step) continue;
        SingerPartyProgressStamp& stamp = mStampCell.GetOne();
        // The thumb moves as the value is set, so it marks where the step lies along the bar.
        mSliderProgress->SetValue(BarValue(step->Config->f_WishProgress, final));
        // Read straight after the value is set, with no wait between, so a reply that moves the
        // bar between frames cannot misplace a stamp.
        if (mSliderProgress->thumb) stamp.GetNode().SetLocalPosition(mSliderProgress->thumb->GetNode().LocalPosition());
        stamp.Init(*step);
        stamp.GetNode().SetActive(true);
        mWishProgressRewardsList.emplace_back(stamp);
        co_await EndOfFrame();
    }
    // Puts the bar back to the player's progress, since the loop left it at the last step's place.
    SetProgressValue();
    mTopSliderSprite->SetColor(Color::kWhite);
}

void PopWnd::RefCellList() {
    PATCHABLE(PopWnd::RefCellList);
    // A reply may come while stamps are still being placed. Those missing from the list need no
    // redraw, as their Init will read the new state.
    for (const Handle<SingerPartyProgressStamp>& stamp : mWishProgressRewardsList) {
        if (stamp) stamp->RefCellInfo();
    }
    InitCountArea();
}

void PopWnd::SetProgressValue() {
    PATCHABLE(PopWnd::SetProgressValue);
    mSliderProgress->SetValue(BarValue(Clients().CActivity().WishProgress, FinalRequirement()));
}

void PopWnd::Hide() {
    PATCHABLE(PopWnd::Hide);
    // Stopped first, so that no further stamp is added while the list is emptied and the pool
    // freed.
    SetProgressStampList.Stop();
    for (const Handle<SingerPartyProgressStamp>& stamp : mWishProgressRewardsList) {
        if (stamp) stamp->Clear();
    }
    mWishProgressRewardsList.clear();
    mStampCell.FreeAll(true);
}

// ---- The popup

void UI_ActivityDancerPartyPopWnd::CreateUI() {
    PATCHABLE_STATIC(UI_ActivityDancerPartyPopWnd::CreateUI);
    UIManager::ShowUISync(FlagOf<UI_ActivityDancerPartyPopWnd>());
}

void UI_ActivityDancerPartyPopWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityDancerPartyPopWnd::Listen, on);
    on.Event<ActivityThrowCoinResEventArgs>(Bind(this, &UI_ActivityDancerPartyPopWnd::ThrowCoinRes));
    on.Event(Bind(this, &UI_ActivityDancerPartyPopWnd::ShowReward));
}

void UI_ActivityDancerPartyPopWnd::OnReadShow() {
    PATCHABLE(UI_ActivityDancerPartyPopWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    SetCurCount();
    WhenClicked(mCloseBtn, Bind(this, &UI_ActivityDancerPartyPopWnd::Close));
    Init();
    mPopWnd->GoCreat();
}

void UI_ActivityDancerPartyPopWnd::SetCurCount() {
    PATCHABLE(UI_ActivityDancerPartyPopWnd::SetCurCount);
    mCurLabelHave->SetText(std::to_string(DancePartyView::WishNum()));
}

void UI_ActivityDancerPartyPopWnd::Init() {
    PATCHABLE(UI_ActivityDancerPartyPopWnd::Init);
    // Comes before the early return, so the bar and the button are set up even when the activity
    // is not listed.
    mPopWnd->Init();
    const auto* infos = Clients().CActivity().ActivityInfoDic();
    if (!infos || !infos->contains(EActivityType::eDancerParty)) return;
    const auto pictures = Split(infos->at(EActivityType::eDancerParty).config->f_Pic, '|');
    if (pictures.size() > kPicture) mTextureCtrl->Show(std::string(pictures[kPicture]), "Activity/");
}

void UI_ActivityDancerPartyPopWnd::ThrowCoinRes() {
    // The reply's contents are not passed in: the stamps, the bar and the coin count all read the
    // activity state, which has to be up to date before the event is raised.
    PATCHABLE(UI_ActivityDancerPartyPopWnd::ThrowCoinRes);
    mPopWnd->RefCellList();
    mPopWnd->SetProgressValue();
    SetCurCount();
}

void UI_ActivityDancerPartyPopWnd::ShowReward(const ActivityGetWishRewardsResEventArgs& event) {
    PATCHABLE(UI_ActivityDancerPartyPopWnd::ShowReward, event);
    UI_ItemRewardWnd::CreateWnd(event.Rewards);
    mPopWnd->RefCellList();
}

void UI_ActivityDancerPartyPopWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityDancerPartyPopWnd::OnHideWnd);
    mPopWnd->Hide();
    mTextureCtrl->Clear();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
