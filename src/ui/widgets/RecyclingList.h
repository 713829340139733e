/// Long lists that are shown with the few cells that fit the view: rows that run down, or columns that run right.
///
///     list->FillWith<UI_Cell_Friend>(Bind(this, &UI_FriendWnd::FillCell));  // once; void FillCell(UI_Cell_Friend&,
///     int) list->ShowItems(friends.size());
#pragma once

#include "core/Game.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"
#include "engine/ui/scrolling/WrapList.h"

namespace Engine {
class Panel;
class Slider;
}  // namespace Engine

namespace Common {

/// A wrap list that does nothing by itself: its controller makes its cells and has them filled.
class DrivenWrapList : public WrapList {
    REFLECTED(DrivenWrapList, WrapList)

    Handle<Panel> CachedPanel();
    Handle<ScrollView> CachedView();

private:
    void OnFirstFrame() override {}

    Handle<Panel> m_cachedPanel;
    Handle<ScrollView> m_cachedView;
};

class UIWrapContentEx final : public DrivenWrapList {
    REFLECTED(UIWrapContentEx, DrivenWrapList)
};

class UIWrapContentEy final : public DrivenWrapList {
    REFLECTED(UIWrapContentEy, DrivenWrapList)

    const std::vector<Handle<Node>>& Children() const { return Cells(); }
};

/// What the two controllers share. A cell is one row or one column, with a slot for each of its items.
class RecyclingList : public Component {
    REFLECTED(RecyclingList, Component)

    /// Creates the cells. A cell's wrap index is its place in the result.
    const std::vector<Handle<Node>>& PrepareCell(const Node& original);
    bool WasInitPrefab() const { return wasInitPrefab; }
    /// Creates the cells from `original`, names them by their wrap index and gives their `Row` components; a list that
    /// has its cells already gives none.
    template <std::derived_from<Component> Row>
    std::vector<Handle<Row>> PrepareRows(const Node& original) {
        std::vector<Handle<Row>> rows;
        if (wasInitPrefab) return rows;
        for (const Handle<Node>& cell : PrepareCell(original)) {
            cell->SetName(std::to_string(rows.size()));
            rows.push_back(cell->GetComponent<Row>());
        }
        return rows;
    }

    /// Creates the cells from `cellTemplate` and has `fill` show an item in each `Slot` of theirs that has one. The
    /// other slots are hidden.
    template <std::derived_from<Component> Slot>
    void FillWith(Action<Slot&, int> fill) {
        onInitItem = Bind(this, [this, fill](Node& cell, int, int index, int) {
            for (Slot* slot : cell.GetComponentsInTree<Slot>()) {
                slot->GetNode().SetActive(index < m_itemCount);
                if (index < m_itemCount) fill(*slot, index);
                ++index;
            }
        });
        if (!wasInitPrefab) PrepareCell(*cellTemplate);
    }
    /// Shows that many items, from the first one on.
    void ShowItems(size_t count);
    /// The same without moving the view.
    void RefreshItems(size_t count);

    /// Fills every cell again.
    void UpdateAllItem();
    /// Scrolls to the start, then fills every cell.
    void ResetChildPositions();
    /// Stops the view at its origin, and lays out and fills the cells from the first item on.
    void ResetPanelAndClildPos();

    /// From 0 at the start to 1 at the end; 0 when nothing can scroll.
    float GetCurrentScrollValue();
    float ScrollBarValue() const;
    virtual void SetScrollBarValue(float value);
    void SetScrollBarIsShow(bool show);

    /// Fills a cell: with its wrap index, and the indices of its first and last item, which may lie past the data.
    Action<Node&, int, int, int> onInitItem;
    Handle<Slider> verticalScrollBar;
    Handle<Node> cellTemplate;
    /// What the list says while it has no items, shown exactly then: why it is empty.
    Handle<Node> emptyNote;

protected:
    void OnCreate() override;

    virtual DrivenWrapList& List() = 0;
    virtual Vec3 CellStep() const = 0;
    virtual int CellCount() const = 0;
    virtual int ItemsPerCell() const = 0;
    virtual void SetItemCount(int count) = 0;
    /// How much longer the content is than the view.
    virtual float Overflow() const = 0;
    /// Jumps to where the bar says.
    virtual void SetPanelClipPos(float value) = 0;

    /// Switches wrapping off, and gives the number of cells that would hold all the items.
    int BeginRange(int count);
    void WrapBetween(int minIndex, int maxIndex);
    void ShowWithoutWrapping(int cells);
    void SetContentLength(std::optional<float> length, float viewLength);
    Vec2 ViewSize();
    void JumpTo(float distance);

private:
    void SetUpList();
    void OnInitializeItem(Node& cell, int wrapIndex, int realIndex);
    void OnScrollBar();
    void OnPanelMove();
    Vec3 Direction() const { return Normalized(CellStep()); }

    bool mIgnoreCallbacks = false;
    bool wasInitPrefab = false;
    std::vector<Handle<Node>> list;
    int m_itemCount = 0;

    FIELDS(verticalScrollBar, cellTemplate, emptyNote)
};

class UIWrapContentHelper final : public RecyclingList {
    REFLECTED(UIWrapContentHelper, RecyclingList)

    /// With `isTurnleft` the rows run downward; without it they wrap upward from the first.
    void SetItemRange(int count, bool isTurnleft);
    /// Works without a bar too.
    void SetScrollBarValue(float value) override;
    UIWrapContentEx& WrapContent();

    int cellHeight = 200;
    int maxColumns = 1;  ///< Items in a row.
    int maxRows = 1;     ///< Cells: one more than the view can show at least.

private:
    DrivenWrapList& List() override { return WrapContent(); }
    Vec3 CellStep() const override { return {0, -cellHeight, 0}; }
    int CellCount() const override { return maxRows; }
    int ItemsPerCell() const override { return maxColumns; }
    void SetItemCount(int count) override { SetItemRange(count, true); }
    float Overflow() const override { return maxCellHeight - panelClipHeight; }
    void SetPanelClipPos(float value) override;

    float maxCellHeight = 0;
    float panelClipHeight = 0;
    Handle<UIWrapContentEx> mWrapContent;

    FIELDS(cellHeight, maxColumns, maxRows, mWrapContent)
};

class UIWrapContentEyHelper final : public RecyclingList {
    REFLECTED(UIWrapContentEyHelper, RecyclingList)

    void SetItemRange(int count);
    /// Springs until the item is at the view's left edge, or the content's end at its right edge.
    void SetPanelPos(int index, float strength);
    UIWrapContentEy& WrapContent();

    int cellwidth = 200;
    int maxCount = 1;        ///< Cells: one more than the view can show at least.
    int maxRows = 1;         ///< Items in a column.
    bool openScale = false;  ///< A carousel: the first cell rests in the middle, and cells shrink as they leave it.
    Curve scaleCurve = Curve::Linear();

private:
    void OnLateUpdate() override;

    DrivenWrapList& List() override { return WrapContent(); }
    Vec3 CellStep() const override { return {cellwidth, 0, 0}; }
    int CellCount() const override { return maxCount; }
    int ItemsPerCell() const override { return maxRows; }
    void SetItemCount(int count) override { SetItemRange(count); }
    float Overflow() const override { return maxCellWidth - panelClipWidth; }
    void SetPanelClipPos(float value) override;

    float maxCellWidth = 0;
    float panelClipWidth = 0;
    int maxTempCount = 0;
    Handle<UIWrapContentEy> mWrapContent;

    FIELDS(cellwidth, maxCount, maxRows, openScale, scaleCurve, mWrapContent)
};

}  // namespace Common
