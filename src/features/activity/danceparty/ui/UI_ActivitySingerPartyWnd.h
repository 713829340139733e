/// The dancers' party's main window: the pool's rewards with their stock around a circle, the count of draws and the
/// draw button, a roll over the pool after each draw, the day's dropping dances and the items held, the next wish
/// reward with the well's progress, and the time left of the activity. The wish popup opens from it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pool/MonoPool.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "features/activity/danceparty/DancePartyMessages.h"
#include "types/ItemInfo.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
class Toggle;
}  // namespace Engine

namespace Common {
class EffectCtrl;
class TextureCtrl;
class UICircleTable;
struct DrawInfo;
struct WishInfo;
}  // namespace Common

namespace Modules::Event {
struct DancePartyLuckDrawResEventArgs;
struct ActivityThrowCoinResEventArgs;
struct ActivityGetWishRewardsResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class ActivitySimpleCountDownCtr;
class GoodsItemCtrl;
class RootCountCtr;

/// One reward of the pool. It keeps the draw row's id, since the rows' views are made again for each party.
class RewardCell final : public Component {
    REFLECTED(RewardCell, Component)

public:
    void Init(const Common::DrawInfo& info);
    /// `Init` again, with the row of the id kept.
    void RefInfo();
    void ShowSelectTag(bool show);
    void mReceiveTagCtr(bool show);
    void SetStock(uint32_t stock);
    uint32_t DrawId() const;

private:
    Bound<GoodsItemCtrl> mRewardCell;
    Bound<Node> mReceivedTag, mSelectTag;
    Bound<Label> mStockLabel;
    FIELDS(mRewardCell, mReceivedTag, mSelectTag, mStockLabel)

    uint32_t m_drawId = 0;
};

/// The next wish reward, the well's progress toward it, and the way to the wish popup.
class WorldDrawCtr final : public Component {
    REFLECTED(WorldDrawCtr, Component)

public:
    void Init();
    /// After each progress, throw or wish-reward reply.
    void MsgBack();
    void SetListener();
    void SetCurInfo();
    void SetNextReward();
    void SetCurProgress(const Common::WishInfo& target);
    /// The bar's value toward a step: 1 once the progress reaches it.
    static float ProgressToward(uint32_t progress, uint32_t requirement);

private:
    Bound<GoodsItemCtrl> mCurReward;
    Bound<Node> mGoTo;
    Bound<ProgressBar> mCurProgress;
    Bound<Label> mProgressDis;
    Bound<EffectCtrl> mEffect;
    FIELDS(mCurReward, mGoTo, mCurProgress, mProgressDis, mEffect)
};

/// The day's dropping dances, the party's grade, the items held and the showcase of rewards.
class DescriptionAreaCtr final : public Component {
    REFLECTED(DescriptionAreaCtr, Component)

public:
    void Init();
    void InitListener();
    void SetInfo();

private:
    Bound<Sprite> mLevel;
    Bound<Label> mMissionDescription, mCostDrawLabel, mTotalCostLabel;
    Bound<Node> mSeeReward;
    FIELDS(mLevel, mMissionDescription, mCostDrawLabel, mTotalCostLabel, mSeeReward)
};

/// The pool, the draw controls and the roll.
class MainAreaCtrl final : public Component {
    REFLECTED(MainAreaCtrl, Component)

public:
    void Init();
    /// Builds the pool's cells afresh, one a frame.
    void GoCreat();
    void InitAnimation();
    void SetCountCtrl();
    void GetReward(const Network::DanceDrawMap& drawn);
    void RefDescription();
    void ProgressMsgBack();
    void Hide();
    void SetPlayDrawAnimation();
    void RefRewardCell();
    bool IsInAnimation = false;

private:
    Routine CreatCells();
    Routine RollItem(std::vector<ItemInfo> rewards, std::vector<uint32_t> drawnIds);
    void OnClickDraw();
    void OnCountChange(uint32_t count);
    RewardCell* CellOf(uint32_t drawId) const;

    Bound<RewardCell> mDemoCell;
    Bound<Node> mCellRoot;
    Bound<WorldDrawCtr> mWorldDrawCtr;
    Bound<RootCountCtr> mCountInPutCtrl;
    Bound<Node> mDrawBtn;
    Bound<Label> mDrawBtnLabel;
    Bound<Toggle> mSkipAnimationToggle;
    Bound<DescriptionAreaCtr> mDescriptionAreaCtr;
    Bound<Node> mDrawArea, mBtnHelp;
    FIELDS(mDemoCell, mCellRoot, mWorldDrawCtr, mCountInPutCtrl, mDrawBtn, mDrawBtnLabel, mSkipAnimationToggle,
           mDescriptionAreaCtr, mDrawArea, mBtnHelp)

    MonoPool<RewardCell> mCellPool;
    OrderedMap<uint32_t, Handle<RewardCell>> mDrawDic;
    RoutineHandle mGoCreat;
    RoutineHandle mRollItemAnim;
    uint32_t mDrawCount = 1;
    /// The ids of the rewards with stock left, in the roll's order.
    std::vector<uint32_t> mRoolList;
};

class UI_ActivitySingerPartyWnd final : public UIPanelBase {
    REFLECTED(UI_ActivitySingerPartyWnd, UIPanelBase)

public:
    static void CreatUI();

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    void OnCountDown(int32_t seconds);
    void OnLuckDraw(const Event::DancePartyLuckDrawResEventArgs& event);
    void OnProgress();

    Bound<MainAreaCtrl> mMainArea;
    Bound<Node> mBtnClose;
    Bound<TextureCtrl> mTextureCtrl, mImageCtrl;
    Bound<ActivitySimpleCountDownCtr> mSimpleCountDown;
    Bound<Label> mLabelCountDown;
    FIELDS(mMainArea, mBtnClose, mTextureCtrl, mImageCtrl, mSimpleCountDown, mLabelCountDown)

    int32_t mLeftTime = 0;
};

}  // namespace Modules::UI
