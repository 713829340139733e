/// A recycling list of lines of different heights, such as chat lines: it keeps every line but only a few live cells
/// around the visible part, stacks them by their measured heights, tells whether the newest line is in view and how
/// many lines lie past the furthest one the player has seen, and can glide to the end.
///
///     view->getItemCtrl = Bind(this, &Wnd::TakeCell);         // Handle<DFSItemCtrl>()
///     view->onInitItem = Bind(this, &Wnd::FillCell);          // void(DFSItemCtrl&, const DFSLine&, int)
///     view->recycleChatInfoCell = Bind(this, &Wnd::GiveBack);  // void(DFSItemCtrl&)
///     view->RecycleAllChatInfoCell();
///     view->ShowAllItems(lines);                              // later: ShowSingleItem(line, false) for each new one
///
/// Lines are the owner's shared records, compared by identity; the view never looks inside them.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Engine {
class LayoutTable;
class Panel;
class ScrollView;
class Widget;
}  // namespace Engine

namespace Common {

/// One line as the view holds it: the owner's record, shared with whoever else lists it, and known by identity.
class DFSLine {
public:
    DFSLine() = default;
    DFSLine(std::nullptr_t) {}
    template <class T>
    DFSLine(std::shared_ptr<T> record) : m_record(std::move(record)) {}

    explicit operator bool() const { return m_record != nullptr; }
    bool operator==(const DFSLine&) const = default;
    template <class T>
    std::shared_ptr<T> As() const {
        return std::static_pointer_cast<T>(m_record);
    }
    FIELDS()

private:
    std::shared_ptr<void> m_record;
};

/// The base of the view's cells: it carries its line and the widget whose visibility counts.
class DFSItemCtrl : public Component {
    REFLECTED(DFSItemCtrl, Component)

    /// Without a line nothing changes. Otherwise the cell keeps it and its node takes the index as its name.
    virtual void SetData(const DFSLine& info, int index);
    /// What the cell measured of its text; the view stacks cells by their widgets' bounds instead.
    virtual float GetContentHeight() const { return 0; }

    const DFSLine& Data() const { return data; }
    template <class T>
    std::shared_ptr<T> DataAs() const {
        return data.As<T>();
    }

    Handle<Widget> widget;
    FIELDS(widget)

protected:
    void RefreshItemName(int index);

    DFSLine data;
};

class DynamicFlexibleSizeScrollView : public Component {
    REFLECTED(DynamicFlexibleSizeScrollView, Component)

    using OnInitItem = Action<DFSItemCtrl&, const DFSLine&, int>;
    using OnGetItemCtrl = Callback<Handle<DFSItemCtrl>()>;
    using OnRecycleChatInfoCell = Action<DFSItemCtrl&>;
    using OnRecycleAllChatInfoCell = Action<std::vector<Handle<DFSItemCtrl>>&>;
    using OnHideAllItem = Action<std::vector<Handle<DFSItemCtrl>>&>;

    /// The name under which the view broadcasts, each frame it has cells, whether lines wait below and how many.
    static constexpr std::string_view Str_RefreshTipCount = "Str_RefreshTipCount";
    /// Lines that arrive one by one push out the oldest beyond this many.
    static constexpr size_t kMostSingleLines = 200;

    /// Starts again from the start state with these lines, and makes cells for the newest of them.
    void ShowAllItems(const std::vector<DFSLine>& lines);
    /// One more line. While the player reads older lines the view stays where it is; the per-frame check makes the
    /// line's cell once the end comes into view.
    void ShowSingleItem(const DFSLine& line, bool forceUpdate);
    /// Gives every cell back and forgets the lines. Call it before a full show.
    void RecycleAllChatInfoCell();
    /// Glides to the end, then tells `DragOnBottom`.
    void Move2Bottom();
    void AddData(const DFSLine& line) { itemDataList.push_back(line); }
    void AddItem(const DFSLine& line);
    void ResetPanelStatus();
    /// Grows or shrinks each end by a cell, follows the furthest line seen and broadcasts the unread count.
    void CheckList();
    void Addfirst();
    void AddLast();
    void RemoveFirst();
    void RemoveLast();
    void OnDragFinished();
    /// Resets the scroll view and lays the cells out again; the owner calls it when its chat asks for that.
    void Reposition();
    /// Shifts the panel by the height of a line.
    void AutoDragUIPanelByData(const DFSLine& line);
    float GetOffsetHeight(const DFSLine& line);
    void SetPanelClipOff(Vec2 shift);

    float MaxHeight() const { return maxHeight; }
    void MaxHeight(float height) { maxHeight = height; }
    void MinHeight(float height) { minHeight = height; }

    /// True while the newest line is out of view.
    bool IsLocked() const { return isLock; }
    bool IsMoving() const { return m_isMoving; }
    /// Lines past the furthest one the player has seen.
    int UnreadCount() const;
    const std::vector<DFSLine>& Lines() const { return itemDataList; }
    const std::vector<Handle<DFSItemCtrl>>& Cells() const { return itemList; }
    /// The line's place in the list, if it is there.
    std::optional<int> IndexOf(const DFSLine& line) const;
    Handle<ScrollView> View() const { return sv; }

    Vec2 originalPanelClipOffset{0};
    Vec3 originalPanelPosition{0};
    Vec3 originalTablePosition{0};
    float maxHeight = 0;
    float minHeight = 0;
    int itemCount = 10;
    float offset = 4;
    Handle<DFSItemCtrl> measureItem;
    float dragOffset = 0;
    Handle<ScrollView> sv;
    Handle<Panel> currUIPanel;
    Handle<LayoutTable> table;
    float tmpVal = 200;
    /// What the view says while it has no lines, shown exactly then: why it is empty.
    Handle<Node> emptyNote;
    FIELDS(originalPanelClipOffset, originalPanelPosition, originalTablePosition, maxHeight, minHeight, itemCount,
           offset, measureItem, dragOffset, sv, currUIPanel, table, tmpVal, emptyNote)

    OnInitItem onInitItem;
    OnHideAllItem onHideAllItem;
    Action<> DragOnBottom;
    OnGetItemCtrl getItemCtrl;
    OnRecycleAllChatInfoCell recycleAllChatInfoCell;
    OnRecycleChatInfoCell recycleChatInfoCell;
    /// Whether the local player wrote the line: the view then jumps to its end.
    Callback<bool(const DFSLine&)> isOwnLine;

private:
    void OnDisable() override;
    void OnUpdate() override;

    void FindComponents();
    bool IsOwn(const DFSLine& line) const { return line && isOwnLine && isOwnLine(line); }
    bool IsShown(const DFSItemCtrl& cell) const;
    bool IsShown(size_t cellIndex) const { return cellIndex < itemList.size() && IsShown(*itemList[cellIndex]); }
    /// At or past the end of the content, or with nothing to scroll.
    bool IsAtEnd() const;
    Handle<DFSItemCtrl> TakeCell();
    std::optional<int> LineIndexOf(const DFSItemCtrl& cell) const;
    void FollowFurthestSeen();
    void UpdateLock();
    void Forget(size_t cellIndex);
    Routine ScrollToEnd();

    std::vector<Handle<DFSItemCtrl>> itemList;  // top to bottom
    std::vector<DFSLine> itemDataList;          // oldest first
    bool isLock = false;
    Handle<DFSItemCtrl> lastShowItem;
    /// The newest line that has been above the bottom edge; -1 before any.
    int curMaxShow = -1;
    bool m_isMoving = false;
    RoutineHandle m_moving;
};

}  // namespace Common
