// The boss fight's window: the boss's blood bar with its steps placed along it at their thresholds, the attacks left
// today and the daily hours, the three spells, an attack's result, and the preview of the rewards.
#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/pool/MonoPool.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_boss.h"
#include "data/tables/Config_t_help.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/boss/BossMessages.h"
#include "features/activity/boss/BossView.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;
using namespace Event;

namespace {

constexpr std::string_view kIconEffects = "Icon_UI/";
// ShowEffects also builds the name of the node it looks for from this, as "Atk_HD(Clone)".
constexpr const char* kAttackEffect = "Atk_HD";
constexpr const char* kResultEffect = "JieSuan";
constexpr const char* kCanTakeEffect = "7ri_song";
/// A result stays this long, in seconds.
constexpr double kResultSeconds = 3;

// A spell's node inside the attack effect, the place it is moved to and the question asked before
// it is cast.
struct Spell {
    const char* node;
    Vec3 position;
    const char* question;
};
/// Fire, water and thunder, in the order of their attack types.
constexpr Spell kSpells[] = {
    {"S_fire", {268, -210, 0}, "是否使用火球术攻击？"},
    {"S_water", {400, -208, 0}, "是否使用水球术攻击？"},
    {"S_thunder", {527, -210, 0}, "是否使用雷电术攻击？"},
};
/// The result nodes by `FightResult`: lose, tie, win.
constexpr const char* kResultNodes[] = {"LOSS", "TIE", "WIN"};

const Modules::Network::ActivityBoss& Record() {
    return Clients().CActivity().ActivityBossData;
}

// Yields null without a map or for an unknown id. The pointer leads into the shared map, so
// callers look the step up each time instead of keeping it.
const ActivityBossInfo* StepOf(uint32_t id) {
    const auto* steps = BossView::ActivityBossDic();
    if (!steps) return nullptr;
    const auto found = steps->find(id);
    return found == steps->end() ? nullptr : &found->second;
}

}  // namespace

/// One step along the blood bar.
class FightSpriteStampCell final : public Component {
    REFLECTED(FightSpriteStampCell, Component)

public:
    // Serves both to fill a new cell and to redraw an old one.
    void Init(uint32_t stepId);
    void RefCell();

    Bound<GoodsItemCtrl> mItem;
    Bound<Node> mReceivedTag, mReceiveBtn;
    Bound<EffectCtrl> mEffectCtrl;
    Bound<Label> mTargetLabel;
    FIELDS(mItem, mReceivedTag, mReceiveBtn, mEffectCtrl, mTargetLabel)

private:
    void OnCreate() override;
    void OnClickReceive();

    uint32_t mRewardID = 0;
    // The effect has been loaded into this cell. Refreshes then only switch its node on or off.
    bool m_hasEffect = false;
};

/// The blood bar: its value is the boss's blood against its full blood, and its steps' cells follow the bar's thumb
/// while they are placed.
class FightSpriteBloodAreaCtr final : public Component {
    REFLECTED(FightSpriteBloodAreaCtr, Component)

public:
    void InitArea();
    // Places one cell a frame, so the bar is not ready until as many frames have passed as there
    // are steps.
    Routine CreatStamp();
    void RefBlood();
    void RefAllCells();
    void Hide();

    Bound<ProgressBar> mSlider;
    Bound<Node> mCellRoot, mRealRoot, mSlierTop;
    Bound<FightSpriteStampCell> mDemoStamp;
    Bound<Label> mCurValue;
    FIELDS(mSlider, mCellRoot, mRealRoot, mSlierTop, mDemoStamp, mCurValue)

private:
    MonoPool<FightSpriteStampCell> m_pool;
    // While set, the bar's value stands for a step's threshold and not for the blood, so RefBlood
    // leaves it alone.
    bool m_placing = false;
};

// The window holds no fight data of its own: clicks send messages through ClientActivity, which
// updates the record and then fires an event, and the handlers here redraw from the record and
// BossView.
class UI_ActivitySpriteFightWnd final : public UIPanelBase {
    REFLECTED(UI_ActivitySpriteFightWnd, UIPanelBase)

