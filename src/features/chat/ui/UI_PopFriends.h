/// The partner list beside the chat window's private tab: friends and strangers (whisper partners who are not
/// friends) in two groups that open and close, each row with head icon, name, sex, selection mark and unread dot.
#pragma once

#include <optional>
#include <vector>

#include "engine/reflect/Enum.h"
#include "features/chat/ui/ChatWindowDepth.h"
#include "types/PlayerBaseInfo.h"
#include "ui/reddot/LittleRedPoint.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class Sprite;
class HeightTween;
class PositionTween;
class RotationTween;
class ScrollView;
}  // namespace Engine

namespace Common {
class UIWrapContentHelper;
}

namespace UIAnimation::Actions {
class ActionRunner;
}

namespace Modules::UI {

class UI_AvatarIcon;

/// The two groups of the list.
NAMED_ENUM(ShowTag, int32_t, none = 0, Friend = 1, Stranger = 2);

using OnUnitSelect = Action<const PlayerBaseInfo&>;
using OnTagChange = Action<ShowTag>;

/// What the chat window opens the list with.
struct PopFriendParam {
    std::optional<PlayerBaseInfo> RoleSnap;
    /// Where the list shows, in the world.
    Vec2 ShowPos{0};
    OnUnitSelect UnitSelect;
    OnTagChange TagChange;
    int32_t Depth = 40;
    FIELDS(RoleSnap, ShowPos, UnitSelect, TagChange, Depth)
};

/// One partner row.
class UI_PopFriendUnit final : public Component {
    REFLECTED(UI_PopFriendUnit, Component)

    void Init(int index, const PlayerBaseInfo& data);
    void SetUnit();
    void SetSelect(bool selected);
    bool CheckReadPoint() const;
    const std::optional<PlayerBaseInfo>& Data() const;

    Handle<UI_AvatarIcon> Avatar;
    Handle<Sprite> Sex;
    Handle<Label> Name;
    Handle<Node> SelectObj, RedRoot;
    FIELDS(Avatar, Sex, Name, SelectObj, RedRoot)

private:
    int Index = 0;
    std::optional<PlayerBaseInfo> m_data;
};

class UI_PopFriends final : public OpenedWith<PopFriendParam>, public ILittleRedPointable {
    REFLECTED(UI_PopFriends, OpenedWith<PopFriendParam>)

    /// Seconds within which a second press of a group header is ignored.
    static constexpr double kHeaderInterval = 0.5;
    /// Rows up to this one show without scrolling.
    static constexpr int kRowsInView = 6;

    static void Create(const PopFriendParam& param);
    /// Selects the player and brings its row into view, with its group open.
    void SelectPlayer(const std::optional<PlayerBaseInfo>& player);
    void OnTypeChange(ShowTag tag);
    void CheckDefaultSelect();

    void OnShow(const PopFriendParam* param) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    std::vector<LittleRedPoint> GetLittleRedPoint() override;

    /// For the tests: the rows of the open group, in their order.
    const std::vector<PlayerBaseInfo>& Rows() const;
    ShowTag OpenGroup() const;

private:
    void InitWndOnAwake() override;
    void InitWrap();
    void InitWnd();
    void OnClickFriend();
    void OnClickStranger();
    void OnHeader(ShowTag tag);
    void OnTypeSelect(ShowTag tag);
    void CheckData();
    bool SortByUpdateTime(const PlayerBaseInfo& a, const PlayerBaseInfo& b) const;
    void Show();
    void ScrollViewLookAt(int index);
    void OpenPanelView();
    void ClosePanelView();
    void HideScrollPanel();
    Handle<PositionTween> StrangerHeaderTween() const;
    void OnInitWhisperUnit(Node& cell, int cellIndex, int row, int last);
    void DoUnitSelect(int row, UI_PopFriendUnit& cell);
    void OnUnitSelected(const PlayerBaseInfo& player);
    int RowOf(uint32_t roleID) const;
    bool IsSelected(uint32_t roleID) const;

    OnUnitSelect OnUnitSelectHandler;
    OnTagChange OnTagChangeHandler;
    std::vector<Handle<UI_PopFriendUnit>> UnitList;
    std::vector<PlayerBaseInfo> UnitData;
    std::optional<PlayerBaseInfo> CurSelectRole;
    ShowTag CurSelectType = ShowTag::none;
    int CurSelectIndex = -1;
    int LastSelectObj = -1;
    bool isEnter = false;
    bool IsChat = false;
    int32_t Depth = 40;
    double clickTime = -1;
    /// Counts the cells with unread lines while the row dots are published; 0 once the list has hidden.
    int ShowRedCount = 0;
    RaisedPanels m_raised;
    RoutineHandle m_hideScroll;

    Bound<Node> SwitchPanel, btnFriend, btnStranger, FriendRedRoot, StrangerRedRoot, viewRoot, TemplateUnit;
    Bound<Node> tagStranger;
    Bound<Label> lblFriendCount, lblStrangerCount;
    Bound<RotationTween> trFriendArrow, trStrangerArrow;
    Bound<HeightTween> thPanelMove;
    Bound<UIAnimation::Actions::ActionRunner> AR;
    Bound<Engine::ScrollView> ScrollView;
    Bound<UIWrapContentHelper> WrapHelper;
    FIELDS(SwitchPanel, btnFriend, btnStranger, FriendRedRoot, StrangerRedRoot, viewRoot, TemplateUnit, tagStranger,
           lblFriendCount, lblStrangerCount, trFriendArrow, trStrangerArrow, thPanelMove, ScrollView, WrapHelper, AR)
};

}  // namespace Modules::UI
