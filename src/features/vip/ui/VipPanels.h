/// The pages of the VIP window: the privileges of each level, the month cards, the limited gifts and the gem tiers.
/// Each is a component of the window's layout that the window shows and closes by its tag.
#pragma once

#include <vector>

#include "commons/vip/VipTypes.h"
#include "core/Game.h"
#include "data/tables/Config_t_vip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "features/vip/MonthCardInfo.h"
#include "features/vip/SpecialGiftChargeInfo.h"
#include "features/vip/ui/CellBase.h"

namespace Common {
struct Item_t_recharge;
class TextureCtrl;
class UI_LabelCountDown;
}  // namespace Common

namespace Engine {
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Engine

namespace Modules::UI {

class GoodsItemCtrl;
using Common::TextureCtrl;
using Common::UI_LabelCountDown;

using EvipPanleTag = ClientVipData::EvipPanleTag;

/// The base of every page. `ChangeTag` asks the window for another page, and does nothing until `Init`.
class VipPanelBase : public Component {
    REFLECTED(VipPanelBase, Component)

    virtual EvipPanleTag PanelTag() const = 0;
    virtual void Init(Action<int> changeTag);
    virtual void Show();
    virtual void Close();

protected:
    void ChangeTag(EvipPanleTag tag) const;

    Action<int> m_changeTag;
};

/// The level icons, one shown at a time.
class VipIconCtr final : public Component {
    REFLECTED(VipIconCtr, Component)

    void SetVipLevelIcon(uint32_t vipLevel);

    std::vector<Handle<Node>> IconList;
    FIELDS(IconList)
};

/// The privileges, the level reward and the weekly reward of one level at a time, with arrows between the levels.
class VipPanelCtr final : public VipPanelBase {
    REFLECTED(VipPanelCtr, VipPanelBase)

    EvipPanleTag PanelTag() const override;
    void Init(Action<int> changeTag) override;
    void Show() override;
    void Close() override;

    void RefreshVipInfo();
    void GetReward(Config_t_vip::RewardType type, uint32_t level);

private:
    void ShowGrowth();
    void ShowLevelPage(uint32_t level);
    void ShowRewards(const std::vector<ItemInfo>& items, Node& list, std::vector<Handle<GoodsItemCtrl>>& cells);
    void SetLevelRewardButton(uint32_t level);
    void SetWeeklyRewardButton(uint32_t level);
    void OnClickLeft();
    void OnClickRight();
    void OnClickCharge();
    /// Fades the page out, shows `mCurIndex`, and fades it in.
    Routine ChangePage();

    Bound<ProgressBar> mExpSlider;
    Bound<Label> mVipExpDis, mVipLevelLab, mVipDisInfoTitle, mLevelRewardTitle, mDailyRewardTitle, ReciveBtnLab,
        ReciveDailyRewardBtnLab, PrivilegeDisLab;
    Bound<Node> mChargeBtn, mLevelRewardRoot, mDailyRewardRoot, mVipLevelRewardList, mVipDailyRewardList, ReciveBtn,
        ReciveDailyRewardBtn, SwitchLeftBtn, SwitchRightBtn;
    Bound<ScrollView> mPrivilegeDis;
    Bound<Widget> VipDisArea;
    Bound<VipIconCtr> VipIconCtr;
    FIELDS(mExpSlider, mVipExpDis, mVipLevelLab, mVipDisInfoTitle, mLevelRewardTitle, mDailyRewardTitle, ReciveBtnLab,
           ReciveDailyRewardBtnLab, PrivilegeDisLab, mChargeBtn, mLevelRewardRoot, mDailyRewardRoot,
           mVipLevelRewardList, mVipDailyRewardList, ReciveBtn, ReciveDailyRewardBtn, SwitchLeftBtn, SwitchRightBtn,
           mPrivilegeDis, VipDisArea, VipIconCtr)

