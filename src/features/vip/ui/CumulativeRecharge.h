/// The cumulative recharge's rewards: a page of the VIP window and a window of its own, with the same reward cells.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "engine/scene/Metronome.h"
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

/// Counts the activity's time down once a second into a label; one beat, however often it is shown.
class CumulativeCountDown final : public Component {
    REFLECTED(CumulativeCountDown, Component)

    void Start(int32_t secondsLeft);
    void Stop();

private:
    void OnUpdate() override;
    void Write();

    Bound<Label> mCountDown;
    FIELDS(mCountDown)

    Metronome m_beat;
    int32_t mCurLeftTime = 0;
};

class CumulativeRechargePanelCtr final : public VipPanelBase {
    REFLECTED(CumulativeRechargePanelCtr, VipPanelBase)

    EvipPanleTag PanelTag() const override;
    void Init(Action<int> changeTag) override;
    void Show() override;
    void Close() override;

    void RefreshCell(uint32_t rewardId);

private:
    /// The couple in the outfits that the activity's picture field names.
    void ShowCouple();
    void OnCoupleLoaded();
    void DestroyCouple();

    Bound<Node> m_Grid, m_preItem;
    Bound<Label> m_txtDes, mCurRechargeCount;
    Bound<CumulativeCountDown> mCountDown;
    Bound<UICharacterTextureCtrl> characterCpCtrl;
    FIELDS(m_Grid, m_preItem, m_txtDes, mCurRechargeCount, mCountDown, characterCpCtrl)

    std::vector<Handle<CumulativeRechargeCellCtr>> m_poolCells;
    Handle<AnimationCouple> m_animCp;
    Handle<UIPlayer> uiPlayerCpModel;
};

/// The rewards in order: those still to take first, the taken ones after them.
std::vector<RechargeRewardInfo> RewardsInShowingOrder();
/// The first text of the running activity's texts; empty without one.
std::string CumulativeDescription();
int32_t CumulativeLeftTime();

}  // namespace Modules::UI
