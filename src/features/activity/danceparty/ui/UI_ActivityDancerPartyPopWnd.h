/// The dancers' party's wish popup: the well's progress bar with a stamp for each wish step along it, the coins held,
/// and the button that throws every coin the player can afford. A reached step is taken from its stamp, together with
/// every other step that can be taken.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pool/MonoPool.h"
#include "engine/scene/Routine.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace Engine

namespace Common {
class EffectCtrl;
class TextureCtrl;
struct WishInfo;
}  // namespace Common

namespace Modules::Event {
struct ActivityGetWishRewardsResEventArgs;
}

namespace Modules::UI {

class GoodsItemCtrl;

/// One wish step on the bar. It keeps the step's id: the steps' views are made again for each party.
class SingerPartyProgressStamp final : public Component {
    REFLECTED(SingerPartyProgressStamp, Component)

public:
    void Init(const Common::WishInfo& step);
    /// `Init` again, with the step of the id kept.
    void RefCellInfo();
    void Clear();

private:
    Bound<Label> mTargetProgressValue;
    Bound<Node> mLightPoint, mDarkPoint, mReceivedTag;
    Bound<GoodsItemCtrl> mCellItem;
    Bound<EffectCtrl> mEffectCtr;
    FIELDS(mTargetProgressValue, mLightPoint, mDarkPoint, mReceivedTag, mCellItem, mEffectCtr)

    uint32_t mInfo = 0;
};

/// The bar, its stamps and the wish button.
class PopWnd final : public Component {
    REFLECTED(PopWnd, Component)

public:
    void Init();
    void InitProgressArea();
    void InitCountArea();
    void InitListener();
    void GoCreat();
    void RefCellList();
    void SetProgressValue();
    /// Destroys every stamp.
    void Hide();
    /// The bar's value of a progress on a ladder whose final step needs `final`.
    static float BarValue(uint32_t progress, uint32_t final);

private:
    Routine CreatStamps();
    void OnClickWish();

    Bound<ProgressBar> mSliderProgress;
    Bound<SingerPartyProgressStamp> mDemoStamp;
    Bound<Sprite> mTopSliderSprite;
    Bound<Node> mWishBtn;
    Bound<Label> mWishCount;
    FIELDS(mSliderProgress, mDemoStamp, mTopSliderSprite, mWishBtn, mWishCount)

    RoutineHandle SetProgressStampList;
    std::vector<Handle<SingerPartyProgressStamp>> mWishProgressRewardsList;
    MonoPool<SingerPartyProgressStamp> mStampCell;
};

class UI_ActivityDancerPartyPopWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityDancerPartyPopWnd, UIPanelBase)

public:
    static void CreateUI();

private:
    void Listen(Listening& on) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    void SetCurCount();
    void Init();
    void ShowReward(const Event::ActivityGetWishRewardsResEventArgs& event);
    void ThrowCoinRes();

    Bound<Label> mCurLabelHave;
    Bound<Node> mCloseBtn;
    Bound<PopWnd> mPopWnd;
    Bound<TextureCtrl> mTextureCtrl;
    FIELDS(mCurLabelHave, mCloseBtn, mPopWnd, mTextureCtrl)
};

}  // namespace Modules::UI