    /// The level whose page is shown.
    uint32_t mCurIndex = 1;
    /// No page change is running.
    bool mChangeComplete = true;
    bool m_bound = false;
    std::vector<Handle<GoodsItemCtrl>> m_levelRewardCells, m_weeklyRewardCells;
};

class MonthCardCell final : public CellBase {
    REFLECTED(MonthCardCell, CellBase)

    void SetCellState(MonthCardState state, const Item_t_monthcard& row, const MonthCard* record);

private:
    void OnClick();

    Bound<Label> MonthCardName, MonthCardCountDown, MonthCardBtnLab;
    Bound<Widget> MonthCardBtn;
    FIELDS(MonthCardName, MonthCardCountDown, MonthCardBtnLab, MonthCardBtn)

    Action<> m_click;
    bool m_bound = false;
};

class MonthCardPanelCtr final : public VipPanelBase {
    REFLECTED(MonthCardPanelCtr, VipPanelBase)

    EvipPanleTag PanelTag() const override;
    void Show() override;
    void Close() override;

    void RefreshInfos();
    void RefreshMonthCardCell(const MonthCard& record, const Item_t_monthcard& row);

    std::vector<Handle<MonthCardCell>> MonthCardCellList;
    FIELDS(MonthCardCellList)
};

class SpecialGiftCell final : public CellBase {
    REFLECTED(SpecialGiftCell, CellBase)

    static constexpr uint32_t kUnbound = 99999;

    void SetCellInfo(const SpecialGiftChargeInfo& view);

    /// The recharge id of the gift that the cell shows.
    uint32_t TempID = kUnbound;

private:
    void OnClickBuy();

    Bound<Label> mDiscountLab, mLeftCountLab, mBuyBtnLab, mDiscription;
    Bound<UI_LabelCountDown> mCountDownLab;
    Bound<Widget> mBuyBtn;
    Bound<TextureCtrl> mTextureBg;
    Bound<Sprite> mTitleSprite;
    FIELDS(mDiscountLab, mLeftCountLab, mBuyBtnLab, mDiscription, mCountDownLab, mBuyBtn, mTextureBg, mTitleSprite)

    bool m_canBuy = false;
    bool m_bound = false;
};

class SpecialGiftPanelCtr final : public VipPanelBase {
    REFLECTED(SpecialGiftPanelCtr, VipPanelBase)

    EvipPanleTag PanelTag() const override;
    void Show() override;
    void Close() override;

    void RefreshCell(const SpecialGift& record);

private:
    Bound<Node> mDemoCell, CellRoot;
    FIELDS(mDemoCell, CellRoot)

    std::vector<Handle<SpecialGiftCell>> m_poolCell;
};

class ChargeCell final : public Component {
    REFLECTED(ChargeCell, Component)

    void SetCell(const Item_t_recharge& row);
    void RefreshCell(const Item_t_recharge& row);

private:
    void OnClick();

    Bound<Label> mDiamondCount, mAddCount, mChargeBtnLab;
    Bound<Node> mChargeGift, mFirstChargeGroup, mChargeBtn;
    Bound<Sprite> mChargeIcon;
    FIELDS(mDiamondCount, mAddCount, mChargeBtnLab, mChargeGift, mFirstChargeGroup, mChargeBtn, mChargeIcon)

    /// The recharge row shown.
    Found<const Item_t_recharge> mCellConfig;
    bool m_bound = false;
};

class ChargePanelCtr final : public VipPanelBase {
    REFLECTED(ChargePanelCtr, VipPanelBase)

    EvipPanleTag PanelTag() const override;
    void Init(Action<int> changeTag) override;
    void Show() override;
    void Close() override;

    void RefreshCell(const Item_t_recharge& row);

private:
    void OnClickQA();

    Bound<Node> DemoCell, CellRoot, QABtn;
    FIELDS(DemoCell, CellRoot, QABtn)

    std::vector<Handle<ChargeCell>> m_poolCell;
};

}  // namespace Modules::UI
