/*
 * Shows one cell of a stack and lets a drag swap it for a neighbour. Press and Drag, passed on by
 * UIOverlappedContents, shift the current cell, and when the shift changes sides Reveal shows the
 * neighbour there as the prepared cell. The last release chooses where the slide ends, OnUpdate
 * moves the cell there frame by frame, and EndSlide either makes the prepared cell the current one
 * or hides it. InitGrid or ReInitGrid has to come first, since without a current cell drags and
 * releases do nothing.
 */
#include "ui/widgets/UIOverlappedGrid.h"

#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Common {
namespace {

constexpr float kNearlyZero = 1e-3f;
// Applied once per update, whatever its length: after ten updates about a tenth is left.
constexpr float kInertiaKeptPerFrame = 0.7977f;
// A full fade takes half a second.
constexpr float kThumbFadePerSecond = 2;

// Keeps the first value only, as later calls see one that is already changed. RestoreLooks goes
// through the entries in order, so a second entry would win and leave the cell zoomed or faded.
template <class Key, class Value>
void RememberOnce(std::vector<std::pair<Handle<Key>, Value>>& memory, Key& key, const Value& value) {
    const bool isKnown = std::ranges::any_of(memory, [&](const auto& entry) { return entry.first.Get() == &key; });
    if (!isKnown) memory.emplace_back(key, value);
}

/// Those whose alpha passes to all the others.
std::vector<Widget*> OutermostWidgets(const Node& cell) {
    std::vector<Widget*> widgets = cell.GetComponentsInTree<Widget>();
    // Drops a widget that has another above it within the cell. Fading both would multiply their
    // alphas: 0.5 on each would show the inner one at 0.25.
    std::erase_if(widgets, [&](const Widget* widget) {
        const Handle<Widget> outer = widget->GetNode().Parent()->GetComponentInParents<Widget>();
        return outer && outer->GetNode().IsInside(cell);
    });
    return widgets;
}

}  // namespace

REFLECT(UIOverlappedCell);
REFLECT(UIOverlappedContents);

void UIOverlappedContents::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
}

void UIOverlappedContents::OnFirstFrame() {
    if (!m_OverlappedGrid) m_OverlappedGrid = GetNode().GetComponentInParents<UIOverlappedGrid>();
}

void UIOverlappedContents::OnPress(bool pressed) {
    if (m_OverlappedGrid) m_OverlappedGrid->Press(pressed);
}

void UIOverlappedContents::OnDrag(Vec2) {
    if (m_OverlappedGrid) m_OverlappedGrid->Drag();
}

REFLECT(UIOverlappedGrid);

void UIOverlappedGrid::InitGrid(int cellCount) {
    if (mInitialized) ClearGrid(true);
    // With a single cell, the neighbour that ResetPrepareCell finds in a dynamic grid would be the
    // current cell itself. So 0 or 1 creates none, and Initialize only logs its warning.
    Initialize(m_CellMode == CellMode::Dynamic && cellCount <= 1 ? 0 : cellCount);
}

void UIOverlappedGrid::ReInitGrid() {
    if (mInitialized) ClearGrid(false);
    Initialize(0);
}

// The count of items replaces the count of cells from AddCell; CanSwitch and the thumb go by it.
// The cell on show is not told of its new index here; ShowGrid or RefreshCell does that.
void UIOverlappedGrid::SyncCell(int index, int count) {
    if (m_CellMode != CellMode::Dynamic) return;
    mCurrentIndex = index;
    mCellCount = count;
    mNeedSync = false;
}

void UIOverlappedGrid::ShowGrid() {
    if (!mInitialized) return;
    // Goes over a copy, so that a cell's handler may change the list meanwhile.
    for (const Cell& cell : std::vector(mCellList)) {
        if (cell == mCurrentCell) {
            ShowCell(*cell, mCurrentIndex);
        } else {
            HideCell(*cell);
        }
    }
}

void UIOverlappedGrid::RefreshCell() {
    mTouches = 0;
    if (mInitialized && mCurrentCell && !mSlide) mCurrentCell->OnCellRefresh(mCurrentIndex);
}

