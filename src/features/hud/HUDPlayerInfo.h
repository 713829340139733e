/// The local player's plate on the main screen, with the buttons of their VIP standing and their level road.
#pragma once

#include "engine/scene/Component.h"
#include "ui/reddot/LittleRedPoint.h"

namespace Engine {
class Label;
}

namespace Common {
class UI_LabelCountDown;
}

namespace Modules::Event {
struct ChangeRoleNameResEventArgs;
}

namespace Modules::UI {

class UI_AvatarIcon;

class HUDPlayerInfo final : public Component, public ILittleRedPointable {
    REFLECTED(HUDPlayerInfo, Component)

    void Init();
    std::vector<LittleRedPoint> GetLittleRedPoint() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void SetPlayerInfo();
    void ShowName();
    void ShowLevel();
    void RefreshLevelRoadTips();
    void ShowLevelRoadCountDown();
    void HideLevelRoad();

    void OnRefreshLevel();
    void OnGetLevelRewardRes();
    void OnChargeLevelRoadSuc();
    void OnRoleNameChanged(const Event::ChangeRoleNameResEventArgs& event);
    void OnSelfClick(uint32_t roleID);
    void OnMonthCardBtnClick();
    void OnVipBtnClick();
    void OnLevelRoadClick();

    Bound<Label> Name, Level;
    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Node> Hint;
    Bound<Node> MonthCard, VipRoot;
    Bound<Node> btnLevelRoad;
    /// The bubble that tells how far off the next reward is.
    Bound<Node> levelRoadRoot;
    Bound<Label> labLevelRoadTips;
    Bound<UI_LabelCountDown> levelCountDown;
    FIELDS(Name, Level, avatarIcon, Hint, MonthCard, VipRoot, btnLevelRoad, levelRoadRoot, labLevelRoadTips,
           levelCountDown)
};

}  // namespace Modules::UI
