/// Who may apply to the player's club: anybody, or players from a level on.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Engine {
class TextInput;
class Toggle;
}  // namespace Engine

namespace Modules::Event {
struct ChangeApplySettingResEventArgs;
struct GetApplySettingResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_ApplySettingWnd final : public UIPanelBase {
    REFLECTED(UI_ApplySettingWnd, UIPanelBase)

    static void CreateWnd();

    /// The level that the input gives after a press of a step button: from 1 to 999, 1 for what is not a number.
    static int StepLevel(const std::string& input, int step);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnShowWnd(const UIWndData& data) override;
    void OnGetApplySettingRes(const Event::GetApplySettingResEventArgs& event);
    void OnReduceLevelClick();
    void OnAddLevelClick();
    void OnChangeApplySettingClick();
    void OnChangeApplySettingRes(const Event::ChangeApplySettingResEventArgs& event);

    /// What the server last said; 0 for no limit.
    uint16_t currSetting = 0;

    Bound<Node> btnClose, btnReduceLevel, btnAddLevel, btnChangeApplySetting;
    Bound<Toggle> toggleNoApply, toggleApplyLevel;
    Bound<TextInput> inputApplyLevel;
    FIELDS(currSetting, btnClose, btnReduceLevel, btnAddLevel, btnChangeApplySetting, toggleNoApply, toggleApplyLevel,
           inputApplyLevel)
};

}  // namespace Modules::UI