void UIOverlappedGrid::Press(bool pressed) {
    // Counts the touches, so that only the last release frees the cell. The lower limit absorbs a
    // release whose press ClearGrid or RefreshCell has already forgotten.
    mTouches = std::max(mTouches + (pressed ? 1 : -1), 0);
    mPressed = mTouches > 0;
    if (pressed) {
        // A press catches a running slide: the cell stays where it is and its neighbour stays
        // revealed.
        mInertiaOffset = mSlidePos = 0;
        mSlide = false;
        mLastHintPos = GetNode().ToLocal(PointerRouter::Get().Current().pressPoint);
    } else if (!mPressed) {
        OnCellFree();
    }
}

void UIOverlappedGrid::Drag() {
    Pointer& pointer = PointerRouter::Get().Current();
    pointer.clickRule = Pointer::ClickRule::IfStill;
    const std::optional<Vec2> point = ScreenToPlane(GetNode(), pointer.position);
    if (!point) return;
    // Each step counts from the last point, and only along the drag axis: a move of (12, 5) shifts
    // a horizontal grid by 12.
    const float step = glm::dot(*point - std::exchange(mLastHintPos, *point), Vec2(DragAxis()));
    if (std::abs(step) > kNearlyZero) MoveCell(step);
}

void UIOverlappedGrid::OnFirstFrame() {
    if (!m_ScrollSprite) return;
    PlaceThumb();
    m_ScrollSprite->SetAlpha(0);
}

void UIOverlappedGrid::OnUpdate() {
    if (mSlide && mCurrentCell) Slide();
    if (m_ScrollSprite) UpdateThumb();
    // This fades during a drag too, so holding still before letting go leaves no flick.
    mInertiaOffset *= kInertiaKeptPerFrame;
}

void UIOverlappedGrid::Initialize(int cellsToCreate) {
    const bool isDynamic = m_CellMode == CellMode::Dynamic;
    mInitialized = true;
    mNeedSync = isDynamic;
    for (int i = 0; i < cellsToCreate; ++i) AddCell();
    if (mCellList.empty()) {
        Log::Warning("{}", isDynamic ? "UIOverlappedGrid DynamicInit error.CellList can not be empty"
                                     : "UIOverlappedGrid StaticInit error.CellList can not be empty");
        return;
    }
    mCurrentIndex = 0;
    mCurrentCell = mCellList.front();
    ShowCell(*mCurrentCell, 0);
    SelectCell(*mCurrentCell, 0);
}

void UIOverlappedGrid::AddCell() {
    if (!m_CellPrefab) return;
    Node& node = Instantiate(*m_CellPrefab, GetNode());
    node.SetActive(true);
    node.SetLocalPosition(m_OverlapCenter);
    const Cell cell = node.GetComponent<UIOverlappedCell>();
    if (!cell) {
        node.Destroy();
        return;
    }
    cell->mParentGrid = this;
    // Equals the cell's place in mCellList, by which ResetPrepareCell finds its neighbours.
    cell->mCellIndex = static_cast<int>(mCellList.size());
    cell->OnCellCreate(*this, cell->mCellIndex);
    mCellList.push_back(cell);
    ++mCellCount;
    node.SetActive(false);
}

// Without destroyCells the cells and mCellCount stay, for ReInitGrid to start over with.
void UIOverlappedGrid::ClearGrid(bool destroyCells) {
    mNeedSync = true;
    mInitialized = mSlide = false;
    mCurrentCell = mPreparedCell = nullptr;
    mCurrentIndex = mPreparedIndex = -1;
    mTouches = 0;
    mSlidePos = 0;
    if (destroyCells) {
        for (; !mCellList.empty(); mCellList.pop_back()) mCellList.back()->GetNode().Destroy();
        mCellCount = 0;
    }
    for (const Cell& cell : std::vector(mCellList)) HideCell(*cell);
    RestoreLooks();
}

void UIOverlappedGrid::HideCell(UIOverlappedCell& cell) const {
    cell.GetNode().SetLocalPosition(m_OverlapCenter);
    cell.OnCellHide();
    cell.GetNode().SetActive(false);
}

void UIOverlappedGrid::SelectCell(UIOverlappedCell& cell, int index) const {
    cell.GetNode().SetLocalPosition(SelectCenter());
    // Widgets draw in the order of the tree, and the shown cell covers its neighbours.
    cell.GetNode().SetSiblingIndex(GetNode().ChildCount() - 1);
    cell.OnCellSelect(index);
}

void UIOverlappedGrid::ShowCell(UIOverlappedCell& cell, int index) {
    cell.GetNode().SetActive(true);
    cell.OnCellShow(index);
}

