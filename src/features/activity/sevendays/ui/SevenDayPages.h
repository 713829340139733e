/// The pages of the seven-day event's window and their cells: the time rewards (login days and time online), the
/// targets (task days and the stamps of the progress bar) and the exchange shop. Cells keep their row's id and redraw
/// from the player's record on every refresh.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "features/activity/sevendays/SevenDays.h"

namespace Engine {
class Label;
class Sprite;
class ProgressBar;
}  // namespace Engine

namespace Common {
class UI_TagManager;
class TextureCtrl;
class EffectCtrl;
}  // namespace Common

namespace Modules::UI {

class ActivitySimpleCountDownCtr;
class GoodsItemCtrl;
class ItemPriceCtr;
class UI_Cell_Task;

// ---- The time rewards

class SevenDayActivityLoginCell final : public Component {
    REFLECTED(SevenDayActivityLoginCell, Component)

public:
    void SetCellInfo(const Client::SevenDaysInfo& info);
    /// Only the cell of that day changes.
    void ChangeState(const Client::SevenDaysInfo& info);
    // Hides the item icon and releases the day picture but keeps the cell and its day; a later
    // SetCellInfo fills it again.
    void Clear();
    uint32_t Day() const;

private:
    void OnClickReceive();

    Bound<Sprite> mBg, mReceiveBtn, mItemPic, mItemBg;
    Bound<Node> mItem, mHasGotTag;
    Bound<TextureCtrl> mDayPic;
    Bound<Label> mDisDay, mBtnLab, mItemDayLab, mTxtDay;
    FIELDS(mBg, mReceiveBtn, mItemPic, mItemBg, mItem, mHasGotTag, mDayPic, mDisDay, mBtnLab, mItemDayLab, mTxtDay)

    uint32_t mCurDay = 0;
    // Unset until a day with an item has been shown, then kept and reused, so Clear has to test it
    // first.
    Handle<GoodsItemCtrl> m_icon;
};

// Builds its cells over several frames and keeps them when the window hides. Two lists serve this:
// the pool owns what was made, and the other holds what this showing has filled.
class SevenDayActivityLoginRewardArea final : public Component {
    REFLECTED(SevenDayActivityLoginRewardArea, Component)

public:
    void OnAwake();
    void Init();
    void RefCellInfo(const Client::SevenDaysInfo& info);
    void RefAllRewardCell();
    void ClearCell();

private:
    Routine SetCellList();

    Bound<Node> mDemoCell;
    Bound<Node> mSlots;
    FIELDS(mDemoCell, mSlots)

    /// One a slot, made once and kept across showings.
    std::vector<Handle<SevenDayActivityLoginCell>> m_poolCell;
    // Grows while SetCellList runs, so a refresh during the build reaches the cells already
    // filled; the later ones read the current record when their turn comes.
    std::vector<Handle<SevenDayActivityLoginCell>> m_inUse;
    // Kept so that Init and ClearCell can stop a build still under way before another begins to
    // fill the same lists.
    RoutineHandle m_building;
};

// A reward's point on the time-online bar. A click on its icon claims the reward when it waits,
// and opens the item's details otherwise.
class SevenDayTimeProgressStamp final : public Component {
    REFLECTED(SevenDayTimeProgressStamp, Component)

public:
    void InitCell(const Client::OnlineActivityInfo& info);
    /// Only the stamp of that id changes.
    void RefCell(uint32_t id);
    void RefCell();
    void Clear();

private:
    void OnClickItem();

    Bound<Label> mTargetProgressValue;
    Bound<Node> mLightPoint, mDarkPoint, mCellItem, mReceivedTag;
    Bound<Sprite> mBg, mItemImg;
    Bound<EffectCtrl> mEffectCtr;
    FIELDS(mTargetProgressValue, mLightPoint, mDarkPoint, mCellItem, mReceivedTag, mBg, mItemImg, mEffectCtr)

    uint32_t mCurID = 0;
    Handle<GoodsItemCtrl> m_icon;
};

// The slider has two jobs here: during the build its value jumps from reward to reward to find
// each stamp's place, and afterwards it shows the player's time online.
class SevenDayActivityProgressAreaCtr final : public Component {
    REFLECTED(SevenDayActivityProgressAreaCtr, Component)

public:
    void InitProgressArea();
    void RefAll();
    void RefOnlineStampList(uint32_t id);
    void Clear();

private:
    Routine SetProgressStampList();
    void ShowProgress();

