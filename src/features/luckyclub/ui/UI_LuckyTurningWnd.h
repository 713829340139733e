/// The lucky club's roulette window and the prize cells on its wheel.
#pragma once

#include <optional>
#include <vector>

#include "commons/items/ClientItemData.h"
#include "data/Found.h"
#include "engine/scene/Routine.h"
#include "types/ItemInfo.h"
#include "ui/reddot/LittleRedPoint.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class EffectCtrl;
class TextureCtrl;
class UI_LabelCountDown;
struct Item_t_roulette;
}  // namespace Common

namespace Engine {
class Toggle;
}

namespace UIAnimation::Actions {
class ActionRunner;
}

namespace UIAnimation::Tween {
class TweenTransformRotationBy;
}

namespace Modules::Event {
struct GetRouletteInfoResEventArgs;
struct RouletteCallResEventArgs;
struct ExchangeShopResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_CommonCurrency;

class UI_Cell_TurnItem final : public Component {
    REFLECTED(UI_Cell_TurnItem, Component)

    void ShowUI(const ItemInfo& itemInfo);
    void HideUI();
    /// Where the rare prize's mark plays.
    Handle<EffectCtrl> EffectSlot() const;

private:
    void OnCellItemClick();
    void OnUpdate() override;

    Bound<Sprite> spriteBg;
    Bound<TextureCtrl> txIcon;
    Bound<Label> labCount;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(spriteBg, txIcon, labCount, effectCtrl)

    Client::ItemDataPtr itemdata;
    bool isInit = false;
    bool isIconLoaded = false;
};

class UI_LuckyTurningWnd final : public UIPanelBase, public ILittleRedPointable {
    REFLECTED(UI_LuckyTurningWnd, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    std::vector<LittleRedPoint> GetLittleRedPoint() override;
    static bool HasWishBtnRedPoint();

    /// The slot that the wheel stops at: the only position, or the rarest of several; none when no rated slot is
    /// among them. `rates` are (slot, rate) pairs, rarest first.
    static std::vector<int32_t> GetStopIndex(const std::vector<int32_t>& positions,
                                             const std::vector<std::pair<int32_t, uint32_t>>& rates);
    /// Every slot with its rate, rarest first.
    static std::vector<std::pair<int32_t, uint32_t>> RatesOf(const std::string& rateText);
    /// Degrees that a spin turns the wheel from its current angle, so that it ends on the slot after whole turns.
    static float SpinDelta(int32_t slot, float currentAngle);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnGetRouletteInfoRes(const Event::GetRouletteInfoResEventArgs& event);
    void OnRouletteCallRes(const Event::RouletteCallResEventArgs& event);
    void OnRouletteExchangeHandle(const Event::ExchangeShopResEventArgs& event);
    void OnTurnOneClick();
    void OnTurnTenClick();
    void OnExchangeMallClick();
    void OnHelpClick();
    void OnBackClick();
    void OnCountDownFinished();
    void RefreshTime();
    void RefreshUI(uint32_t trunCount);
    void InitRateList();
    void InitEffect();
    int32_t SecondsToFree() const;
    bool CanPay(const std::optional<ItemInfo>& price) const;
    Routine StartTurn(std::vector<int32_t> positions, std::vector<ItemInfo> rewards, uint32_t trunCount);
    /// The end of a spin, however it ends: the mask comes down, and the rewards show.
    void FinishSpin();

    Bound<UI_CommonCurrency> topCtrl;
    Bound<UIAnimation::Tween::TweenTransformRotationBy> rotatByBg;
    Bound<UIAnimation::Actions::ActionRunner> runner;
    Bound<Node> btnTurnOne, btnTurnTen, btnExchangeMall, btnHelp;
    Bound<Sprite> spriteOneCurrency;
    Bound<Label> labTurnOnePrice;
    Bound<Sprite> spriteTenCurrency;
    Bound<Label> labTurnTenPrice;
    Bound<Sprite> spriteStar;
    Bound<Label> labStarCount;
    Bound<Sprite> spriteStone;
    Bound<Label> labStoneCount;
    Bound<Label> labPlan;
    Bound<Sprite> spritePlan;
    Bound<UI_LabelCountDown> freeTips;
    Bound<Label> labFreeTips;
    Bound<Toggle> skipAmin;
    Bound<TextureCtrl> txCtrl;
    Bound<EffectCtrl> startTurnEffect, stopTurnEffect;
    std::vector<Handle<UI_Cell_TurnItem>> cellTurnItemArray;
    FIELDS(topCtrl, rotatByBg, runner, btnTurnOne, btnTurnTen, btnExchangeMall, btnHelp, spriteOneCurrency,
           labTurnOnePrice, spriteTenCurrency, labTurnTenPrice, spriteStar, labStarCount, spriteStone, labStoneCount,
           labPlan, spritePlan, freeTips, labFreeTips, skipAmin, txCtrl, startTurnEffect, stopTurnEffect,
           cellTurnItemArray)

    Found<const Item_t_roulette> config;
    std::vector<ItemInfo> itemInfoList;
    std::optional<ItemInfo> oneConsume, tenConsume;
    /// Rarest first.
    std::vector<std::pair<int32_t, uint32_t>> listRate;
    Handle<Node> itemEffectObj, stratTurnEffectObj, stopTurnEffectObj;

    RoutineHandle m_spin;
    bool m_isSpinning = false;
    bool m_isMasked = false;
    bool m_isBest = false;
    std::vector<ItemInfo> m_pendingRewards;
    uint32_t m_pendingCount = 0;
};

}  // namespace Modules::UI