// Needs a current cell, as SetShift does; the paths that lead here check for it first.
float UIOverlappedGrid::Shift() const {
    return glm::dot(mCurrentCell->GetNode().LocalPosition() - SelectCenter(), DragAxis());
}

void UIOverlappedGrid::SetShift(float shift) {
    mCurrentCell->GetNode().SetLocalPosition(SelectCenter() + DragAxis() * shift);
    ZoomAndFade();
}

UIOverlappedGrid::SwitchDirection UIOverlappedGrid::DirectionOf(float shift) {
    if (std::abs(shift) < kNearlyZero) return SwitchDirection::None;
    return shift > 0 ? SwitchDirection::Positive : SwitchDirection::Negative;
}

// With 5 items, index 0 refuses Positive and index 4 refuses Negative. None is allowed even before
// SyncCell.
bool UIOverlappedGrid::CanSwitch(SwitchDirection direction) const {
    if (direction == SwitchDirection::None) return true;
    if (mNeedSync || mCurrentIndex < 0) return false;
    return direction == SwitchDirection::Positive ? mCurrentIndex >= 1 : mCurrentIndex + 1 < mCellCount;
}

void UIOverlappedGrid::ResetPrepareCell(SwitchDirection direction) {
    mPreparedCell = nullptr;
    mPreparedIndex = -1;
    if (direction == SwitchDirection::None || !CanSwitch(direction) || !mCurrentCell) return;

    // Only a dynamic grid has more items than cells, and so ever goes round.
    const int step = direction == SwitchDirection::Positive ? -1 : 1;
    const int cells = static_cast<int>(mCellList.size());
    // Adding the number of cells keeps the left side of % from going negative: of 3 cells, the one
    // before cell 0 is (0 - 1 + 3) % 3 = 2, and the one after cell 2 is 0.
    mPreparedCell = mCellList[(mCurrentCell->mCellIndex + step + cells) % cells];
    mPreparedIndex = mCurrentIndex + step;
}

// At either end of the items this leaves mPreparedCell null, by which MoveCell and EndSlide know
// that there is nothing to switch to.
void UIOverlappedGrid::Reveal(SwitchDirection direction) {
    DropPreparedCell();
    ResetPrepareCell(direction);
    if (mPreparedCell) ShowCell(*mPreparedCell, mPreparedIndex);
}

void UIOverlappedGrid::DropPreparedCell() {
    if (mPreparedCell) HideCell(*mPreparedCell);
    ResetPrepareCell(SwitchDirection::None);
}

void UIOverlappedGrid::MoveCell(float step) {
    if (!mCurrentCell) {
        mInertiaOffset = 0;
        return;
    }
    const float from = Shift();
    float to = std::clamp(from + step, -m_BoundsDis, m_BoundsDis);
    if (DirectionOf(to) != DirectionOf(from)) {
        Reveal(DirectionOf(to));
        // Without a neighbour on that side the cell stops at the centre: on item 0, a step of 50
        // from -30 ends at 0 and not at 20.
        if (!mPreparedCell) to = 0;
    }
    SetShift(to);
    // Counts the movement made, not the one asked for, so pushing on against a bound adds nothing.
    mInertiaOffset += (to - from) * m_Inertia;
}

void UIOverlappedGrid::OnCellFree() {
    if (!mCurrentCell) return;
    const float projected = std::clamp(Shift() + std::exchange(mInertiaOffset, 0), -m_BoundsDis, m_BoundsDis);
    const SwitchDirection heading = DirectionOf(projected);
    const SwitchDirection side = DirectionOf(Shift());
    // With the default distances, a shift of 40 and an inertia of 15 make 55, which switches; an
    // inertia of 5 makes 45, and the cell goes back. A shift of 20 flicked by -80 projects to -60
    // but goes back too, as its neighbour on the other side is not the one revealed.
    const bool switches = std::abs(projected) >= m_SwitchDis &&
                          (heading == side || (side == SwitchDirection::None && CanSwitch(heading)));
    // A flick from the very centre has not revealed the cell that it switches to.
    if (switches && !mPreparedCell) Reveal(heading);
    mSlidePos = switches ? std::copysign(m_BoundsDis, projected) : 0;
    mSlide = true;
}

