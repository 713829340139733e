/*
 * Counts building materials into the club's yacht and shows the result before the server has
 * answered. A press starts a hold that OnUpdate counts up at shortening waits, and its end sends
 * the whole count in one request; a tap shorter than the first wait sends one item from the click
 * that follows. While counting, the cell previews the yacht on the panel, from the club record's
 * experience plus that of the items. The panel passes each reply to every cell: a success is taken
 * up by cells that have counted, and a refusal resets them all.
 */
#include "features/yacht/ui/UI_YachtBuildCtrl.h"

#include <algorithm>

#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_yacht_level.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "features/yacht/ClientYacht.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {

REFLECT(UI_CellYachtBuild);
REFLECT(UI_YachtBuildCtrl);

namespace {

struct ClubYacht {
    uint16_t level = 0;
    uint32_t exp = 0;
};

// Level 0 and experience 0 while there is no club record.
ClubYacht YachtOfClub() {
    const auto& club = Clients().CDanceClub().DanceClubInfo;
    return club ? ClubYacht{club->m_nYachtLv, club->m_nYachtExp} : ClubYacht{};
}

}  // namespace

// ---- A material

void UI_CellYachtBuild::InitUI(UI_YachtBuildCtrl& ctrl) {
    PATCHABLE(UI_CellYachtBuild::InitUI, ctrl);
    // The listeners are added once, however often the panel initialises its cells; the state
    // further down is reset each time.
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnBuild, Bind(this, &UI_CellYachtBuild::OnBuildClick));
        Listener::Of(*btnBuild).onPress.Add(Bind(this, &UI_CellYachtBuild::OnBuildPress));
    }
    _ctrl = ctrl;
    itemId = Config_t_consume::Instance()->GetConsumeItemID(consumeType);
    itemConfig = Config_t_item::Instance()->GetConfig(itemId);
    if (itemConfig) {
        labBuildValue->SetText(Utility::Text::FormatLocalized("建设值+{0}", itemConfig->f_Assignment));
        perItemAddExp = itemConfig->f_Assignment;
        txIcon->Show(itemConfig->f_IconName, UIDefined::Str_ItemIconFolderName);
    } else {
        Log::Error("The yacht's material {} has no item", EnumName(consumeType));
    }
    buildCount = 0;
    isSending = false;
    isRefreshCount = false;
    isBeginBuild = false;
    isOnClick = true;
    RefresnCount(false);
}

void UI_CellYachtBuild::RefresnCount(bool isRefresh) {
    PATCHABLE(UI_CellYachtBuild::RefresnCount, isRefresh);
    const uint32_t inBag = Clients().CItem().GetItemAllCount(itemId);
    // Counted items are taken off the bag's number, and the difference stops at 0 instead of
    // wrapping: 5 in the bag with 2 counted shows 3.
    itemTotalCount = inBag > buildCount ? inBag - buildCount : 0;
    const std::string name = itemConfig ? itemConfig->f_Name() : std::string();
    labCount->SetText(Utility::Text::FormatLocalized("{0}x{1}", name, itemTotalCount));
    if (!isRefresh || !_ctrl) return;
    // The level is looked up from the previewed experience, so the panel can pass into the next
    // level during a hold. With 100 in the club, 10 an item and 3 counted, it shows the yacht at
    // 130.
    const uint32_t exp = YachtOfClub().exp + perItemAddExp * buildCount;
    _ctrl->RefreshInfo(Config_t_yacht_level::Instance()->GetLevelByExp(exp), exp);
}

void UI_CellYachtBuild::BuildOneTime() {
    PATCHABLE(UI_CellYachtBuild::BuildOneTime);
    // Marks this cell as one that a successful reply concerns; BuildYachtRes passes over cells
    // without the mark.
    isRefreshCount = true;
    if (isSending || itemTotalCount == 0) return;
    ++buildCount;
    RefresnCount(true);
}

