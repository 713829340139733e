/// A stack of cells of which one is shown. Dragging it aside reveals its neighbour, which takes its place when it is
/// let go far enough out.
#pragma once

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {
class Sprite;
class Widget;
}  // namespace Engine

namespace Common {

class UIOverlappedGrid;

/// The base of the cells, which fill themselves by item index.
class UIOverlappedCell : public Component {
    REFLECTED(UIOverlappedCell, Component)

    virtual void OnCellCreate(UIOverlappedGrid& grid, int creationIndex) = 0;
    virtual void OnCellSelect(int index) = 0;
    virtual void OnCellRefresh(int index) = 0;
    virtual void OnCellShow(int index) = 0;
    virtual void OnCellHide() = 0;

protected:
    friend class UIOverlappedGrid;

    Handle<UIOverlappedGrid> mParentGrid;
    int mCellIndex = 0;  ///< In the order of creation.
};

/// Passes the presses and drags on its node to the grid.
class UIOverlappedContents : public Component, public PointerHandler {
    REFLECTED(UIOverlappedContents, Component)

    Handle<UIOverlappedGrid> m_OverlappedGrid;  ///< By default the one around it.
    FIELDS(m_OverlappedGrid)

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
};

class UIOverlappedGrid : public Component {
    REFLECTED(UIOverlappedGrid, Component)

    NAMED_MEMBER_ENUM(DragMode, int, Horizontal, Vertical);
    /// `Static` has a cell for each item; `Dynamic` reuses its cells over the items that `SyncCell` tells of.
    NAMED_MEMBER_ENUM(CellMode, int, Static, Dynamic);
    NAMED_MEMBER_ENUM(ScrollShow, int, None, Always, Dragging);
    NAMED_MEMBER_ENUM(ScrollMode, int, Horizontal, Vertical);
    /// `Positive`, right or down, leads to the previous item, and `Negative` to the next.
    NAMED_MEMBER_ENUM(SwitchDirection, int, None, Negative, Positive);

    /// Starts over with that many new cells; a dynamic grid needs two at least.
    void InitGrid(int cellCount);
    /// Starts over with the cells that it has.
    void ReInitGrid();
    /// A dynamic grid does not switch until this has been called.
    void SyncCell(int index, int count);
    /// Shows the current cell and hides the others.
    void ShowGrid();
    void RefreshCell();

    // These reveal a neighbour.
    void DragNext() { Reveal(SwitchDirection::Negative); }
    void DragPrevious() { Reveal(SwitchDirection::Positive); }

    void Press(bool pressed);
    /// Follows the current pointer.
    void Drag();

    CellMode Mode() const { return m_CellMode; }
    bool Sliding() const { return mSlide; }
    bool Pressed() const { return mPressed; }

    Vec3 m_OverlapCenter{0};  ///< Where the hidden cells lie.
    DragMode m_DragMode = DragMode::Horizontal;
    CellMode m_CellMode = CellMode::Static;
    ScrollShow m_ScrollShow = ScrollShow::None;
    ScrollMode m_ScrollMode = ScrollMode::Horizontal;
    Handle<Node> m_ScrollPos;  ///< Where the thumb's track begins.
    float m_ScrollLen = 0;
    Handle<Sprite> m_ScrollSprite;  ///< The thumb: one unit long, from its node on.
    float m_BoundsDis = 200;        ///< How far a cell can be dragged; there its neighbour is full-sized and opaque.
    float m_ExtraDepth = 0.1f;
    float m_SwitchDis = 50;
    float m_Speed = 20;  ///< Of a slide, in units per frame.
    float m_Inertia = 0.3f;
    bool m_Zoom = false;
    float m_ZoomOnShow = 0.1f;
    bool m_Alpha = false;
    float m_AlphaOnShow = 0.1f;
    Handle<Node> m_CellPrefab;
    FIELDS(m_OverlapCenter, m_DragMode, m_CellMode, m_ScrollShow, m_ScrollMode, m_ScrollPos, m_ScrollLen,
           m_ScrollSprite, m_BoundsDis, m_ExtraDepth, m_SwitchDis, m_Speed, m_Inertia, m_Zoom, m_ZoomOnShow, m_Alpha,
           m_AlphaOnShow, m_CellPrefab)

private:
    using Cell = Handle<UIOverlappedCell>;

    void OnFirstFrame() override;
    void OnUpdate() override;

    void Initialize(int cellsToCreate);
    void AddCell();
    void ClearGrid(bool destroyCells);
    void HideCell(UIOverlappedCell& cell) const;
    void SelectCell(UIOverlappedCell& cell, int index) const;
    static void ShowCell(UIOverlappedCell& cell, int index);

    // A shift is a distance from the select centre along the drag axis, positive in the direction `Positive`.
    Vec3 SelectCenter() const { return m_OverlapCenter + kForward * m_ExtraDepth; }
    Vec3 DragAxis() const { return m_DragMode == DragMode::Horizontal ? kRight : -kUp; }
    float Shift() const;
    void SetShift(float shift);
    static SwitchDirection DirectionOf(float shift);

    bool CanSwitch(SwitchDirection direction) const;
    void ResetPrepareCell(SwitchDirection direction);
    void Reveal(SwitchDirection direction);
    void DropPreparedCell();

    void MoveCell(float step);
    void OnCellFree();
    void Slide();
    void EndSlide();
    void ZoomAndFade();
    void RestoreLooks();

    void UpdateThumb();
    void PlaceThumb();

    bool mInitialized = false;
    bool mNeedSync = true;
    std::vector<Cell> mCellList;
    int mCellCount = 0;  // of items
    Cell mCurrentCell, mPreparedCell;
    int mCurrentIndex = -1;
    int mPreparedIndex = -1;

    int mTouches = 0;
    bool mPressed = false;
    bool mSlide = false;
    float mSlidePos = 0;       // the shift that the slide ends at
    float mInertiaOffset = 0;  // a shift
    Vec2 mLastHintPos{0};      // the last touch point, in the grid's space

    int mScrollPart = 0;
    int mScrollTotal = 0;

    // What the neighbours looked like before they were zoomed and faded.
    std::vector<std::pair<Handle<Node>, Vec3>> m_ZoomCellDic;
    std::vector<std::pair<Handle<Widget>, float>> m_AlphaWidgetDic;
};

}  // namespace Common
