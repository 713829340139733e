/// The task window: main tasks by level, the daily tasks with the activeness bar and its boxes, and the day's random
/// tasks with their draw. Every task is shown by the task cell, which other task lists reuse.
#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "features/task/ClientTaskData.h"
#include "features/task/MainTaskData.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
// These four appear here only as template arguments of Bound, so forward declarations are enough
// and the engine headers stay out of this one.
class Label;
class ScrollView;
class ProgressBar;
class Sprite;
}  // namespace Engine

namespace Common {
struct Item_t_task;
class EffectCtrl;
class UI_TagManager;
class UIWrapContentHelper;
class RecyclingList;
}  // namespace Common

namespace Modules::Event {
// The handlers take both by reference, so a declaration serves here; the code that reads their
// fields needs the full types.
struct CommitTaskResEventArgs;
struct GetActiveRewardResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class GoodsItemCtrl;
class UI_RedPoint;
// Declared ahead of its definition because the page controllers and the level key name it, and
// they come before the window itself.
class UI_TaskWnd;

// Shows one task from two sources: the config row, which describes it, and the player's
// ClientTaskData, which carries the progress. The second can be absent for a row that exists.
class UI_Cell_Task final : public Component {
    REFLECTED(UI_Cell_Task, Component)

    /// `act`, when given, is what the go button does with the task's completion type.
    void ShowUI(const Common::Item_t_task* row, Action<Common::ETask_Complete_Type> act = {});
    void HideUI();
    // Takes the row by reference while ShowUI takes a pointer, so a null row has to be dealt with
    // before this is called.
    void SetBtnState(const Common::Item_t_task& row, Common::ETaskState state);
    // A pointer obtained through Data can be null, so the plan text and bar need a state for a
    // task without progress.
    void SetTaskPlan(const Common::Item_t_task& row, const Client::ClientTaskData* task);
    /// Null when the player lacks the task.
    Client::TaskDataPtr Data() const;

private:
    void OnReceiveClick();
    void OnGoToClick();

    Client::TaskDataPtr _data;
    uint16_t m_taskId = 0;
    bool m_bound = false;
    // Empty when no action is held, so it must be tested before the call; calling through an empty
    // optional is undefined.
    std::optional<Action<Common::ETask_Complete_Type>> mAct;
    std::vector<Handle<GoodsItemCtrl>> m_rewards;

    Bound<Label> labTaskName, labTaskRes, labPlan, labLockTips;
    Bound<ProgressBar> slider;
    Bound<Node> btnReceive, btnGoTo, spriteMask, spriteReceived, spriteAccepted, arrayGoodItem;
    FIELDS(labTaskName, labTaskRes, labPlan, labLockTips, slider, btnReceive, btnGoTo, spriteMask, spriteReceived,
           spriteAccepted, arrayGoodItem)
};

/// One box on the activeness bar.
class UI_ActiveBoxCtrl final : public Component {
    REFLECTED(UI_ActiveBoxCtrl, Component)

    void ShowUI(uint32_t value);
    void RefreshUIByVal();
    void RefreshBoxStatusByVal(uint32_t value);
    void HadGotRewardBox();

    // Holds 16 bits although ShowUI and RefreshBoxStatusByVal take 32, so a value stored here must
    // not pass 65535.
    uint16_t activeValue = 0;
    bool isCanGetReward = false;
    bool isHadGotReward = false;
    bool isLoadEffect = false;

private:
    void OnCreate() override;
    void OnBoxClick();
    void LoadEffect(const std::string& effectName);

    Bound<Node> boxClose, boxOpen, boxEffect;
    Bound<Label> labActiveBox;
    FIELDS(boxClose, boxOpen, boxEffect, labActiveBox)
};

// The page of daily tasks: a wrapped list of task cells under an activeness bar whose boxes are
// placed along the slider.
class UI_ActiveTaskCtrl final : public Component {
    REFLECTED(UI_ActiveTaskCtrl, Component)

    void ShowUI(UI_TaskWnd& window);
    void HideUI();
    void ShowActiveBoxPos();
    void RefreshBoxStatusByVal(uint32_t value);

    // The bar's two ends on the x axis, 699 units apart. A point halfway along lies at -209 +
    // 349.5 = 140.5. Both ends must move together with the slider's own layout.
    int m_SliderLeftX = -209;
    int m_SliderRightX = 490;

private:
    void OnInitializeItem(UI_Cell_Task& cell, int index);

    Client::TaskDataList CurrActiveTaskList;
    Bound<UIWrapContentHelper> uiWrapContent;
    Bound<ProgressBar> slider;
    Bound<Label> labActive;
    Bound<Node> arrayActiveBox;
    FIELDS(m_SliderLeftX, m_SliderRightX, uiWrapContent, slider, labActive, arrayActiveBox)
};

// The page of random tasks. The draw runs as a routine over several steps, so the window can close
// while it is still under way; m_draw and m_maskUp carry its state between calls.
class UI_RandomTaskCtrl final : public Component {
    REFLECTED(UI_RandomTaskCtrl, Component)