void UI_CellYachtBuild::SendBuild(uint8_t count) {
    PATCHABLE(UI_CellYachtBuild::SendBuild, count);
    // Kept apart from buildCount, which is back at 0 before BuildYachtRes words its tip.
    sentCount = count;
    Clients().CYacht().SendYachtBuild(itemId, count);
}

void UI_CellYachtBuild::OnBuildPress(Node& go, bool isPress) {
    PATCHABLE(UI_CellYachtBuild::OnBuildPress, go, isPress);
    if (isPress) {
        isBeginBuild = true;
        buildCount = 0;
        isOnClick = false;
        isSending = false;
        pressTime = 0;
        timeOfAdd = kFirstStep;
        return;
    }
    // A hold that ended itself has sent its items already: one build a hold, and the click that comes with the
    // release builds nothing either, even when the build's reply is in.
    if (isBeginBuild) return EndHold();
    isOnClick = false;
}

void UI_CellYachtBuild::EndHold() {
    PATCHABLE(UI_CellYachtBuild::EndHold);
    isBeginBuild = false;
    isOnClick = true;
    // A release before the first step has counted nothing and sends nothing here. isOnClick is
    // true again by then, so the click that follows builds the one item.
    if (buildCount == 0) return;
    isSending = true;
    SendBuild(buildCount);
}

void UI_CellYachtBuild::OnUpdate() {
    PATCHABLE(UI_CellYachtBuild::OnUpdate);
    if (!isBeginBuild) return;
    // Checked before the frame's step, so the hold ends with 251 counted, which still fits the
    // 8-bit count.
    if (buildCount > kMostPerHold) return EndHold();
    if (StepHold(pressTime, timeOfAdd, static_cast<float>(Time::Delta()))) BuildOneTime();
}

bool UI_CellYachtBuild::StepHold(float& pressTime, float& timeOfAdd, float seconds) {
    PATCHABLE_STATIC(UI_CellYachtBuild::StepHold, pressTime, timeOfAdd, seconds);
    pressTime += seconds;
    if (pressTime < timeOfAdd) return false;
    // The waits run 0.8, 0.4, 0.2, 0.1, 0.05, 0.025 and then 0.02 s. A frame counts at most one
    // item, and time beyond the wait is dropped.
    timeOfAdd = std::max(timeOfAdd / 2, kShortestStep);
    pressTime = 0;
    return true;
}

void UI_CellYachtBuild::OnBuildClick(Node& go) {
    PATCHABLE(UI_CellYachtBuild::OnBuildClick, go);
    if (itemTotalCount == 0) {
        const std::string name = itemConfig ? itemConfig->f_Name() : std::string();
        return UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("您的{0}数量不足!", name));
    }
    // After a hold that sent on its release, isOnClick is true but isSending is set as well, so
    // BuildOneTime counts nothing and the click sends no second request.
    if (!isOnClick || !_ctrl) return;
    buildCount = 0;
    BuildOneTime();
    if (buildCount > 0) SendBuild(buildCount);
}

void UI_CellYachtBuild::BuildYachtRes() {
    PATCHABLE(UI_CellYachtBuild::BuildYachtRes);
    if (!isRefreshCount) return;
    isRefreshCount = false;
    buildCount = 0;
    UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("建造值+{0}", perItemAddExp * sentCount));
    isOnClick = true;
    isSending = false;
    RefresnCount(true);
}

// Runs on every cell, not just the sender. The panel is left alone here, as YachtBuildFail redraws
// it once after all cells are reset.
void UI_CellYachtBuild::BuildYachtFail() {
    PATCHABLE(UI_CellYachtBuild::BuildYachtFail);
    isRefreshCount = false;
    isBeginBuild = false;
    buildCount = 0;
    isOnClick = true;
    isSending = false;
    RefresnCount(false);
}

// ---- The panel