    Bound<Node> mCurProgressValue, mDemoStamp;
    Bound<ProgressBar> mSliderProgress;
    Bound<Sprite> mTopSliderSprite;
    Bound<Label> mProgressValue;
    FIELDS(mCurProgressValue, mDemoStamp, mSliderProgress, mTopSliderSprite, mProgressValue)

    std::vector<Handle<SevenDayTimeProgressStamp>> mOnLineRewardStampList;
    // While this runs, the slider is busy placing stamps, so RefAll asks it before touching the
    // slider's value.
    RoutineHandle m_building;
};

// Passes refreshes on to the bar and the login cells, and counts the event's time down by itself
// between two readings of SevenDaysView::LeftTime.
class SevenDayTimeRewardGroupCtr final : public Component {
    REFLECTED(SevenDayTimeRewardGroupCtr, Component)

public:
    void OnAwake(Handle<ActivitySimpleCountDownCtr> ticker);
    void InitArea();
    void RefreshCountDown(int32_t seconds);
    void RefLoginRewardCell(const Client::SevenDaysInfo& info);
    void RefOnLineRewardCell(uint32_t id);
    void RefAll();
    void Clear();

private:
    Bound<Label> mTimeCount;
    Bound<TextureCtrl> mKVImg;
    Bound<SevenDayActivityProgressAreaCtr> m_Progress;
    Bound<SevenDayActivityLoginRewardArea> m_RewardArea;
    FIELDS(mTimeCount, mKVImg, m_Progress, m_RewardArea)

    Handle<ActivitySimpleCountDownCtr> m_CountDown;
    // Lowered by each beat of the ticker and read anew by RefAll. It may fall below 0; only the
    // text is held at 0.
    int32_t mLeftTime = 0;
};

// ---- The targets

class SevenDayAcitvityProgressStamp final : public Component {
    // A pooled stamp: TaskProgressAreaCtr hides it and may later give it another row, so each part
    // that depends on the row or its state has to be set again, not just switched on.
    REFLECTED(SevenDayAcitvityProgressStamp, Component)

public:
    void SetPos(const Vec3& position);
    void SetInfo(const Client::SevendaysTargetInfo& info);
    void SetType();
    void RefCellInfo();
    void Clear();
    uint32_t CurID() const;

private:
    void OnClick();

    Bound<Node> mPoint0, mPoint1, mPoint2, BgBtn;
    Bound<Label> mTargetPoint;
    Bound<EffectCtrl> mEffectCtrl;
    FIELDS(mPoint0, mPoint1, mPoint2, BgBtn, mTargetPoint, mEffectCtrl)

    uint32_t mCurID = 0;
};

class TaskProgressAreaCtr final : public Component {
    REFLECTED(TaskProgressAreaCtr, Component)

public:
    void OnAwake();
    /// Prepares the stamps' routine, which the caller starts.
    Routine InitArea();
    void SetProgressValue();
    void RefProgressArea();
    void Clear();

private:
    Bound<Node> mStampRoot, mDemoStamp, mPosTargetObj;
    Bound<ProgressBar> mSlider;
    Bound<Sprite> mProgressTop;
    Bound<Label> mProgressText;
    Bound<ItemPriceCtr> mItemIcon;
    FIELDS(mStampRoot, mDemoStamp, mPosTargetObj, mSlider, mProgressTop, mProgressText, mItemIcon)

    Color mInitState = Color{1, 1, 1, 0};
    std::vector<Handle<SevenDayAcitvityProgressStamp>> m_pool;
    // The first `m_inUse` entries of the pool are on show and the rest wait hidden. Refreshes and
    // Clear must stay within this count.
    size_t m_inUse = 0;
};

// Makes as many cells as the longest day needs and then only refills them, so switching days
// creates nothing. Until all cells exist, a switch just records the day.
class SevenDayActivityTaskAreaCtr final : public Component {
    REFLECTED(SevenDayActivityTaskAreaCtr, Component)

public:
    void Init();
    void SwitchPage(uint32_t day);
    void RefTaskCellsList(uint32_t day);
    void FinishTaskRef();
    void TaskClear();
    /// Makes the cells that are still missing, one a frame; a hiding stops it, the next showing goes on.
    void ResumeCreation();
    bool IsInitFinish() const;
    size_t CellCount() const;

private:
    Routine CreatTaskCell();
    void OnGoTo(ETask_Complete_Type type);

