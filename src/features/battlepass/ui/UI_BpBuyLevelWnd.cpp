// The level shop: the player picks how many levels to buy, sees their price in gems and the rewards that they unlock,
// and buys them; the new level comes with the server's level push.
#include "features/battlepass/ui/UI_BpBuyLevelWnd.h"

#include <map>

#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/battlepass/ClientBattlePass.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

namespace {

Client::ClientBattlePass& BattlePass() {
    return Clients().CBattlePass();
}

}  // namespace

// ---- Rewards of the picked levels

REFLECT(BuyLevelRewardCtr);

void BuyLevelRewardCtr::Init() {
    PATCHABLE(BuyLevelRewardCtr::Init);
    // The template itself stays off; AddShowInfo copies it and has to switch each copy on.
    mCellDemo->GetNode().SetActive(false);
}

// Turns the previous pick into the new one by length alone: going from levels 6, 7, 8 to 6, 7
// hides 8, and going to 6, 7, 8, 9 adds 9. This holds only while both lists start at the same
// level, so Hide has to empty mTempList before the player's level may differ.
void BuyLevelRewardCtr::CreatReward(const std::vector<uint32_t>& levels) {
    PATCHABLE(BuyLevelRewardCtr::CreatReward, levels);
    // Both lists start at the level after the current one, so they share their beginning.
    for (size_t i = levels.size(); i < mTempList.size(); ++i) RemoveShowInfo(mTempList[i]);
    for (size_t i = mTempList.size(); i < levels.size(); ++i) AddShowInfo(levels[i]);
    // Stored last, because both loops above read the old length.
    mTempList = levels;
}

void BuyLevelRewardCtr::AddShowInfo(uint32_t level) {
    PATCHABLE(BuyLevelRewardCtr::AddShowInfo, level);
    // A level picked before in this showing has its cells already, so they are only switched on
    // again.
    if (const auto made = mShowObjDic.find(level); made != mShowObjDic.end()) {
        for (const Handle<GoodsItemCtrl>& cell : made->second) cell->GetNode().SetActive(true);
    } else if (const Client::BPLevelInfo* info = BattlePass().IdolRoadSeason().LevelInfo(level)) {
        std::vector<ItemInfo> items;
        // The pass held when the cells are made decides what they show, and the choice stands
        // until Hide drops them.
        if (BattlePass().CurBoxType() != EIdolBoxType::EIdolBoxType_None) {
            items = info->AllRrewards();
        } else if (const auto reward = info->Reward()) {
            items.push_back(*reward);
        }
        // The entry is made even when the level has no rewards, so the next pick of it finds an
        // empty list and does no lookup.
        std::vector<Handle<GoodsItemCtrl>>& cells = mShowObjDic[level];
        for (const ItemInfo& item : items) {
            GoodsItemCtrl& cell = Instantiate(*mCellDemo, mRewardCellRoot);
            cell.GetNode().SetName(Utility::Text::Format("{0}_{1}", level, cells.size()));
            cell.GetNode().SetActive(true);
            cell.Show(item, true, {}, EGoodItemIconType::None);
            cells.push_back(cell);
        }
    }
    mRewardCellRoot->GetComponent<Grid>()->Reposition();
}

void BuyLevelRewardCtr::RemoveShowInfo(uint32_t level) {
    PATCHABLE(BuyLevelRewardCtr::RemoveShowInfo, level);
    if (const auto made = mShowObjDic.find(level); made != mShowObjDic.end()) {
        // Switched off and kept, so dragging the slider back and forth creates nothing twice.
        for (const Handle<GoodsItemCtrl>& cell : made->second) cell->GetNode().SetActive(false);
    }
    mRewardCellRoot->GetComponent<Grid>()->Reposition();
}

void BuyLevelRewardCtr::Hide() {
    PATCHABLE(BuyLevelRewardCtr::Hide);
    for (const auto& [level, cells] : mShowObjDic) {
        for (const Handle<GoodsItemCtrl>& cell : cells) cell->GetNode().Destroy();
    }
    // Both are emptied together: if mTempList kept its levels, CreatReward would take them as
    // shown and add no cells for them.
    mShowObjDic.clear();
    mTempList.clear();
}

REFLECT(BpBuyExpCtr);