    Bound<FightSpriteBloodAreaCtr> mBloodArea;
    Bound<EffectCtrl> mAttackEffectRoot, mResultEffectRoot;
    Bound<Node> mBtnFire, mBtnWater, mBtnThunder, mBtnHelp, mBtnPreview;
    Bound<Label> mAttackCountLabel, mOpenTimeLabel;
    FIELDS(mBloodArea, mAttackEffectRoot, mResultEffectRoot, mBtnFire, mBtnWater, mBtnThunder, mBtnHelp, mBtnPreview,
           mAttackCountLabel, mOpenTimeLabel)

private:
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void Listen(Listening& on) override;
    void OnHideWnd() override;

    void RefAttackCount();
    void ShowEffects();
    void OnClickAttack(uint8_t attackType);
    void OnClickPreview();
    void OnAttackRes(const ActivityFightBossResEventAgrs& event);
    void OnGetRewardRes(const ActivityFightBossGetRewardRes& event);
    void OnBlood();
    void OnAllActivity();
    Routine ShowResult(uint32_t result);

    RoutineHandle m_stamps;
    RoutineHandle m_result;
    // Blocks a new attack while a result is on screen.
    bool m_isShowingResult = false;
    // Nodes inside the result effect, indexed by FightResult. They are found anew at each show and
    // dropped on hide, because the effect is cleared then.
    Handle<Node> m_resultNodes[std::size(kResultNodes)];
};

REFLECT(FightSpriteStampCell);
REFLECT(FightSpriteBloodAreaCtr);
WINDOW(UI_ActivitySpriteFightWnd, ui_activity_sprite_fight);

// ---- A step

void FightSpriteStampCell::OnCreate() {
    PATCHABLE(FightSpriteStampCell::OnCreate);
    WhenClicked(mReceiveBtn, Bind(this, &FightSpriteStampCell::OnClickReceive));
}

void FightSpriteStampCell::Init(uint32_t stepId) {
    PATCHABLE(FightSpriteStampCell::Init, stepId);
    mRewardID = stepId;
    GetNode().SetName("step" + std::to_string(stepId));
    const ActivityBossInfo* step = StepOf(stepId);
    // If a new list no longer has this step, the cell keeps its last look.
    if (!step) return;
    const CellState state = step->CurState();
    mItem->Show(step->Reward(), true, {}, EGoodItemIconType::Square);
    mReceivedTag->SetActive(state == CellState::eHasGot);
    if (!m_hasEffect) {
        mEffectCtrl->Show(kCanTakeEffect, kIconEffects);
        m_hasEffect = true;
    }
    // A step reached without an attack keeps its button, so that a click can tell the player to
    // join first.
    const bool canTake = state == CellState::eCanGet || state == CellState::eNotJoin;
    mEffectCtrl->GetNode().SetActive(canTake);
    mReceiveBtn->SetActive(canTake);
    // The cast drops the fraction: a threshold at one third of the blood reads 33%.
    mTargetLabel->SetText(Utility::Text::Format("{0}%", static_cast<int32_t>(step->Target() * 100)));
}

void FightSpriteStampCell::RefCell() {
    PATCHABLE(FightSpriteStampCell::RefCell);
    Init(mRewardID);
}

void FightSpriteStampCell::OnClickReceive() {
    PATCHABLE(FightSpriteStampCell::OnClickReceive);
    const ActivityBossInfo* step = StepOf(mRewardID);
    if (!step) return;
    // The state is judged again at the click, since it follows the record and not what the cell
    // last drew.
    switch (step->CurState()) {
        case CellState::eNotJoin:
            return UIMessageMgr::ShowMessageTips(Localize("没有达到领奖条件，请参加活动后领取奖励"));
        case CellState::eCanGet:
            // The message carries the id in eight bits, so step ids have to stay within 255.
            return Clients().CActivity().SendActivityBossGetReward(static_cast<uint8_t>(mRewardID));
        default: return;
    }
}

// ---- The blood bar

void FightSpriteBloodAreaCtr::InitArea() {
    PATCHABLE(FightSpriteBloodAreaCtr::InitArea);
    mSlider->SetValue(0);
    // Cells are made from the demo stamp under mCellRoot, the root they share until CreatStamp
    // moves each one out. The demo itself is hidden, which is why CreatStamp switches every cell
    // on.
    m_pool = MonoPool<FightSpriteStampCell>(Handle<FightSpriteStampCell>(mDemoStamp), Handle<Node>(mCellRoot));
    mDemoStamp->GetNode().SetActive(false);
    // Stays hidden while the thumb jumps from step to step. CreatStamp shows it at the end.
    mSlierTop->SetActive(false);
}

