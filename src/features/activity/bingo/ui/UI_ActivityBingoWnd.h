/// The bingo's window: the grand prize, the board of sixteen stamps with its line rewards, what a light costs and the
/// stamps owned, the gifts left to send, the time left and the bingo tasks that earn the stamps.
#pragma once

#include <array>
#include <vector>

#include "core/pool/MonoPool.h"
#include "engine/scene/Routine.h"
#include "types/ItemInfo.h"
#include "types/TaskTypes.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Grid;
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class BingoRewardInfo;
class EffectCtrl;
}  // namespace Common

namespace Modules::Event {
struct CommitTaskResEventArgs;
struct GetExclusionListResEventArgs;
struct GetSendActivityBingoGetRewardResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class ActivitySimpleCountDownCtr;
class GoodsItemCtrl;
class ItemPriceCtr;
class UI_Cell_Task;

/// One line's reward on the board, known by its reward id.
class BingoItemCell final : public Component {
    REFLECTED(BingoItemCell, Component)

public:
    void SetInfo(const Common::BingoRewardInfo& reward);
    /// Looks its reward up again: a list of open activities replaces them all.
    void RefCellInfo();
    void Clear();

private:
    Bound<GoodsItemCtrl> ItemInfo;
    Bound<Node> ReceivedTag;
    Bound<EffectCtrl> EffectRoot;
    FIELDS(ItemInfo, ReceivedTag, EffectRoot)

    uint32_t mIndex = 0;
};

/// The board: the sixteen stamps, the line rewards, the light, take-all and gift buttons and the counts beside them.
class BingoArea final : public Component {
    REFLECTED(BingoArea, Component)

public:
    void OnAwake();
    void InitArea();
    void SetCostItem();
    void SetCurHave();
    void SetLeftSendCount();
    void UpdateRewardCanGetCount();
    void UpdateReward();
    void LightStampRef();
    void UpdateStamp();
    void SendSuccess();
    void RefTaskFinishBingoArea();
    void Clear();

private:
    Routine SetRewardCells();
    Routine SetStamps();
    void OnClickLight();
    void OnClickOneKey();
    void OnClickSend();

    Bound<Node> mLightBtn, mOneKeyBtn, mSendChanceBtn;
    Bound<Sprite> mOneKeyBtnStamp;
    Bound<ItemPriceCtr> mCostItem, mAllItmeDisplay;
    Bound<Label> mLeftSendCountDisplay;
    Bound<Grid> mCellRootRow, mCellRootLine, mStampRoot;
    Bound<BingoItemCell> mDemoItemCell;
    Bound<Sprite> mStampDemo;
    Bound<EffectCtrl> mEffectRoot;
    FIELDS(mLightBtn, mOneKeyBtn, mSendChanceBtn, mOneKeyBtnStamp, mCostItem, mAllItmeDisplay, mLeftSendCountDisplay,
           mCellRootRow, mCellRootLine, mStampRoot, mDemoItemCell, mStampDemo, mEffectRoot)

    MonoPool<BingoItemCell> m_poolCell;
    MonoPool<Sprite> mStampPoolCell;
    RoutineHandle m_cellsRoutine, m_stampsRoutine;
    uint32_t mCanGet = 0;
};

/// The bingo tasks, one cell for each that is not destroyed.
class BingoTaskArea final : public Component {
    REFLECTED(BingoTaskArea, Component)

public:
    void Init();
    /// Matches the cells to the task list as it is now: a task that went loses its cell, a new one gets one.
    void SetTaskInfo();
    void ClearTaskReward();

private:
    Routine CreateTaskCells();
    void OnGoTo(Common::ETask_Complete_Type type);

    Bound<Grid> mTaskCellRoot;
    Bound<UI_Cell_Task> mTaskCellDemo;
    FIELDS(mTaskCellRoot, mTaskCellDemo)

    MonoPool<UI_Cell_Task> mTaskCellPool;
    std::vector<Handle<UI_Cell_Task>> mTaskCellList;
    size_t mMaxCellCount = 0;
    RoutineHandle m_creating;
};

class UI_ActivityBingoWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityBingoWnd, UIPanelBase)

public:
    static void CreateUI();

private:
    void InitWndOnAwake() override;
    void OnReadShow() override;
    void Listen(Listening& on) override;
    void OnHideWnd() override;

    void CountDownAct(int32_t seconds);
    void RefReceivedTags();
    void OnCommitTask(const Event::CommitTaskResEventArgs& event);
    void OnLightUp();
    void OnSendSuccess();
    void OnAllActivityData();
    void OnGetReward(const Event::GetSendActivityBingoGetRewardResEventArgs& event);
    void OnExclusionList(const Event::GetExclusionListResEventArgs& event);

    static constexpr size_t kGrandPrizeSlots = 3;

    std::array<Bound<GoodsItemCtrl>, kGrandPrizeSlots> mDisplayItemArray;
    Bound<Label> mDiscription, mTimeCountDown;
    Bound<ActivitySimpleCountDownCtr> mSimpleCountDown;
    Bound<Node> mHelpBtn;
    Bound<BingoArea> mBingoArea;
    Bound<BingoTaskArea> mBingoTaskArea;
    std::vector<Bound<Node>> mReceivedTagArray;
    FIELDS(mDisplayItemArray, mDiscription, mTimeCountDown, mSimpleCountDown, mHelpBtn, mBingoArea, mBingoTaskArea,
           mReceivedTagArray)

    int32_t mLeftTime = 0;
};

}  // namespace Modules::UI
