/// The level shop: how many levels to buy, their price in gems and the rewards that they unlock.
#pragma once

#include <map>
#include <vector>

#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Modules::UI {

class GoodsItemCtrl;

/// The rewards of the picked levels, each level's cells made once a showing.
class BuyLevelRewardCtr final : public Component {
    REFLECTED(BuyLevelRewardCtr, Component)

    void Init();
    void CreatReward(const std::vector<uint32_t>& levels);
    void AddShowInfo(uint32_t level);
    void RemoveShowInfo(uint32_t level);
    void Hide();

private:
    std::vector<uint32_t> mTempList;
    std::map<uint32_t, std::vector<Handle<GoodsItemCtrl>>> mShowObjDic;
    Bound<GoodsItemCtrl> mCellDemo;
    Bound<Node> mRewardCellRoot;
    FIELDS(mCellDemo, mRewardCellRoot)
};

/// Two labels of the level shop's layout, with no behaviour of their own.
class BpBuyExpCtr final : public Component {
    REFLECTED(BpBuyExpCtr, Component)

    Bound<Label> mDescription, mBuyDescription;
    FIELDS(mDescription, mBuyDescription)
};

/// The level picker. The pick is a whole number of levels; the slider only shows it.
class BpAdjustMentCtr final : public Component {
    REFLECTED(BpAdjustMentCtr, Component)

    void Init();
    void SetConstValue(int32_t max, int32_t min);
    void SetOne();
    /// Bound to the slider's change.
    void OnValueChange();
    void SetLevel();
    void SetDescription(int32_t levels);
    void RealTimeRef(int32_t levels);
    void ComputeExp(int32_t levels);
    void SetPrice(uint32_t exp);
    void GoCreat(int32_t levels);
    void Hide();

    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    /// The slider's share of one level.
    float mSpaceStep = 0;
    /// The levels picked.
    int32_t mCurLevelSpace = 0;
    int32_t mTempLevel = 0;
    int32_t mDicLevelTemp = -1;
    uint32_t mCost = 0;

private:
    void SetListener();
    void Pick(int32_t levels);
    void OnBuy();

    bool m_bound = false;
    Bound<Node> btnMinus, btnPlus, btnBuy;
    Bound<Slider> levelSlider;
    Bound<Label> labPrice, mDescription, mBuyDescription;
    Bound<BuyLevelRewardCtr> rewards;
    FIELDS(btnMinus, btnPlus, btnBuy, levelSlider, labPrice, mDescription, mBuyDescription, rewards)
};

class UI_BpBuyLevelWnd final : public UIPanelBase {
    REFLECTED(UI_BpBuyLevelWnd, UIPanelBase)

    static void CreateUI();
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    Bound<BpAdjustMentCtr> adjustment;
    Bound<BuyLevelRewardCtr> rewards;
    FIELDS(adjustment, rewards)
};

}  // namespace Modules::UI
