// The VIP privileges page and its level icons.

#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/vip/ClientVip.h"
#include "features/vip/VipInfo.h"
#include "features/vip/ui/VipPanels.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {

using namespace Common;

namespace {

// The change of alpha in one frame: a full fade takes about ten frames out and ten in, so its
// length in time depends on the frame rate.
constexpr float kFadeStep = 0.1f;

Client::ClientVip& Vip() {
    return Clients().CVip();
}

/// Active buttons are white; greyed ones are tinted black, which draws them in grey.
void Tint(Node& button, bool active) {
    if (const auto widget = button.GetComponent<Widget>()) widget->SetColor(active ? Color::kWhite : Color::kBlack);
}

void ShowTaken() {
    UIMessageMgr::ShowMessageBoxOnlyOK(Localize("已经领取过了"));
}

}  // namespace

REFLECT(VipIconCtr);

void VipIconCtr::SetVipLevelIcon(uint32_t vipLevel) {
    PATCHABLE(VipIconCtr::SetVipLevelIcon, vipLevel);
    const VipInfo level{Config_t_vip::Instance()->GetConfig(vipLevel)};
    // Icon numbers in the table start at one and the list at zero, so icon 3 shows entry 2. A
    // level without a row shows the first icon.
    const int shown = level.config ? int(level.VipLevelIcon()) - 1 : 0;
    for (size_t i = 0; i < IconList.size(); ++i) IconList[i]->SetActive(int(i) == shown);
}

// Two levels are at work on this page. The growth bar and the icon follow the player's own level,
// while the titles, rewards and buttons follow mCurIndex, the level being browsed. "Daily" in the
// names of the code is the reward that the page's title calls weekly.
REFLECT(VipPanelCtr);

EvipPanleTag VipPanelCtr::PanelTag() const {
    PATCHABLE(VipPanelCtr::PanelTag);
    return EvipPanleTag::eVip;
}

void VipPanelCtr::Init(Action<int> changeTag) {
    PATCHABLE(VipPanelCtr::Init, changeTag);
    VipPanelBase::Init(std::move(changeTag));
    // ChangePage sets this only at its end, so a change that never got there would leave both
    // arrows dead without this line.
    mChangeComplete = true;
    // There is no page for level 0, so a player at 0 starts on page 1 and a player at 5 on page 5.
    mCurIndex = std::max<uint32_t>(Vip().VipLevel, 1);
    // Init runs at every opening, but the buttons are bound once: exchange returns false the first
    // time and true from then on.
    if (std::exchange(m_bound, true)) return;
    WhenClicked(mChargeBtn, Bind(this, &VipPanelCtr::OnClickCharge));
    WhenClicked(SwitchLeftBtn, Bind(this, &VipPanelCtr::OnClickLeft));
    WhenClicked(SwitchRightBtn, Bind(this, &VipPanelCtr::OnClickRight));
}

void VipPanelCtr::Show() {
    PATCHABLE(VipPanelCtr::Show);
    RefreshVipInfo();
    VipPanelBase::Show();
}

void VipPanelCtr::Close() {
    PATCHABLE(VipPanelCtr::Close);
    VipPanelBase::Close();
}

void VipPanelCtr::OnClickCharge() {
    PATCHABLE(VipPanelCtr::OnClickCharge);
    ChangeTag(EvipPanleTag::eCharge);
}

void VipPanelCtr::OnClickLeft() {
    PATCHABLE(VipPanelCtr::OnClickLeft);
    // The limit is tested before the step, so the unsigned index never drops below 1. Clicks
    // during a fade are ignored.
    if (mCurIndex <= 1 || !mChangeComplete) return;
    --mCurIndex;
    StartRoutine(ChangePage());
}

void VipPanelCtr::OnClickRight() {
    PATCHABLE(VipPanelCtr::OnClickRight);
    // At the top level the arrow does nothing: with a highest level of 10, a click on page 10
    // changes no state and starts no fade.
    if (mCurIndex >= Config_t_vip::Instance()->MaxLevel() || !mChangeComplete) return;
    ++mCurIndex;
    StartRoutine(ChangePage());
}

void VipPanelCtr::RefreshVipInfo() {
    PATCHABLE(VipPanelCtr::RefreshVipInfo);
    ShowGrowth();
    ShowLevelPage(mCurIndex);
}

void VipPanelCtr::ShowGrowth() {
    PATCHABLE(VipPanelCtr::ShowGrowth);
    const Config_t_vip& table = *Config_t_vip::Instance();
    const uint8_t level = Vip().VipLevel;
    mVipLevelLab->SetText(std::to_string(level));
    // The top level has no next one to measure against, so the bar is set full and neither
    // progress nor remainder is asked of the table.
    if (table.IsVipMax(level)) {
        mVipExpDis->SetText(Localize("会员等级满了"));
        mExpSlider->SetValue(1);
    } else {
        mExpSlider->SetValue(table.CurPrograss(level, Vip().GrowthValue));
        mVipExpDis->SetText(Utility::Text::FormatLocalized("再充值 [ff559d]{0}[-] 钻石到下一个等级",
                                                           table.LimitExp(level, Vip().GrowthValue)));
    }
    VipIconCtr->SetVipLevelIcon(level);
}

