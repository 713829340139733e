/// The level road: rewards at role levels on a free and a paid track, and the tips panel of what the paid track adds.
#pragma once

#include <array>
#include <vector>

#include "data/RowIndex.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
struct Item_t_level;
struct Item_t_recharge;
class TextureCtrl;
class UIWrapContentEyHelper;
}  // namespace Common

namespace Modules::Event {
struct GetLevelRewardResEventArgs;
}

namespace Modules::UI {

class GoodsItemCtrl;

/// One level of the road: its basic rewards and its advanced one, each with the marks found among its children.
class UI_CellLevelRoad final : public Component {
    REFLECTED(UI_CellLevelRoad, Component)

    void Show(const Item_t_level& row);
    void Hide();

private:
    static void Mark(GoodsItemCtrl& cell, const char* mark, bool shown);
    std::array<GoodsItemCtrl*, 3> basicReward() const;

    Bound<Label> labLevel;
    Bound<Sprite> spriteLevel;
    Bound<GoodsItemCtrl> basicReward0, basicReward1, basicReward2, advancedReward;
    Bound<Node> spriteSelect;
    FIELDS(labLevel, spriteLevel, basicReward0, basicReward1, basicReward2, advancedReward, spriteSelect)
};

/// What the paid track would have given up to the role's level.
class LevelRoadTipsCtrl final : public Component {
    REFLECTED(LevelRoadTipsCtrl, Component)

    void Show();
    void Hide();

private:
    void OnCreate() override;

    std::vector<Handle<GoodsItemCtrl>> m_pool;
    Bound<Node> root, gridReward, btnOk;
    Bound<GoodsItemCtrl> cellTemplate;
    FIELDS(root, gridReward, btnOk, cellTemplate)
};

class UI_LevelRoadWnd final : public UIPanelBase {
    REFLECTED(UI_LevelRoadWnd, UIPanelBase)

    static void CreateWnd();
    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;
    void OnDestroy() override;
    void Listen(Listening& on) override;
    void ShowAllLevel();
    void OnInitializeItem(Node& cell, int wrapIndex, int minIndex, int maxIndex);
    void OnGetReward();
    void OnCharge();
    void OnGetLevelRewardRes(const Event::GetLevelRewardResEventArgs& event);
    void OnChargeLevelRoadSuc();
    /// The highest level at or below the last basic reward taken that has a reward; 0 for none.
    uint32_t CanGetLv() const;

    std::vector<Handle<UI_CellLevelRoad>> cellList;
    RowList<Item_t_level> AllLevelRewrads;
    /// The product that sells the paid track; null when there is none.
    const Item_t_recharge* rechargeConfig = nullptr;
    Bound<Node> btnGetReward, btnCharge;
    Bound<UIWrapContentEyHelper> wrapContentEyHelper;
    Bound<Label> labPrice;
    Bound<TextureCtrl> txIcon;
    Bound<LevelRoadTipsCtrl> tipsCtrl;
    FIELDS(btnGetReward, btnCharge, wrapContentEyHelper, labPrice, txIcon, tipsCtrl)
};

}  // namespace Modules::UI