// ---- The picker

REFLECT(BpAdjustMentCtr);

void BpAdjustMentCtr::Init() {
    PATCHABLE(BpAdjustMentCtr::Init);
    mCurLevelSpace = 0;
    mTempLevel = 0;
    // No count is ever -1, so the first SetDescription after this gets through, even for a pick of
    // 0.
    mDicLevelTemp = -1;
    levelSlider->SetValue(0);
    SetListener();
    mDescription->SetText(Localize("拖动选择提升等级"));
    mBuyDescription->GetNode().SetActive(false);
}

void BpAdjustMentCtr::SetListener() {
    PATCHABLE(BpAdjustMentCtr::SetListener);
    // Init runs at every showing, and a second round of Add would make the slider call its
    // handlers twice.
    if (std::exchange(m_bound, true)) return;
    WhenClicked(btnMinus, Bind(this, [this] { Pick(mCurLevelSpace - 1); }));
    WhenClicked(btnPlus, Bind(this, [this] { Pick(mCurLevelSpace + 1); }));
    WhenClicked(btnBuy, Bind(this, &BpAdjustMentCtr::OnBuy));
    levelSlider->onChange.Add(Bind(this, &BpAdjustMentCtr::OnValueChange));
    // Dragging updates the text and price through the change event; the reward cells wait for the
    // release.
    levelSlider->onRelease.Add(Bind(this, &BpAdjustMentCtr::SetLevel));
}

void BpAdjustMentCtr::SetConstValue(int32_t max, int32_t min) {
    PATCHABLE(BpAdjustMentCtr::SetConstValue, max, min);
    MinValue = min;
    MaxValue = max;
    // A player at the top level has a range of 0; raising it to 1 keeps the division below finite.
    // For max 50 and min 12 the range is 38, one level is 1/38 of the slider, and it has 39 stops.
    const int32_t range = std::max(1, MaxValue - MinValue);
    mSpaceStep = 1.0f / float(range);
    // One stop for each count of levels, none and all included.
    levelSlider->steps = range + 1;
}

void BpAdjustMentCtr::SetOne() {
    PATCHABLE(BpAdjustMentCtr::SetOne);
    Pick(1);
}

// Sets an exact count, for the buttons and the opening pick. Counts outside the range are clamped,
// so minus at 0 and plus at the top change nothing, and SetOne picks 0 when no level is left to
// buy.
void BpAdjustMentCtr::Pick(int32_t levels) {
    PATCHABLE(BpAdjustMentCtr::Pick, levels);
    mCurLevelSpace = std::clamp(levels, 0, MaxValue - MinValue);
    // The slider follows the count; its change comes back to `OnValueChange` with the same count.
    levelSlider->SetValue(float(mCurLevelSpace) * mSpaceStep);
    SetDescription(mCurLevelSpace);
    // A button press has no slider release after it, so the rewards are brought up to date here.
    SetLevel();
}

void BpAdjustMentCtr::OnValueChange() {
    PATCHABLE(BpAdjustMentCtr::OnValueChange);
    // The step is 0 until SetConstValue has run, and dividing by it must not happen.
    if (mSpaceStep <= 0) return;
    // Rounded, not cut off: a value meant as 2 steps may come out as 1.9999 in floating point,
    // which a plain cast would turn into 1.
    mCurLevelSpace = std::clamp(int32_t(std::lround(levelSlider->Value() / mSpaceStep)), 0, MaxValue - MinValue);
    SetDescription(mCurLevelSpace);
}

void BpAdjustMentCtr::SetDescription(int32_t levels) {
    PATCHABLE(BpAdjustMentCtr::SetDescription, levels);
    // Pick and the slider's change both arrive here with the same count; the second one stops.
    if (levels == mDicLevelTemp) return;
    mDicLevelTemp = levels;
    RealTimeRef(levels);
}

void BpAdjustMentCtr::RealTimeRef(int32_t levels) {
    PATCHABLE(BpAdjustMentCtr::RealTimeRef, levels);
    mDescription->SetText(Utility::Text::Format(Localize("购买{0}级，提升至{1}级"), levels, MinValue + levels));
    mBuyDescription->GetNode().SetActive(levels != 0);
    mBuyDescription->SetText(Utility::Text::Format(Localize("提升至{0}级，即可解锁以下奖励"), MinValue + levels));
    ComputeExp(levels);
}

