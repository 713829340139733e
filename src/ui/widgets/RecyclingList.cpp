/*
 * Shows long data with a few cells that a wrap list moves and refills as the view scrolls.
 * PrepareCell comes before a range is set, since it makes the cells and switches wrapping off.
 * Setting a range counts the cells needed, then either turns wrapping on between two index limits
 * or lays the cells out fixed. The wrap list asks for content by cell index, which becomes a range
 * of items for onInitItem. Scroll bar and panel follow each other, and mIgnoreCallbacks breaks the
 * circle.
 */
#include "ui/widgets/RecyclingList.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Panel.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/scrolling/ScrollView.h"

namespace Common {
namespace {

constexpr float kSmallestCarouselFactor = 0.75f;
constexpr float kCarouselReach = 1000;

}  // namespace

REFLECT(DrivenWrapList);
REFLECT(UIWrapContentEx);
REFLECT(UIWrapContentEy);

Handle<Panel> DrivenWrapList::CachedPanel() {
    // A search that finds nothing is not kept and runs again on the next call.
    if (!m_cachedPanel) m_cachedPanel = GetNode().GetComponentInParents<Panel>();
    return m_cachedPanel;
}

Handle<ScrollView> DrivenWrapList::CachedView() {
    if (!m_cachedView) m_cachedView = FindView();
    return m_cachedView;
}

REFLECT(RecyclingList);

const std::vector<Handle<Node>>& RecyclingList::PrepareCell(const Node& original) {
    list.clear();
    SetUpList();
    for (int i = 0; i < CellCount(); ++i) {
        Node& cell = Instantiate(original, GetNode());
        cell.SetLocalPosition(CellStep() * static_cast<float>(i));
        cell.SetActive(true);
        list.emplace_back(cell);
    }
    List().SortCells();
    wasInitPrefab = true;
    return list;
}

void RecyclingList::ShowItems(size_t count) {
    SetItemCount(static_cast<int>(count));
    ResetPanelAndClildPos();
}

void RecyclingList::RefreshItems(size_t count) {
    SetItemCount(static_cast<int>(count));
    UpdateAllItem();
}

void RecyclingList::UpdateAllItem() {
    List().UpdateAllItem();
}

void RecyclingList::ResetChildPositions() {
    if (const Handle<ScrollView> view = List().CachedView()) {
        view->ResetPosition();
        view->restrictToContent = true;
    }
    UpdateAllItem();
}

void RecyclingList::ResetPanelAndClildPos() {
    const Handle<ScrollView> view = List().CachedView();
    if (!view) return;
    // Wrapping on the way back would only fill the cells twice.
    const bool wraps = List().IsEnabled();
    List().SetEnabled(false);
    view->ReturnToOrigin();
    view->restrictToContent = true;
    List().SetEnabled(wraps);
    List().ResetCellPositions();
}

float RecyclingList::GetCurrentScrollValue() {
    const Handle<Panel> panel = List().CachedPanel();
    if (!panel || Overflow() <= 0) return 0;
    // The panel moves against Direction as the list scrolls: 100 back with an overflow of 400
    // gives 0.25. The check above also keeps the divisor from being zero.
    return Clamp01(-glm::dot(panel->GetNode().LocalPosition(), Direction()) / Overflow());
}

float RecyclingList::ScrollBarValue() const {
    return verticalScrollBar ? verticalScrollBar->Value() : 0;
}

void RecyclingList::SetScrollBarValue(float value) {
    if (verticalScrollBar) verticalScrollBar->SetValue(value);
}

void RecyclingList::SetScrollBarIsShow(bool show) {
    // Only the alpha changes, so a hidden bar goes on following the panel.
    if (verticalScrollBar) verticalScrollBar->SetAlpha(show ? 1 : 0);
}

void RecyclingList::OnCreate() {
    // A window may have filled the list while its page was still hidden.
    if (!wasInitPrefab) SetUpList();
}

int RecyclingList::BeginRange(int count) {
    // Wrapping stays off until WrapBetween has set both limits, so that it does not run on a
    // half-changed range.
    List().SetEnabled(false);
    m_itemCount = std::max(count, 0);
    if (emptyNote) emptyNote->SetActive(m_itemCount == 0);
    const int perCell = std::max(ItemsPerCell(), 1);
    // Rounds up: 10 items at 3 per cell need 4 cells, and 0 items need none.
    return (m_itemCount + perCell - 1) / perCell;
}

void RecyclingList::WrapBetween(int minIndex, int maxIndex) {
    List().minIndex = minIndex;
    List().maxIndex = maxIndex;
    List().SetEnabled(true);
    // ShowWithoutWrapping may have hidden some of them for shorter data.
    for (const Handle<Node>& cell : list) cell->SetActive(true);
}

void RecyclingList::ShowWithoutWrapping(int cells) {
    for (int i = 0; i < std::ssize(list); ++i) {
        // Nothing else would bring back the cells that longer data had wrapped away.
        list[i]->SetLocalPosition(CellStep() * static_cast<float>(i));
        list[i]->SetActive(i < cells);
    }
}

// A view of 300 with an overflow of 700 gives the bar a share of 0.3. The call at the end moves
// the bar to where the panel now stands within the new length.
void RecyclingList::SetContentLength(std::optional<float> length, float viewLength) {
    if (const Handle<ScrollView> view = List().CachedView()) view->SetContentLength(length);
    if (const Handle<ScrollBar> bar = verticalScrollBar.As<ScrollBar>()) {
        bar->SetVisibleShare(Overflow() > 0 ? viewLength / (viewLength + Overflow()) : 1);
    }
    OnPanelMove();
}

Vec2 RecyclingList::ViewSize() {
    const Handle<Panel> panel = List().CachedPanel();
    return panel ? panel->ClipSize() : Vec2(0);
}

void RecyclingList::JumpTo(float distance) {
    const Handle<Panel> panel = List().CachedPanel();
    if (!panel || Overflow() <= 0) return;
    // A movement still running would carry the panel off again.
    if (const Handle<ScrollView> view = List().CachedView()) view->Stop();
    panel->GetNode().SetLocalPosition(-Direction() * distance);
    // The opposite offset keeps the clipping window in place while the content moves.
    panel->SetClipOffset(Direction() * distance);
}

void RecyclingList::SetUpList() {
    List().itemSize = static_cast<int>(glm::length(CellStep()));
    List().onInitItem = Bind(this, &RecyclingList::OnInitializeItem);
    List().SetEnabled(false);

    const Handle<ScrollView> view = List().CachedView();
    if (!verticalScrollBar || !view) return;
    // Set before the handler is added, so that this reset does not move the panel.
    verticalScrollBar->SetValue(0);
    verticalScrollBar->onChange.Add(Bind(this, &RecyclingList::OnScrollBar));
    view->onMove.Add(Bind(this, &RecyclingList::OnPanelMove));
}

void RecyclingList::OnInitializeItem(Node& cell, int wrapIndex, int realIndex) {
    // A range from 1 - rows to 0 gives negative indices, hence the absolute value: at 3 per cell,
    // index -2 means items 6 to 8. The last cell's range may pass the end of the data, as with 9
    // to 11 for 10 items, so onInitItem has to check.
    const int first = std::abs(realIndex) * ItemsPerCell();
    onInitItem(cell, wrapIndex, first, first + ItemsPerCell() - 1);
}

void RecyclingList::OnScrollBar() {
    // Moving the panel can report back through OnPanelMove, which the flag turns away; OnPanelMove
    // holds off this method in the same way.
    if (std::exchange(mIgnoreCallbacks, true)) return;
    SetPanelClipPos(ScrollBarValue());
    mIgnoreCallbacks = false;
}

void RecyclingList::OnPanelMove() {
    if (!verticalScrollBar || std::exchange(mIgnoreCallbacks, true)) return;
    verticalScrollBar->SetValue(GetCurrentScrollValue());
    mIgnoreCallbacks = false;
}

REFLECT(UIWrapContentHelper);

void UIWrapContentHelper::SetItemRange(int count, bool isTurnleft) {
    const int rows = BeginRange(count);
    maxCellHeight = static_cast<float>(rows * cellHeight);
    panelClipHeight = ViewSize().y;
    if (count < maxColumns * maxRows) {
        ShowWithoutWrapping(rows);
    } else if (isTurnleft) {
        // Four rows use the indices -3 to 0.
        WrapBetween(1 - rows, 0);
    } else {
        WrapBetween(0, rows - 1);
    }
    SetContentLength(isTurnleft ? std::optional(maxCellHeight) : std::nullopt, panelClipHeight);
}

void UIWrapContentHelper::SetScrollBarValue(float value) {
    if (verticalScrollBar) {
        // The bar's change handler then moves the panel; without a bar the panel is moved
        // directly.
        RecyclingList::SetScrollBarValue(value);
    } else {
        SetPanelClipPos(value);
    }
}

UIWrapContentEx& UIWrapContentHelper::WrapContent() {
    if (!mWrapContent) mWrapContent = GetNode().GetOrAddComponent<UIWrapContentEx>();
    return *mWrapContent;
}

void UIWrapContentHelper::SetPanelClipPos(float value) {
    JumpTo(Overflow() * value);
}

REFLECT(UIWrapContentEyHelper);

void UIWrapContentEyHelper::SetItemRange(int count) {
    maxTempCount = count;
    const int columns = BeginRange(count);
    maxCellWidth = static_cast<float>(columns * cellwidth);
    panelClipWidth = ViewSize().x;
    // A count of exactly maxCount times maxRows still does without wrapping.
    if (maxCount * maxRows < count) {
        WrapBetween(0, columns - 1);
    } else {
        ShowWithoutWrapping(columns);
    }
    // A carousel goes on until its last cell is where its first one rests.
    SetContentLength(openScale ? maxCellWidth - cellwidth + panelClipWidth : maxCellWidth, panelClipWidth);
}

void UIWrapContentEyHelper::SetPanelPos(int index, float strength) {
    const Handle<ScrollView> view = List().CachedView();
    if (!view) return;
    // Ten items of width 100 in a view of 300 give a limit of 700, so index 9 springs to x -700
    // and not to -900.
    const float limit = static_cast<float>(maxTempCount * cellwidth) - ViewSize().x;
    view->SpringTo({-std::min(static_cast<float>(index * cellwidth), limit), 0, 0}, strength);
}

UIWrapContentEy& UIWrapContentEyHelper::WrapContent() {
    if (!mWrapContent) mWrapContent = GetNode().GetOrAddComponent<UIWrapContentEy>();
    return *mWrapContent;
}

void UIWrapContentEyHelper::OnLateUpdate() {
    if (!openScale || !List().CachedView()) return;
    const float scrolled = List().CachedView()->GetNode().LocalPosition().x;
    for (const Handle<Node>& cell : WrapContent().Children()) {
        const float distance = std::abs(cell->LocalPosition().x + scrolled);
        // At the resting place the factor is 1, and 400 away from it 0.75 + 0.25 * 0.6 = 0.9. The
        // curve turns the factor into the cell's scale.
        const float factor = Lerp(kSmallestCarouselFactor, 1.0f, 1 - distance / kCarouselReach);
        cell->SetLocalScale(Vec3(scaleCurve.Evaluate(factor)));
    }
}

void UIWrapContentEyHelper::SetPanelClipPos(float value) {
    // With ten columns of 100 a carousel runs over 900, which brings its last cell to the first
    // one's place.
    JumpTo((openScale ? maxCellWidth - cellwidth : Overflow()) * value);
}

}  // namespace Common