Routine FightSpriteBloodAreaCtr::CreatStamp() {
    PATCHABLE_ROUTINE(FightSpriteBloodAreaCtr::CreatStamp);
    m_placing = true;
    // Ids and thresholds are copied out first because the loop below waits between frames, and
    // InitFightSpriteConfig may replace the map in that time.
    std::vector<std::pair<uint32_t, float>> steps;
    if (const auto* all = BossView::ActivityBossDic()) {
        for (const auto& [id, step] : *all) steps.emplace_back(id, step.Target());
    }
    for (const auto& [id, target] : steps) {
        // The thumb moves as the value is set, and the cell is made under it.
        mSlider->SetValue(target);
        FightSpriteStampCell& cell = m_pool.GetOne();
        cell.Init(id);
        cell.GetNode().SetActive(true);
        co_await EndOfFrame();
        // Once out of the thumb's root, the cell stays at its threshold when the next SetValue
        // moves the thumb. With steps at 0.7 and 0.3, the first would otherwise be dragged along
        // to 0.3.
        cell.GetNode().SetParentKeepingPlace(Handle<Node>(mRealRoot));
    }
    // Has to be cleared before RefBlood, which would return at once while it is set.
    m_placing = false;
    RefBlood();
    mSlierTop->SetActive(true);
}

void FightSpriteBloodAreaCtr::RefBlood() {
    PATCHABLE(FightSpriteBloodAreaCtr::RefBlood);
    // While the steps are placed the bar points at them; their routine shows the blood once they are all in place.
    if (m_placing) return;
    const Item_t_activity_boss* first = BossView::FirstStep();
    // A missing first step or a full blood of 0 both end as an empty bar instead of a division by
    // zero.
    const float full = first && first->f_BossBlood != 0 ? static_cast<float>(first->f_BossBlood) : 0;
    mSlider->SetValue(full > 0 ? static_cast<float>(Record().m_nBossBlood) / full : 0);
    // The percentage is read back from the bar, so label and bar agree. Blood of 2500 out of 10000
    // sets 0.25 and reads 25%.
    mCurValue->SetText(Utility::Text::Format("{0}: {1}%", Localize("[31FAC7]当前剩余血量[-]"),
                                             static_cast<int32_t>(mSlider->Value() * 100)));
}

void FightSpriteBloodAreaCtr::RefAllCells() {
    PATCHABLE(FightSpriteBloodAreaCtr::RefAllCells);
    for (const Handle<FightSpriteStampCell>& cell : m_pool.ListData()) {
        // A handle can be empty if its node has gone, so each one is tested before use.
        if (cell) cell->RefCell();
    }
}

void FightSpriteBloodAreaCtr::Hide() {
    PATCHABLE(FightSpriteBloodAreaCtr::Hide);
    // A routine stopped halfway never reaches its own reset, and a flag left set would keep
    // RefBlood from drawing.
    m_placing = false;
    for (const Handle<FightSpriteStampCell>& cell : m_pool.ListData()) {
        // Placed cells hang under mRealRoot and a half-placed one still under mCellRoot, so they
        // are destroyed through the pool's list, which knows them wherever they are.
        if (cell) cell->GetNode().Destroy();
    }
    m_pool = {};
}

// ---- The window

void UI_ActivitySpriteFightWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivitySpriteFightWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    WhenClicked(mBtnHelp, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::FightSprite); }));
    WhenClicked(mBtnPreview, Bind(this, &UI_ActivitySpriteFightWnd::OnClickPreview));
    WhenClicked(mBtnFire, Bind(this, [this] { OnClickAttack(uint8_t(EBossAttackType::eFire)); }));
    WhenClicked(mBtnWater, Bind(this, [this] { OnClickAttack(uint8_t(EBossAttackType::eWater)); }));
    WhenClicked(mBtnThunder, Bind(this, [this] { OnClickAttack(uint8_t(EBossAttackType::eThunder)); }));
    RefAttackCount();
}