void VipPanelCtr::ShowLevelPage(uint32_t level) {
    PATCHABLE(VipPanelCtr::ShowLevelPage, level);
    const VipInfo info{Config_t_vip::Instance()->GetConfig(level)};
    // Returns before anything is drawn, so the page keeps what it showed last.
    if (!info.config) return Log::Error("VipPanelCtr, there is no VIP level {}", level);
    if (mLevelRewardRoot) ShowRewards(info.LevelRewardList(), *mVipLevelRewardList, m_levelRewardCells);
    if (mDailyRewardRoot) ShowRewards(info.DailyRewardList(), *mVipDailyRewardList, m_weeklyRewardCells);
    SetLevelRewardButton(level);
    SetWeeklyRewardButton(level);
    PrivilegeDisLab->SetText(Config_t_vip::Instance()->VipPrivilegeDis(level));
    mVipDisInfoTitle->SetText(Utility::Text::FormatLocalized("VIP{0}  特权", level));
    mLevelRewardTitle->SetText(Utility::Text::FormatLocalized("VIP{0}  特权礼包", level));
    mDailyRewardTitle->SetText(Utility::Text::FormatLocalized("VIP{0}  每周奖励", level));
    // Comes after the new text, so that each level is read from its start and not from where the
    // last one was scrolled to.
    mPrivilegeDis->ResetPosition();
}

void VipPanelCtr::ShowRewards(const std::vector<ItemInfo>& items, Node& list,
                              std::vector<Handle<GoodsItemCtrl>>& cells) {
    PATCHABLE(VipPanelCtr::ShowRewards, items, list, cells);
    // Cells are reused and never destroyed. After five rewards, a level with two fills cells 0 and
    // 1 and hides 2 to 4; one with six then adds a single new cell.
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == cells.size()) cells.push_back(GoodsItemCtrl::Create(list));
        cells[i]->GetNode().SetActive(true);
        cells[i]->Show(items[i], true, {}, EGoodItemIconType::Square);
    }
    for (size_t i = items.size(); i < cells.size(); ++i) cells[i]->GetNode().SetActive(false);
    if (const auto grid = list.GetComponent<Grid>()) grid->RepositionLater();
}

void VipPanelCtr::SetLevelRewardButton(uint32_t level) {
    PATCHABLE(VipPanelCtr::SetLevelRewardButton, level);
    const GetRewardState state = Vip().LevelRewardListType(level);
    switch (state) {
        case GetRewardState::NoGet:
            ReciveBtnLab->SetText(Localize("领取"));
            // The level is captured by value, so a click claims the reward of the level the button
            // was drawn for.
            WhenClicked(ReciveBtn, Bind(this, [level] { Vip().SendGetVipLevelReward(level); }));
            break;
        case GetRewardState::NoEnoughLevel:
            ReciveBtnLab->SetText(Localize("去充值"));
            WhenClicked(ReciveBtn, Bind(this, &VipPanelCtr::OnClickCharge));
            break;
        case GetRewardState::HasGot:
            ReciveBtnLab->SetText(Localize("已领取"));
            WhenClicked(ReciveBtn, Bind(this, [] { ShowTaken(); }));
            break;
    }
    // Only a taken reward is grey. A level not yet reached stays white because its button leads to
    // the charge page.
    Tint(*ReciveBtn, state != GetRewardState::HasGot);
}

void VipPanelCtr::SetWeeklyRewardButton(uint32_t level) {
    PATCHABLE(VipPanelCtr::SetWeeklyRewardButton, level);
    const GetRewardState state = Vip().GetDailyRewardState(level);
    switch (state) {
        case GetRewardState::NoGet:
            ReciveDailyRewardBtnLab->SetText(Localize("领取"));
            // Unlike the level reward, this request names no level.
            WhenClicked(ReciveDailyRewardBtn, Bind(this, [] { Vip().SendGetDailyVipReward(); }));
            break;
        case GetRewardState::NoEnoughLevel:
            ReciveDailyRewardBtnLab->SetText(Localize("领取"));
            WhenClicked(ReciveDailyRewardBtn, Bind(this, [this, level] {
                            // The player's level is read at the click. At VIP 5, page 3 gives only
                            // the notice that the level does not match, while page 7 offers a
                            // recharge.
                            if (level < Vip().VipLevel)
                                return UIMessageMgr::ShowMessageTips(Localize("Vip等级不符，无法领取"));
                            UIMessageMgr::ShowSystemMessageBoxOKCancel(Localize("Vip等级不够，是否充值提升vip经验？"),
                                                                       Bind(this, &VipPanelCtr::OnClickCharge));
                        }));
            break;
        case GetRewardState::HasGot:
            ReciveDailyRewardBtnLab->SetText(Localize("已领取"));
            WhenClicked(ReciveDailyRewardBtn, Bind(this, [] { ShowTaken(); }));
            break;
    }
    // White only when the reward can be taken. The grey button still answers a click, with one of
    // the messages above.
    Tint(*ReciveDailyRewardBtn, state == GetRewardState::NoGet);
}

void VipPanelCtr::GetReward(Config_t_vip::RewardType type, uint32_t level) {
    PATCHABLE(VipPanelCtr::GetReward, type, level);
    // Just the one button is redrawn, so the reward lists and the scroll position stay as they
    // are.
    if (type == Config_t_vip::RewardType::eDaily) SetWeeklyRewardButton(level);
    if (type == Config_t_vip::RewardType::eLevel) SetLevelRewardButton(level);
}

Routine VipPanelCtr::ChangePage() {
    PATCHABLE_ROUTINE(VipPanelCtr::ChangePage);
    // Locks both arrows until the last line, so they cannot move mCurIndex or start a second fade
    // on the same area.
    mChangeComplete = false;
    while (VipDisArea->Alpha() > 0) {
        VipDisArea->SetAlpha(VipDisArea->Alpha() - kFadeStep);
        co_await EndOfFrame();
    }
    // The contents are swapped while the area is fully transparent, so the player never sees one
    // level turn into another.
    ShowLevelPage(mCurIndex);
    while (VipDisArea->Alpha() < 1) {
        VipDisArea->SetAlpha(VipDisArea->Alpha() + kFadeStep);
        co_await EndOfFrame();
    }
    mChangeComplete = true;
}

}  // namespace Modules::UI