void BpAdjustMentCtr::ComputeExp(int32_t levels) {
    PATCHABLE(BpAdjustMentCtr::ComputeExp, levels);
    const Client::BpSeason& season = BattlePass().IdolRoadSeason();
    // From the start of the current level: what is already earned of it does not lower the price.
    const uint32_t exp = season.LevelExp(uint32_t(MinValue + levels)) - season.LevelExp(uint32_t(MinValue));
    SetPrice(levels == 0 ? 0 : exp);
    btnBuy->SetActive(levels != 0);
}

void BpAdjustMentCtr::SetPrice(uint32_t exp) {
    PATCHABLE(BpAdjustMentCtr::SetPrice, exp);
    const Client::BpConstInfo* config = BattlePass().IdolRoadSeason().BpConfig();
    // Multiplied in 64 bits, since two 32-bit factors can exceed 32 bits; the result is then
    // capped at the largest uint32_t and does not wrap to a small price.
    const uint64_t cost = uint64_t{exp} * (config ? config->ExpPrice : 0);
    mCost = uint32_t(std::min<uint64_t>(cost, UINT32_MAX));
    labPrice->SetText(std::to_string(mCost));
}

void BpAdjustMentCtr::SetLevel() {
    PATCHABLE(BpAdjustMentCtr::SetLevel);
    // mTempLevel is the count whose rewards are on display, so releasing the slider where it was
    // rebuilds nothing.
    if (mCurLevelSpace == mTempLevel) return;
    mTempLevel = mCurLevelSpace;
    GoCreat(mTempLevel);
}

void BpAdjustMentCtr::GoCreat(int32_t levels) {
    PATCHABLE(BpAdjustMentCtr::GoCreat, levels);
    std::vector<uint32_t> picked;
    // The current level is left out: from level 5, a pick of 3 gives 6, 7 and 8.
    for (int32_t i = 1; i <= levels; ++i) picked.push_back(uint32_t(MinValue + i));
    rewards->CreatReward(picked);
}

void BpAdjustMentCtr::OnBuy() {
    PATCHABLE(BpAdjustMentCtr::OnBuy);
    if (mCurLevelSpace <= 0) return;
    if (!BattlePass().CanBuyExp(mCost)) return UIMessageMgr::ShowMessageTips(Localize("购买道具不足"));
    // Sends the count of levels, not the level reached, and the window closes without waiting for
    // the answer.
    BattlePass().SendActivityIdolRoadBuyLevel(uint8_t(mCurLevelSpace));
    UIManager::HideUIWnd(UIFlag::ui_bp_buy_level);
}

void BpAdjustMentCtr::Hide() {
    PATCHABLE(BpAdjustMentCtr::Hide);
    levelSlider->SetValue(0);
    // Matches the reward list, which the window has just emptied; otherwise picking the same count
    // next time would leave it empty.
    mTempLevel = 0;
}

// ---- Window

WINDOW(UI_BpBuyLevelWnd, ui_bp_buy_level);

void UI_BpBuyLevelWnd::CreateUI() {
    PATCHABLE_STATIC(UI_BpBuyLevelWnd::CreateUI);
    UIManager::ShowUISync(FlagOf<UI_BpBuyLevelWnd>());
}

void UI_BpBuyLevelWnd::InitWndOnAwake() {
    PATCHABLE(UI_BpBuyLevelWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    rewards->Init();
}

void UI_BpBuyLevelWnd::OnReadShow() {
    PATCHABLE(UI_BpBuyLevelWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // The order matters: Init resets the pick, SetConstValue sets the range from the current
    // level, and SetOne needs that range to clamp and to place the slider.
    adjustment->Init();
    adjustment->SetConstValue(int32_t(BattlePass().IdolRoadSeason().MaxBpLevel()),
                              int32_t(BattlePass().ActivityIdolRoadData.Level));
    adjustment->SetOne();
}

void UI_BpBuyLevelWnd::OnHideWnd() {
    PATCHABLE(UI_BpBuyLevelWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    rewards->Hide();
    adjustment->Hide();
}

}  // namespace Modules::UI
