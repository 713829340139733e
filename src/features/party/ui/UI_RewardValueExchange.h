/// Exchanging the gift value received in party rooms for gems, in whole steps of the general constants, with a
/// least amount for one exchange.
#pragma once

#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine
namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_RewardValueExchange final : public UIPanelBase {
    REFLECTED(UI_RewardValueExchange, UIPanelBase)

    static void CreateWnd();

    /// The most steps the exchangeable value covers.
    uint32_t MaxExchangeCount() const;

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void RefreshCountUI();
    void RefreshSlider();
    void SliderOnChange();
    void OnClickAdd();
    void OnClickSub();
    void OnClickMin();
    void OnClickMax();
    void OnClickExchange();
    void OnClickHelp();
    void OnExchanged();

    uint32_t oneExchangeRewardCount = 100;
    uint32_t oneExchangeGemCount = 1;
    uint32_t totalRewardCount = 0;
    uint32_t nowExchangeCount = 0;
    uint32_t minExchangeCount = 0;
    bool bInitiative2Modify = false;

    Bound<TextureCtrl> txBG;
    Bound<Node> wndRoot, btnClose, btnMask, btnExchange, btnExchangeGray, btnHelp, helpRoot;
    Bound<Node> btnAdd, btnSub, btnMin, btnMax;
    Bound<Label> lblTotalReward, lblOneReward, lblOneGem, lblExchangeReward, lblExchangeGem, lblMinTips;
    Bound<Slider> sliderCount;
    FIELDS(oneExchangeRewardCount, oneExchangeGemCount, totalRewardCount, nowExchangeCount, minExchangeCount,
           bInitiative2Modify, txBG, wndRoot, btnClose, btnMask, btnExchange, btnExchangeGray, btnHelp, helpRoot, btnAdd,
           btnSub, btnMin, btnMax, lblTotalReward, lblOneReward, lblOneGem, lblExchangeReward, lblExchangeGem,
           lblMinTips, sliderCount)
};

}  // namespace Modules::UI