void UI_ActivitySpriteFightWnd::OnReadShow() {
    PATCHABLE(UI_ActivitySpriteFightWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // The pool has to exist before the routine takes cells from it.
    mBloodArea->InitArea();
    m_stamps.Stop();
    m_stamps = StartRoutine(mBloodArea->CreatStamp());
    ShowEffects();
    const auto* infos = Clients().CActivity().ActivityInfoDic();
    // Without a map an empty iterator stands in. It is never compared, because the test below
    // checks infos first.
    const auto found = infos ? infos->find(EActivityType::eFightSprite) : decltype(infos->end()){};
    if (infos && found != infos->end()) {
        const Item_t_activity& row = *found->second.config;
        mOpenTimeLabel->SetText(Utility::Text::FormatLocalized("每日{0}-{1}", row.f_DayBeginDate, row.f_DayEndDate));
    }
}

void UI_ActivitySpriteFightWnd::ShowEffects() {
    PATCHABLE(UI_ActivitySpriteFightWnd::ShowEffects);
    mAttackEffectRoot->Show(kAttackEffect, kIconEffects);
    mResultEffectRoot->Show(kResultEffect, kIconEffects);
    // The effect's node is looked up by name right after Show, with the "(Clone)" that the engine
    // adds to a copy's name.
    const Handle<Node> result = mResultEffectRoot->GetNode().Find(std::string(kResultEffect) + "(Clone)");
    if (!result) Log::Error("UI_ActivitySpriteFightWnd: no result effect {}(Clone)", kResultEffect);
    for (size_t i = 0; i < std::size(kResultNodes); ++i) {
        // Without the effect, or without a child of that name, the handle stays empty and
        // ShowResult skips it. The nodes found are hidden until a result comes.
        m_resultNodes[i] = result ? result->Find(kResultNodes[i]) : Handle<Node>();
        if (m_resultNodes[i]) m_resultNodes[i]->SetActive(false);
    }
    const Handle<Node> attack = mAttackEffectRoot->GetNode().Find(std::string(kAttackEffect) + "(Clone)");
    // Comes after the result nodes are set up, so a missing attack effect costs only the placing
    // of the spells.
    if (!attack) return Log::Error("UI_ActivitySpriteFightWnd: no attack effect {}(Clone)", kAttackEffect);
    for (const Spell& spell : kSpells) {
        if (const Handle<Node> node = attack->Find(spell.node)) node->SetLocalPosition(spell.position);
    }
}

void UI_ActivitySpriteFightWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivitySpriteFightWnd::Listen, on);
    on.Event(Bind(this, &UI_ActivitySpriteFightWnd::OnAttackRes));
    on.Event(Bind(this, &UI_ActivitySpriteFightWnd::OnGetRewardRes));
    on.Event<ActivityPushBossBloodEventAgrs>(Bind(this, &UI_ActivitySpriteFightWnd::OnBlood));
    on.Event<AllActivityDataPushEventArgs>(Bind(this, &UI_ActivitySpriteFightWnd::OnAllActivity));
}

void UI_ActivitySpriteFightWnd::OnHideWnd() {
    PATCHABLE(UI_ActivitySpriteFightWnd::OnHideWnd);
    mAttackEffectRoot->Clear();
    mResultEffectRoot->Clear();
    for (Handle<Node>& node : m_resultNodes) node = {};
    // The result routine is stopped before the flag is reset. Without the reset, a window hidden
    // during a result would ignore attack clicks when shown again.
    m_result.Stop();
    m_isShowingResult = false;
    UIPanelBase::OnHideWnd();
    // The placing routine has to end before Hide destroys the cells it works on.
    m_stamps.Stop();
    mBloodArea->Hide();
}

void UI_ActivitySpriteFightWnd::RefAttackCount() {
    PATCHABLE(UI_ActivitySpriteFightWnd::RefAttackCount);
    // With two attacks left of three a day it ends in "2/3". The first number comes from the
    // player's record, the second from step 1, or 0 without that step.
    mAttackCountLabel->SetText(Utility::Text::FormatLocalized("[31FAC7]剩余攻击次数：[-]{0}/{1}",
                                                              Record().m_nAttackCount, BossView::DailyAttackCount()));
}

