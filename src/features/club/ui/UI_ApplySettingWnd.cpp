/*
 * Lets the club's leader read and change the entry level, with the server holding the real value.
 * Opening the window asks for the setting and keeps the window out of sight until the answer has
 * filled the controls. Confirming sends a changed level, and the window closes when the server's
 * answer comes. Level 0 stands for no limit throughout.
 */
#include "features/club/ui/UI_ApplySettingWnd.h"

#include <algorithm>

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr int kLowestLevel = 1, kHighestLevel = 999;

}  // namespace

WINDOW(UI_ApplySettingWnd, ui_apply_setting);

void UI_ApplySettingWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_ApplySettingWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_ApplySettingWnd>());
}

// The result is held only at the end it moves towards: "1" stepped down stays 1, and "999" stepped
// up stays 999. Text that is no number counts as 0, so a step either way gives 1.
int UI_ApplySettingWnd::StepLevel(const std::string& input, int step) {
    PATCHABLE_STATIC(UI_ApplySettingWnd::StepLevel, input, step);
    const int value = TryParse<int32_t>(input).value_or(0);
    if (step < 0) return std::max(value + step, kLowestLevel);
    return std::min(value + step, kHighestLevel);
}

void UI_ApplySettingWnd::InitWndOnAwake() {
    PATCHABLE(UI_ApplySettingWnd::InitWndOnAwake);
    WhenClicked(btnReduceLevel, Bind(this, &UI_ApplySettingWnd::OnReduceLevelClick));
    WhenClicked(btnAddLevel, Bind(this, &UI_ApplySettingWnd::OnAddLevelClick));
    WhenClicked(btnChangeApplySetting, Bind(this, &UI_ApplySettingWnd::OnChangeApplySettingClick));
}

void UI_ApplySettingWnd::Listen(Listening& on) {
    PATCHABLE(UI_ApplySettingWnd::Listen, on);
    // The handler's parameter type decides which event it gets.
    on.Event(Bind(this, &UI_ApplySettingWnd::OnGetApplySettingRes));
    on.Event(Bind(this, &UI_ApplySettingWnd::OnChangeApplySettingRes));
}

void UI_ApplySettingWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ApplySettingWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Only the leader sets the entry rules; anybody else would wait for an answer that never shows the window.
    if (!Clients().CDanceClub().IsLeader()) return Close();
    // OnGetApplySettingRes turns this back on; until then the controls still hold values from
    // before.
    set_ReadyShow(false);
    Clients().CDanceClub().SendGetApplySetting();
}

void UI_ApplySettingWnd::OnGetApplySettingRes(const Event::GetApplySettingResEventArgs& event) {
    PATCHABLE(UI_ApplySettingWnd::OnGetApplySettingRes, event);
    currSetting = event.ApplyLevel;
    const bool hasLimit = currSetting != 0;
    // Set silently, so that filling in the server's value does not count as a choice by the
    // player. For 0 the first toggle is on and the input offers 1; for 30 the second is on and the
    // input reads 30.
    toggleNoApply->SetValueSilently(!hasLimit);
    toggleApplyLevel->SetValueSilently(hasLimit);
    inputApplyLevel->SetText(hasLimit ? std::to_string(currSetting) : "1");
    set_ReadyShow(true);
}

void UI_ApplySettingWnd::OnReduceLevelClick() {
    PATCHABLE(UI_ApplySettingWnd::OnReduceLevelClick);
    inputApplyLevel->SetText(std::to_string(StepLevel(inputApplyLevel->Text(), -1)));
}

void UI_ApplySettingWnd::OnAddLevelClick() {
    PATCHABLE(UI_ApplySettingWnd::OnAddLevelClick);
    inputApplyLevel->SetText(std::to_string(StepLevel(inputApplyLevel->Text(), 1)));
}

void UI_ApplySettingWnd::OnChangeApplySettingClick() {
    PATCHABLE(UI_ApplySettingWnd::OnChangeApplySettingClick);
    // Stays 0, for no limit, when the first toggle is on; the input is then not read.
    uint16_t level = 0;
    if (!toggleNoApply->Value()) {
        // A level that cannot be read is sent as nothing at all: as 0 it would open the club to everybody.
        const std::optional<uint16_t> typed = TryParse<uint16_t>(inputApplyLevel->Text());
        if (!typed) return UIMessageMgr::ShowMessageTips(Localize("请输入正确的等级"));
        level = *typed;
    }
    // An unchanged level is not sent, yet the player sees the same tip and closing as after a real
    // change.
    if (level == currSetting) {
        UIMessageMgr::ShowMessageTips(Localize("设置成功"));
        return Close();
    }
    Clients().CDanceClub().SendChangeApplySetting(level);
}

void UI_ApplySettingWnd::OnChangeApplySettingRes(const Event::ChangeApplySettingResEventArgs& event) {
    PATCHABLE(UI_ApplySettingWnd::OnChangeApplySettingRes, event);
    currSetting = event.ApplyLevel;
    UIMessageMgr::ShowMessageTips(Localize("设置成功"));
    Close();
}

}  // namespace Modules::UI