void UIOverlappedGrid::Slide() {
    if (std::abs(mSlidePos - Shift()) < kNearlyZero) {
        EndSlide();
    } else {
        // At the default speed, the way from 40 to 200 takes eight frames, and the next one ends
        // the slide.
        SetShift(MoveTowards(Shift(), mSlidePos, m_Speed));
    }
}

void UIOverlappedGrid::EndSlide() {
    // Comes before the switch, so that the prepared cell takes over with its own scale and alpha.
    RestoreLooks();
    mSlide = false;
    // A target of 0 means that the cell went back to the centre, so the neighbour is hidden again.
    if (std::exchange(mSlidePos, 0) == 0 || !mPreparedCell) {
        DropPreparedCell();
        return;
    }
    HideCell(*mCurrentCell);
    mCurrentCell = std::exchange(mPreparedCell, nullptr);
    mCurrentIndex = std::exchange(mPreparedIndex, -1);
    SelectCell(*mCurrentCell, mCurrentIndex);
}

void UIOverlappedGrid::ZoomAndFade() {
    if (!mPreparedCell || std::abs(m_BoundsDis) < kNearlyZero) return;
    // Halfway out, at 100 of 200, the default m_ZoomOnShow of 0.1 gives a scale of 0.55.
    const float share = std::abs(Shift()) / m_BoundsDis;
    Node& neighbour = mPreparedCell->GetNode();
    if (m_Zoom) {
        RememberOnce(m_ZoomCellDic, neighbour, neighbour.LocalScale());
        neighbour.SetLocalScale({Vec2(Lerp(m_ZoomOnShow, 1.0f, share)), 1});
    }
    if (!m_Alpha) return;
    for (Widget* widget : OutermostWidgets(neighbour)) {
        RememberOnce(m_AlphaWidgetDic, *widget, widget->Alpha());
        widget->SetAlpha(Lerp(m_AlphaOnShow, 1.0f, share));
    }
}

void UIOverlappedGrid::RestoreLooks() {
    for (const auto& [node, scale] : std::exchange(m_ZoomCellDic, {})) {
        // The handle may be empty by now, as ClearGrid destroys cells before it calls this.
        if (node) node->SetLocalScale(scale);
    }
    for (const auto& [widget, alpha] : std::exchange(m_AlphaWidgetDic, {})) {
        if (widget) widget->SetAlpha(alpha);
    }
}

void UIOverlappedGrid::UpdateThumb() {
    const bool isShown =
        m_ScrollShow == ScrollShow::Always || (m_ScrollShow == ScrollShow::Dragging && (mSlide || mTouches > 0));
    // A hidden thumb is not moved; it catches up once it is to be shown.
    if (isShown && (mScrollPart != mCurrentIndex || mScrollTotal != mCellCount)) {
        mScrollPart = mCurrentIndex;
        mScrollTotal = mCellCount;
        PlaceThumb();
    }
    m_ScrollSprite->SetAlpha(
        MoveTowards(m_ScrollSprite->Alpha(), isShown ? 1 : 0, kThumbFadePerSecond * Time::Delta()));
}

void UIOverlappedGrid::PlaceThumb() {
    const bool horizontal = m_ScrollMode == ScrollMode::Horizontal;
    // At least 1, so that an empty grid neither divides by zero nor gives the clamp below an upper
    // limit under its lower one. An index of -1 becomes 0.
    const int total = std::max(mScrollTotal, 1);
    const int part = std::clamp(mScrollPart, 0, total - 1);

    Node& thumb = m_ScrollSprite->GetNode();
    // The w of 0 keeps translation out of the product, which is a direction with a length.
    const Vec4 track((horizontal ? kRight : -kUp) * m_ScrollLen, 0);
    const Vec3 trackInParent = RelativeMatrix(GetNode(), *thumb.Parent()).value_or(Mat4(1)) * track;
    Vec3 scale = thumb.LocalScale();
    // A track of 300 with 5 items makes the thumb 60 long, and part 2 then lies 120 from the
    // start.
    scale[horizontal ? 0 : 1] = glm::length(trackInParent) / total;
    thumb.SetLocalScale(scale);

    if (!m_ScrollPos) return;
    const Vec3 start = RelativeMatrix(*m_ScrollPos, *thumb.Parent()).value_or(Mat4(1))[3];
    thumb.SetLocalPosition(start + trackInParent * (static_cast<float>(part) / total));
}

}  // namespace Common