void UI_ActivitySpriteFightWnd::OnClickAttack(uint8_t attackType) {
    PATCHABLE(UI_ActivitySpriteFightWnd::OnClickAttack, attackType);
    // The tests run from the cheapest to the most specific, and the first to fail decides the
    // message. A click during a result is dropped without one.
    if (m_isShowingResult) return;
    if (Record().m_nAttackCount == 0) return UIMessageMgr::ShowMessageTips(Localize("攻击次数不足"));
    const auto* infos = Clients().CActivity().ActivityInfoDic();
    const auto found = infos ? infos->find(EActivityType::eFightSprite) : decltype(infos->end()){};
    if (!infos || found == infos->end() || !found->second.IsInDayOpen())
        return UIMessageMgr::ShowMessageTips(Localize("未到开启时间"));
    // Guards the index into kSpells, whose order has to match EBossAttackType.
    if (attackType >= std::size(kSpells)) return;
    // Nothing is sent until the player confirms. The callback keeps only the attack type, and the
    // count drops when the server accepts the attack, not here.
    UIMessageMgr::ShowMessageBoxOKCancel(Localize(kSpells[attackType].question), Bind(this, [attackType] {
                                             Clients().CActivity().SendFightSprite(attackType);
                                         }));
}

void UI_ActivitySpriteFightWnd::OnClickPreview() {
    PATCHABLE(UI_ActivitySpriteFightWnd::OnClickPreview);
    const std::optional<std::vector<ItemInfo>> rewards = BossView::ShowRewardList();
    // Without step 1 or a preview in its row, no window opens.
    if (!rewards) return;
    RewardPreviewParam param;
    param.rewardList = *rewards;
    UI_RewardPreviewWnd::CreateWnd(param);
}

void UI_ActivitySpriteFightWnd::OnAttackRes(const ActivityFightBossResEventAgrs& event) {
    PATCHABLE(UI_ActivitySpriteFightWnd::OnAttackRes, event);
    m_result.Stop();
    m_result = StartRoutine(ShowResult(event.Result));
    // The record is already updated when the event comes. A first attack raises the total from 0
    // to 1, which turns reached steps from eNotJoin to eCanGet. The blood bar is left to the blood
    // push.
    mBloodArea->RefAllCells();
    RefAttackCount();
}

Routine UI_ActivitySpriteFightWnd::ShowResult(uint32_t result) {
    PATCHABLE_ROUTINE(UI_ActivitySpriteFightWnd::ShowResult, result);
    m_isShowingResult = true;
    // The result comes from the server as a number, so it is checked against the table: 2 picks
    // "WIN", while 3 shows nothing and frees the attack buttons at once.
    if (result < std::size(kResultNodes) && m_resultNodes[result]) {
        // A copy of the handle, because OnHideWnd empties the array. It is tested again after the
        // wait, as the node may have gone in those seconds.
        const Handle<Node> node = m_resultNodes[result];
        node->SetActive(true);
        co_await Seconds(kResultSeconds);
        if (node) node->SetActive(false);
    }
    m_isShowingResult = false;
}

void UI_ActivitySpriteFightWnd::OnGetRewardRes(const ActivityFightBossGetRewardRes& event) {
    PATCHABLE(UI_ActivitySpriteFightWnd::OnGetRewardRes, event);
    // An id unknown to the current map opens no reward window, but the cells are still redrawn.
    if (const ActivityBossInfo* step = StepOf(event.RewardID))
        UI_ItemRewardWnd::CreateWnd(std::vector<ItemInfo>{step->Reward()});
    mBloodArea->RefAllCells();
}

void UI_ActivitySpriteFightWnd::OnBlood() {
    PATCHABLE(UI_ActivitySpriteFightWnd::OnBlood);
    // Lower blood can bring it to or under a step's threshold, so the cells change along with the
    // bar.
    mBloodArea->RefAllCells();
    mBloodArea->RefBlood();
}

// A new list replaces the whole record, including attacks left and taken steps, so everything
// drawn from it is refreshed. The cells are redrawn, not made anew, and during placing RefBlood
// leaves the bar to the routine.
void UI_ActivitySpriteFightWnd::OnAllActivity() {
    PATCHABLE(UI_ActivitySpriteFightWnd::OnAllActivity);
    RefAttackCount();
    mBloodArea->RefAllCells();
    mBloodArea->RefBlood();
}

}  // namespace Modules::UI
