/// The activity hub: a tab for each open activity of the hub's two kinds, whose window shows inside it, and the notice
/// centre. Windows of activities visited are moved aside while another tab shows, and closed with the hub.
///
/// Opened by its flag; the function table may name a jump target as two digits, the menu tag and the activity type:
///
///     UIManager::ShowUISync(UIFlag::ui_activity_hub, FunctionArgs{std::string("12")});
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Routine.h"
#include "types/ActivityTypes.h"
#include "ui/window/UIFlag.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class ScrollView;
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class UI_TagManager;
class UI_Tag_Cell;
}  // namespace Common

namespace Modules::Event {
struct ActivityTurnRoundEventAgrs;
struct ActivityNoticeResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class NoticCenterGroupCtr;

NAMED_ENUM(EActivityMenuTag, int32_t, eNone, eLimitActivity, eDailyActivity);

/// Where the hub is to open: only the type is read.
struct ActivityPath {
    EActivityMenuTag ActivityMenuTag{};
    EActivityType ActivityType{};
    FIELDS(ActivityMenuTag, ActivityType)

    /// Two digits, the menu tag and the type, at the start of `text`; nothing otherwise.
    static std::optional<ActivityPath> Parse(std::string_view text);
};

/// The list of open activities, and the window of the one in front.
class ActivityCenterGroupCtr final : public Component {
    REFLECTED(ActivityCenterGroupCtr, Component)

public:
    void Init();
    /// Builds the list the first time after a `CloseAll`, and then opens the target's tab, or the first.
    void Show(bool show, std::optional<ActivityPath> path);
    void OnActivityTagChose(int index);
    void OpenActivity(EActivityType type);
    /// Moves the window in front aside, and brings it back.
    void ChangeTag();
    void TagBack();
    /// Closes every window that the centre opened and forgets the list.
    void CloseAll();
    /// An activity window that the centre asked for has come: aside, unless it is the one in front of a showing hub;
    /// closed, when the hub has gone meanwhile.
    void OnActivityWindowShown(UIFlag flag);

    bool IsInit() const;
    UIFlag FrontFlag() const;
    /// Whether an activity's window shows in the hub's room.
    bool HasFrontWindow() const;
    /// The activity types of the list, in its order.
    std::vector<EActivityType> ListedTypes() const;

    static constexpr Vec3 mClosePos{4000, 0, 0};
    /// Where, and how large, the window in front shows: in the room right of the list and below the title.
    static constexpr Vec3 kFrontPos{130, -40, 0};
    static constexpr float kFrontScale = 0.79f;

private:
    Routine InitTagCell();
    void InitTag();
    void SetCellTagInfo(UI_Tag_Cell& cell, EActivityType type, int index);
    void SetRedPoint(EActivityType type, Node& cell);
    void OpenIndex(int index);
    UI_Tag_Cell& TakeCell();
    /// Moves the window of that flag, if it exists.
    static void MoveWindow(UIFlag flag, const Vec3& position);
    /// Puts it into the hub's room, or back as it was.
    static void FrontWindow(UIFlag flag);
    static void RestoreWindow(UIFlag flag);
    void OnUpdate() override;
    static bool HasWindow(UIFlag flag);

    Bound<Node> mGroup;
    Bound<Node> mEmptyArea;
    Bound<Node> mTagDemo;
    Bound<Node> mTagRoot;
    Bound<UI_TagManager> mScrollTagManager;
    Bound<ScrollView> mScrollView;
    FIELDS(mGroup, mEmptyArea, mTagDemo, mTagRoot, mScrollTagManager, mScrollView)

    UIFlag mUIFlag = UIFlag::none;
    bool mIsInit = false;
    bool mIsShown = false;
    std::vector<UIFlag> mOpenList;
    /// The list's index of each activity type, and the type at each index: types, since the activities' views are
    /// replaced by every list of open activities.
    OrderedMap<EActivityType, int> mAllIndexDic;
    OrderedMap<int, EActivityType> AllActivityDic;
    std::optional<ActivityPath> mJumpTarget;
    std::vector<Handle<UI_Tag_Cell>> m_poolInUse;
    std::vector<Handle<UI_Tag_Cell>> m_poolFree;
    RoutineHandle m_building;
};

/// An icon with a count beside it.
class ActivityIconDisplay final : public Component {
    REFLECTED(ActivityIconDisplay, Component)

public:
    /// A part that is not given is left as it is.
    void SetInfo(std::optional<std::string_view> iconName, std::optional<std::string_view> labelCount);

private:
    Bound<Sprite> mIcon;
    Bound<Label> mCountLabel;
    FIELDS(mIcon, mCountLabel)
};

class UI_ActivityHubWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityHubWnd, UIPanelBase)

public:
    static constexpr int kCentreTab = 1;
    static constexpr int kCalendarTab = 2;
    static constexpr int kNoticeTab = 3;

    UI_ActivityHubWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    void OnTopTagChoseHandle(int index);
    Handle<ActivityCenterGroupCtr> Centre() const;

    /// Pending until tab 1 is chosen.
    static std::optional<ActivityPath> mTempPath;

private:
    void InitWndOnAwake() override;
    void InitWndOnStart() override;
    void Listen(Listening& on) override;
    void AllInit(const Event::ActivityTurnRoundEventAgrs& event);
    void SetIosState();
    void OnClose();
    void ShowNotice(bool show);
    void OnNoticeList(const Event::ActivityNoticeResEventArgs& event);

    Bound<UI_TagManager> mTopTagManager;
    Bound<Node> mCloseBtn;
    Bound<ActivityCenterGroupCtr> ActivityCenterGroup;
    Bound<NoticCenterGroupCtr> NoticCenterGroup;
    FIELDS(mTopTagManager, mCloseBtn, ActivityCenterGroup, NoticCenterGroup)
};

}  // namespace Modules::UI
