/// The cumulative recharge's rewards: a page of the VIP window and a window of its own, with the same reward cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "features/vip/RechargeCumulative.h"
#include "features/vip/ui/VipPanels.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Modules {
class AnimationCouple;
class UIPlayer;
}  // namespace Modules

namespace Modules::UI {

class GoodsItemCtrl;
class UICharacterTextureCtrl;

/// A reward cell. While the total falls short, the page's cell leads to the page of gem tiers, the window's to the
/// recharge centre.
class CumulativeRechargeCellCtr : public Component {
    REFLECTED(CumulativeRechargeCellCtr, Component)

    void InitCell(const RechargeRewardInfo& info);
    void UpdateCellInfo(uint32_t rewardId);
    void Clear();
    uint32_t RewardId() const;

protected:
    virtual void GoToCharge() const;

private:
    void SetCellInfo();
    void OnClick();

    Bound<Node> mReceiveBtn, mRewardRoot;
    Bound<Label> mBtnLabel, mTargetNum;
    Bound<Sprite> mBg;
    FIELDS(mReceiveBtn, mRewardRoot, mBtnLabel, mTargetNum, mBg)

    RechargeRewardInfo mCurInfo;
    std::vector<Handle<GoodsItemCtrl>> m_items;
    bool m_bound = false;
};

class CumulativeRewardCellCtr final : public CumulativeRechargeCellCtr {
    REFLECTED(CumulativeRewardCellCtr, CumulativeRechargeCellCtr)

private:
    void GoToCharge() const override;
};

/// The couple whose outfits the activity's picture field names, in a model view. The page and the window show it
/// alike; the window shows the field as a picture when it names no couple.
class CumulativeCoupleShow final : public Component {
    REFLECTED(CumulativeCoupleShow, Component)

public:
    /// Replaces what `view` shows by the couple of `pic`; false, and nothing shown, when `pic` names no couple.
    bool Show(std::string_view pic, Handle<UICharacterTextureCtrl> view);
    void Destroy();

private:
    void OnCoupleLoaded();

    Handle<AnimationCouple> m_animCp;
    Handle<UIPlayer> uiPlayerCpModel;
    Handle<UICharacterTextureCtrl> m_view;
};

class CumulativeRechargePanelCtr final : public VipPanelBase {
    REFLECTED(CumulativeRechargePanelCtr, VipPanelBase)

    EvipPanleTag PanelTag() const override;
    void Init(Action<int> changeTag) override;
    void Show() override;
    void Close() override;

    void RefreshCell(uint32_t rewardId);

private:
    void CountDown(int32_t seconds);

    Bound<Node> m_Grid, m_preItem;
    Bound<Label> m_txtDes, mCurRechargeCount, mCountDown;
    Bound<UICharacterTextureCtrl> characterCpCtrl;
    FIELDS(m_Grid, m_preItem, m_txtDes, mCurRechargeCount, mCountDown, characterCpCtrl)

    int32_t mCurLeftTime = 0;
    std::vector<Handle<CumulativeRechargeCellCtr>> m_poolCells;
    Handle<CumulativeCoupleShow> m_couple;
};

/// The rewards in order: those still to take first, the taken ones after them.
std::vector<RechargeRewardInfo> RewardsInShowingOrder();
/// The first text of the running activity's texts; empty without one.
std::string CumulativeDescription();
int32_t CumulativeLeftTime();
/// The open activity's picture field; empty without one.
std::string CumulativePicture();
/// The count-down of a label that carries the one-second beat; at 0 or below it is left as it is.
void CountDownInto(Label& label, int32_t& secondsLeft, int32_t seconds);

}  // namespace Modules::UI