    Bound<Node> mTaskCellRoot, mTaskCellDemo;
    FIELDS(mTaskCellRoot, mTaskCellDemo)

    std::vector<Handle<UI_Cell_Task>> mTaskCellList;
    // The most tasks that a day has had at an Init; it never shrinks. Days of 5, 8 and 6 tasks
    // give 8 cells.
    size_t mMaxCellCount = 0;
    // Counted from 1, like the day tabs. Read again when creation ends, so the day chosen last is
    // the one drawn.
    uint32_t mTargetDay = 1;
    // Guards SwitchPage and FinishTaskRef against drawing into a half-made list. Set once the
    // cells are complete and not reset by a hiding, since the cells stay.
    bool mIsInitFinish = false;
    RoutineHandle m_creating;
};

class SevenDayTargetGroupCtr final : public Component {
    REFLECTED(SevenDayTargetGroupCtr, Component)

public:
    void OnAwake(Handle<ActivitySimpleCountDownCtr> ticker);
    void Init();
    void Show(bool show);
    void OnTaskTagChooseHandle(int day);
    void RefTaskArea();
    void RefProgressArea();
    // The counterpart of Init: it takes back the tab and count-down handlers that Init adds at
    // each showing.
    void CelarDayTarget();

private:
    void InitTaskTagGroup();
    void CheckTaskGroup();
    void RefreshCountDown(int32_t seconds);

    Bound<TaskProgressAreaCtr> m_TaskProgressAreaCtr;
    Bound<Node> mGroup;
    Bound<UI_TagManager> mDayTagManager;
    Bound<SevenDayActivityTaskAreaCtr> mTaskArea;
    Bound<Label> mCountDown;
    Bound<TextureCtrl> mTargetKVImg;
    FIELDS(m_TaskProgressAreaCtr, mGroup, mDayTagManager, mTaskArea, mCountDown, mTargetKVImg)

    Handle<ActivitySimpleCountDownCtr> m_CountDown;
    int32_t mLeftTime = 0;
};

// ---- The exchange shop

class SevenDayExchangeCell final : public Component {
    REFLECTED(SevenDayExchangeCell, Component)

public:
    void SetInfo(uint32_t exchangeId);
    void RefCell();
    void Clear();

private:
    void OnClickExchange();

    Bound<Node> mItem, mCostItem;
    Bound<Sprite> mBtnExchange;
    Bound<Label> mExchageBtnLabel, mExchangeItemLeftCount;
    FIELDS(mItem, mCostItem, mBtnExchange, mExchageBtnLabel, mExchangeItemLeftCount)

    uint32_t mInfo = 0;
    // Each is made the first time an offer needs it and then reused for whatever offer the pooled
    // cell shows next.
    Handle<GoodsItemCtrl> m_item, m_cost;
};

// Lists the offers for the player's sex, sold-out ones last. That order is fixed when the list is
// built; a refresh changes what a cell shows, not where it stands.
class HelpingNovicesPanelCtr final : public Component {
    REFLECTED(HelpingNovicesPanelCtr, Component)

public:
    void OnAwake(Handle<ActivitySimpleCountDownCtr> ticker);
    void Init();
    void Show(bool show);
    void RefCurrency();
    void RefAll();
    void HelpingNovicesItemClear();

private:
    Routine CreatCellList();
    SevenDayExchangeCell& TakeCell();
    void RefreshCountDown(int32_t seconds);

    Bound<Node> mDemoCell, mCellRoot, mBodyRoot;
    Bound<Label> mCountDownLabel;
    Bound<ItemPriceCtr> mCurrency;
    FIELDS(mDemoCell, mCellRoot, mBodyRoot, mCountDownLabel, mCurrency)

    Handle<ActivitySimpleCountDownCtr> m_CountDown;
    std::vector<Handle<SevenDayExchangeCell>> m_pool;
    // How many cells from the start of the pool are taken. TakeCell raises it and
    // HelpingNovicesItemClear sets it back to 0 without destroying a cell.
    size_t m_inUse = 0;
    int32_t mLeftTime = 0;
    RoutineHandle m_building;
};

}  // namespace Modules::UI