void UI_YachtBuildCtrl::InitUI() {
    PATCHABLE(UI_YachtBuildCtrl::InitUI);
    YachtPanelBase::InitUI();
    if (yachtBuildArray.empty()) {
        for (UI_CellYachtBuild* cell : buildRoot->GetComponentsInTree<UI_CellYachtBuild>())
            yachtBuildArray.emplace_back(*cell);
    }
    for (const Handle<UI_CellYachtBuild>& cell : yachtBuildArray) cell->InitUI(*this);
    RefreshUI();
}

void UI_YachtBuildCtrl::ShowUI() {
    PATCHABLE(UI_YachtBuildCtrl::ShowUI);
    YachtPanelBase::ShowUI();
}

void UI_YachtBuildCtrl::RefreshUI() {
    PATCHABLE(UI_YachtBuildCtrl::RefreshUI);
    const ClubYacht yacht = YachtOfClub();
    RefreshInfo(yacht.level, yacht.exp);
}

void UI_YachtBuildCtrl::HideUI() {
    PATCHABLE(UI_YachtBuildCtrl::HideUI);
    YachtPanelBase::HideUI();
}

void UI_YachtBuildCtrl::CloseUI() {
    PATCHABLE(UI_YachtBuildCtrl::CloseUI);
    YachtPanelBase::CloseUI();
}

// Turns total experience into progress within the level: with 100 for this level and 300 for the
// next, 150 gives 50 of 200 and a bar of 0.25. A level without a row counts from 0, and two levels
// with equal thresholds give a full bar instead of a division by zero.
UI_YachtBuildCtrl::LevelView UI_YachtBuildCtrl::ViewOf(uint16_t yachtLevel, uint32_t yachtExp) {
    PATCHABLE_STATIC(UI_YachtBuildCtrl::ViewOf, yachtLevel, yachtExp);
    const auto& levels = *Config_t_yacht_level::Instance();
    const auto cur = levels.GetConfig(yachtLevel);
    const auto next = levels.GetConfig(static_cast<uint16_t>(yachtLevel + 1));
    if (next) {
        const uint32_t from = cur ? cur->f_YachtExp : 0;
        const uint32_t reached = yachtExp - from;
        const uint32_t needed = next->f_YachtExp - from;
        return {needed > 0 ? static_cast<float>(reached) / static_cast<float>(needed) : 1, std::pair{reached, needed}};
    }
    // At the top the bar is full, and the label counts from the level before.
    const auto prev = yachtLevel > 0 ? levels.GetConfig(static_cast<uint16_t>(yachtLevel - 1)) : nullptr;
    // Without both rows there are no numbers, and RefreshInfo leaves the label's text alone. With
    // 100 for the level before and 300 for the top one, 350 reads 250/200.
    if (!cur || !prev) return {1, std::nullopt};
    return {1, std::pair{yachtExp - prev->f_YachtExp, cur->f_YachtExp - prev->f_YachtExp}};
}

void UI_YachtBuildCtrl::RefreshInfo(uint16_t yachtLevel, uint32_t yachtExp) {
    PATCHABLE(UI_YachtBuildCtrl::RefreshInfo, yachtLevel, yachtExp);
    labYachtLevel->SetText(Utility::Text::FormatLocalized("游艇等级.[39FDFF]{0}[-]", yachtLevel));
    const LevelView view = ViewOf(yachtLevel, yachtExp);
    slider->SetValue(view.progress);
    if (view.numbers) {
        labYachtExp->SetText(
            Utility::Text::Format("[39FDFF]{0}[FFFFFF]/{1}", view.numbers->first, view.numbers->second));
    }
}

void UI_YachtBuildCtrl::YachtBuildRes() {
    PATCHABLE(UI_YachtBuildCtrl::YachtBuildRes);
    for (const Handle<UI_CellYachtBuild>& cell : yachtBuildArray) cell->BuildYachtRes();
}

void UI_YachtBuildCtrl::YachtBuildFail() {
    PATCHABLE(UI_YachtBuildCtrl::YachtBuildFail);
    for (const Handle<UI_CellYachtBuild>& cell : yachtBuildArray) cell->BuildYachtFail();
    RefreshUI();
}

}  // namespace Modules::UI