    void ShowUI(UI_TaskWnd& window);
    /// At every showing of the window.
    void ShowEffect();
    void OnCloseWnd();

private:
    void OnCreate() override;
    void OnRandomTaskClick();
    Routine PlayRandomEffect();
    void OnInitializeItem(UI_Cell_Task& cell, int index);

    Client::TaskDataList CurrRandomDataList;
    RoutineHandle m_draw;
    /// The empty mask is up while the draw waits; whatever ends the wait lowers it once.
    bool m_maskUp = false;
    Bound<Node> btnRandomTask, notTaskRoot, taskRoot;
    Bound<EffectCtrl> effectCtrl, playEffectCtrl;
    Bound<UIWrapContentHelper> uiWrapContent;
    FIELDS(btnRandomTask, notTaskRoot, taskRoot, effectCtrl, playEffectCtrl, uiWrapContent)
};

/// A level's key on the main page.
class UI_Cell_Level final : public Component {
    REFLECTED(UI_Cell_Level, Component)

    void ShowUI(const Common::MainTaskData& data, UI_TaskWnd& window);
    void RefreshBtnStatus();
    void HideUI();
    /// The level shown, 0 for none.
    uint32_t CurrData() const;

private:
    void OnLevelClick();

    Handle<UI_TaskWnd> m_window;
    // Level 0 is reserved for a key that shows nothing, so no real level may use it.
    uint32_t m_level = 0;
    bool IsInit = false;
    Handle<UI_RedPoint> m_redPoint;
    Bound<Node> btnLevel, spriteAllGot;
    Bound<Label> labLevel;
    Bound<Sprite> spriteBg;
    FIELDS(btnLevel, spriteAllGot, labLevel, spriteBg)
};

// The page of main tasks: a row of level keys, moved by the arrows or by dragging, above the tasks
// of the chosen level.
class UI_MainTaskCtrl final : public Component {
    REFLECTED(UI_MainTaskCtrl, Component)

    void ShowUI(UI_TaskWnd& window);
    /// 0 shows the group shown before.
    void RefreshTaskInfo(uint32_t level);
    void RefreshLevelPanel();
    void RefreshKeyStatus(uint32_t level);

    // With 5 to a page, 12 entries take 3 pages and the last holds 2. A value of 0 would leave the
    // page count undefined.
    int singlePageMaxCount = 5;

private:
    void OnCreate() override;
    void OnLeftClick();
    void OnRightClick();
    void OnInitializeTask(UI_Cell_Task& cell, int index);
    void OnInitializeLevel(UI_Cell_Level& cell, int index);
    void OnScrollViewDragStarted();
    void OnScrollViewDragFinished();
    size_t GroupCount() const;

    Handle<UI_TaskWnd> taskWnd;
    Client::TaskDataList currTaskList;
    uint32_t currLevel = 0;
    int currPage = 0;
    int totalPage = 0;
    // Together with isDrag this spans the two scroll callbacks: the start position has to outlive
    // the first one so that the second can compare against it.
    float dragStartX = 0;
    bool isDrag = false;
    Bound<Node> btnLeft, btnRight;
    Bound<UIWrapContentHelper> taskWrapContent;
    Bound<RecyclingList> levelWrapContent;
    Bound<ScrollView> scrollView;
    FIELDS(singlePageMaxCount, btnLeft, btnRight, taskWrapContent, levelWrapContent, scrollView)
};

// Owns the choice of page and passes itself to the three page controllers through their ShowUI.
// Server replies arrive at the window, not at the pages.
class UI_TaskWnd final : public UIPanelBase {
    REFLECTED(UI_TaskWnd, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    void OnTagManagerChooseHandle(int value);
    void ShowCurrTagItems();
    void OnCellLevelClick(UI_Cell_Level& cell);

    // Public because the pages receive the window by reference and can read the current type from
    // it.
    int currTaskType = 2;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void InitRedPointTree();
    void OnCommitTaskRes(const Event::CommitTaskResEventArgs& args);
    void OnGetActiveRewardRes(const Event::GetActiveRewardResEventArgs& args);
    // Unlike the two reply handlers it gets no arguments, so whatever it shows has to be read from
    // the stored task data.
    void OnRefreshTaskInfo();

    Bound<UI_TagManager> tagManager;
    Bound<Label> labTitle, labTips;
    Bound<UI_MainTaskCtrl> mainCtrl;
    Bound<UI_ActiveTaskCtrl> activeCtrl;
    Bound<UI_RandomTaskCtrl> randomCtrl;
    FIELDS(tagManager, labTitle, labTips, mainCtrl, activeCtrl, randomCtrl)
};

}  // namespace Modules::UI
