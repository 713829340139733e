/*
 * Keeps all lines in itemDataList and a short run of cells for neighbouring lines in itemList,
 * both in the same order. The owner's callbacks supply, fill and take back the cells; filling must
 * store the line in the cell, because a cell's place is found by looking its line up again. Each
 * frame CheckList adjusts both ends of the run, then notes the furthest line seen, sets the lock
 * and broadcasts the unread count. ShowAllItems makes cells itself, while ShowSingleItem only
 * stores the line and leaves its cell to CheckList.
 */
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"

#include <algorithm>
#include <cmath>

#include "core/Messenger.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/scrolling/ScrollView.h"

namespace Common {

namespace {

/// Cells kept beyond the visible ones at each end.
constexpr size_t kMarginCells = 3;
/// How fast the glide to the end scrolls, in wheel turns a second (negative: towards the end).
constexpr float kGlidePerSecond = -5;
/// How close to the end counts as there.
constexpr float kEndProgress = 0.999f;

/// The extent of the cell's widgets in its own space; none when it shows nothing.
std::optional<Rect> BoundsOf(const DFSItemCtrl& cell) {
    return BoundsOfWidgets(cell.GetNode(), cell.GetNode());
}

}  // namespace

REFLECT(DFSItemCtrl);
REFLECT(DynamicFlexibleSizeScrollView);

void DFSItemCtrl::SetData(const DFSLine& info, int index) {
    if (!info) return;
    // The view finds the lines before and after this cell through this record, so an override has
    // to keep storing it.
    data = info;
    RefreshItemName(index);
}

void DFSItemCtrl::RefreshItemName(int index) {
    GetNode().SetName(std::to_string(index));
}

void DynamicFlexibleSizeScrollView::OnDisable() {
    // A stopped routine never reaches its own last lines, so the flag is lowered here, and
    // DragOnBottom is not called.
    if (m_isMoving) {
        m_moving.Stop();
        m_isMoving = false;
    }
}

void DynamicFlexibleSizeScrollView::FindComponents() {
    if (!sv) sv = GetNode().GetComponent<ScrollView>();
    if (sv && !currUIPanel) currUIPanel = sv->GetPanel();
    if (!table) table = GetNode().GetComponentInTree<LayoutTable>();
    if (sv) {
        // This runs with every show; removing the handler first keeps it from being added twice.
        sv->onDragEnd.Remove(Bind(this, &DynamicFlexibleSizeScrollView::OnDragFinished));
        sv->onDragEnd.Add(Bind(this, &DynamicFlexibleSizeScrollView::OnDragFinished));
    }
}

void DynamicFlexibleSizeScrollView::ShowAllItems(const std::vector<DFSLine>& lines) {
    FindComponents();
    if (sv && currUIPanel) {
        sv->Stop();
        currUIPanel->SetClipOffset(originalPanelClipOffset);
        sv->GetNode().SetLocalPosition(originalPanelPosition);
    }
    if (table) table->GetNode().SetLocalPosition(originalTablePosition);
    // The lines join those already held, which is why RecycleAllChatInfoCell has to come before a
    // full show.
    itemDataList.insert(itemDataList.end(), lines.begin(), lines.end());

    const size_t count = itemDataList.size();
    const size_t shown = std::min(count, static_cast<size_t>(std::max(itemCount, 0)));
    for (size_t i = count - shown; i < count; ++i) AddItem(itemDataList[i]);
    ResetPanelStatus();
}

void DynamicFlexibleSizeScrollView::ShowSingleItem(const DFSLine& line, bool forceUpdate) {
    if (!line) return;
    FindComponents();
    itemDataList.push_back(line);
    if (itemDataList.size() > kMostSingleLines) {
        // A cell may still show the dropped line. LineIndexOf then finds nothing for it, and
        // Addfirst adds nothing above it.
        itemDataList.erase(itemDataList.begin());
        // The furthest line seen moved up with the others.
        curMaxShow = std::max(curMaxShow - 1, -1);
    }
    const bool own = IsOwn(line);
    if (isLock && !own) return;
    if (table) table->Reposition();
    // An unlocked view resets for any line; a locked one gets this far only with the player's own
    // line, and resets only when forced.
    if (sv && (!isLock || forceUpdate)) sv->ResetPosition();
}

void DynamicFlexibleSizeScrollView::RecycleAllChatInfoCell() {
    // The callback receives the list itself, so it has to run before the list is cleared.
    if (recycleAllChatInfoCell) recycleAllChatInfoCell(itemList);
    itemList.clear();
    itemDataList.clear();
    // A new list starts unread and unlocked, so that an emptied view takes its next lines at once.
    isLock = false;
    curMaxShow = -1;
    lastShowItem = {};
}

void DynamicFlexibleSizeScrollView::AddItem(const DFSLine& line) {
    if (!line || !getItemCtrl || !onInitItem) return;
    const Handle<DFSItemCtrl> cell = getItemCtrl();
    if (!cell) return;
    // The line must already be in itemDataList, since its index there is passed to onInitItem.
    const std::optional<int> index = IndexOf(line);
    if (!index) return;
    itemList.push_back(cell);
    if (table) cell->GetNode().SetParent(table->GetNode());
    onInitItem(*cell, line, *index);
    if (IsOwn(line)) {
        if (sv) sv->ResetPosition();
        if (table) table->RepositionLater();
    }
}

void DynamicFlexibleSizeScrollView::ResetPanelStatus() {
    // The cells are laid out first, so that the scroll view is reset with them in their new
    // places.
    if (table) table->Reposition();
    if (sv) sv->ResetPosition();
}

void DynamicFlexibleSizeScrollView::Reposition() {
    if (sv) sv->ResetPosition();
    if (table) table->Reposition();
}

void DynamicFlexibleSizeScrollView::OnUpdate() {
    if (emptyNote && emptyNote->IsActiveSelf() != itemDataList.empty()) emptyNote->SetActive(itemDataList.empty());
    CheckList();
}

void DynamicFlexibleSizeScrollView::CheckList() {
    if (!onInitItem || itemList.empty()) return;
    // Handles whose cell is gone are dropped first, because the code below dereferences each one
    // unchecked.
    std::erase_if(itemList, [](const Handle<DFSItemCtrl>& cell) { return !cell; });
    if (itemList.empty()) return;

    // An end grows while one of its three outermost cells is in view, and shrinks once the fourth
    // is out of view too. Shrinking therefore leaves three hidden cells, too many to grow again at
    // once, so the end does not flicker between the two. Each end changes by at most one cell a
    // frame.
    if (IsShown(0) || (itemList.size() >= 3 && (IsShown(1) || IsShown(2)))) {
        Addfirst();
    } else if (itemList.size() >= 5 && !IsShown(kMarginCells)) {
        RemoveFirst();
    }
    // The count is read again because the step above may have changed it.
    const size_t n = itemList.size();
    if (IsShown(n - 1) || (n >= 2 && IsShown(n - 2)) || (n >= 3 && IsShown(n - 3))) {
        AddLast();
    } else if (n >= 5 && !IsShown(n - 1 - kMarginCells)) {
        RemoveLast();
    }

    FollowFurthestSeen();
    // With lines but no cell above the bottom edge, the lock stays as it was and nothing is
    // broadcast this frame.
    if (!lastShowItem && !itemDataList.empty()) return;
    UpdateLock();
}

void DynamicFlexibleSizeScrollView::FollowFurthestSeen() {
    lastShowItem = {};
    if (!currUIPanel) return;
    const float bottom = currUIPanel->WorldCorners()[0].y;
    // Cells run from top to bottom, so the last match is the lowest one whose origin is above the
    // edge.
    for (const Handle<DFSItemCtrl>& cell : itemList) {
        if (cell->GetNode().Position().y > bottom) lastShowItem = cell;
    }
    if (!lastShowItem) return;
    // A cell whose line has left the list counts as the first.
    curMaxShow = std::max(curMaxShow, LineIndexOf(*lastShowItem).value_or(0));
}

void DynamicFlexibleSizeScrollView::UpdateLock() {
    if (itemDataList.empty()) {
        isLock = false;
        Messenger<bool, int>::Broadcast(Str_RefreshTipCount, false, 0);
        return;
    }
    // Locked is the starting assumption; only a last cell that carries the newest line and is in
    // view lifts it.
    isLock = true;
    const DFSItemCtrl& last = *itemList.back();
    if (last.widget && last.Data() == itemDataList.back()) isLock = !IsShown(last);
    const int unread = UnreadCount();
    Messenger<bool, int>::Broadcast(Str_RefreshTipCount, isLock && unread > 0, unread);
}

int DynamicFlexibleSizeScrollView::UnreadCount() const {
    return std::max(static_cast<int>(itemDataList.size()) - 1 - curMaxShow, 0);
}

void DynamicFlexibleSizeScrollView::Addfirst() {
    const std::optional<int> first = LineIndexOf(*itemList.front());
    if (!first || *first < 1) return;
    const Handle<DFSItemCtrl> cell = TakeCell();
    if (!cell) return;
    const int index = *first - 1;
    if (table) cell->GetNode().SetParent(table->GetNode());
    cell->GetNode().SetSiblingIndex(0);
    // Filling comes before measuring, because BoundsOf reads the widgets that the callback sets
    // up.
    onInitItem(*cell, itemDataList[index], index);
    itemList.insert(itemList.begin(), cell);

    // The new cell's bottom edge sits `offset` above the top of the cell below it.
    const DFSItemCtrl& below = *itemList[1];
    const Vec3 belowAt = below.GetNode().LocalPosition();
    const float belowTop = belowAt.y + BoundsOf(below).value_or(Rect{}).Max().y;
    const float ownBottom = BoundsOf(*cell).value_or(Rect{}).Min().y;
    // Say the cell below lies at -100 and reaches 20 above its origin, so its top is at -80. With
    // an offset of 4 and an own bottom of -30, the new cell goes to -80 + 4 + 30 = -46, and its
    // bottom edge to -76.
    cell->GetNode().SetLocalPosition({belowAt.x, belowTop + offset - ownBottom, belowAt.z});
}

void DynamicFlexibleSizeScrollView::AddLast() {
    const std::optional<int> last = LineIndexOf(*itemList.back());
    if (!last || *last >= static_cast<int>(itemDataList.size()) - 1) return;
    const Handle<DFSItemCtrl> cell = TakeCell();
    if (!cell) return;
    const int index = *last + 1;
    if (table) cell->GetNode().SetParent(table->GetNode());
    onInitItem(*cell, itemDataList[index], index);
    itemList.push_back(cell);

    // The new cell's top edge sits `offset` below the bottom of the cell above it.
    const DFSItemCtrl& above = *itemList[itemList.size() - 2];
    const Vec3 aboveAt = above.GetNode().LocalPosition();
    const float aboveBottom = aboveAt.y + BoundsOf(above).value_or(Rect{}).Min().y;
    const float ownTop = BoundsOf(*cell).value_or(Rect{}).Max().y;
    // The mirror image of Addfirst: a bottom at -120, an offset of 4 and an own top of 15 give
    // -139.
    cell->GetNode().SetLocalPosition({aboveAt.x, aboveBottom - offset - ownTop, aboveAt.z});
}

void DynamicFlexibleSizeScrollView::RemoveFirst() {
    if (!itemList.empty() && !IsShown(0)) Forget(0);
}

void DynamicFlexibleSizeScrollView::RemoveLast() {
    if (!itemList.empty() && !IsShown(itemList.size() - 1)) Forget(itemList.size() - 1);
}

void DynamicFlexibleSizeScrollView::Forget(size_t cellIndex) {
    // The handle is copied because the erase removes the list's own, and the callback still needs
    // the cell.
    const Handle<DFSItemCtrl> cell = itemList[cellIndex];
    itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(cellIndex));
    if (recycleChatInfoCell) recycleChatInfoCell(*cell);
}

void DynamicFlexibleSizeScrollView::OnDragFinished() {
    if (IsAtEnd()) DragOnBottom();
}

void DynamicFlexibleSizeScrollView::Move2Bottom() {
    m_moving.Stop();
    // The flag goes up before the routine starts, so a glide that ends at once cannot be left
    // marked as moving.
    m_isMoving = true;
    m_moving = StartRoutine(ScrollToEnd());
}

Routine DynamicFlexibleSizeScrollView::ScrollToEnd() {
    // A view that is gone, not vertical or has nothing to scroll skips the loop, and DragOnBottom
    // is still called.
    while (sv && sv->IsVertical() && sv->CanScroll()) {
        sv->Scroll(kGlidePerSecond * Time::Delta());
        co_await NextFrame();
        if (IsAtEnd()) break;
    }
    m_isMoving = false;
    DragOnBottom();
}

bool DynamicFlexibleSizeScrollView::IsAtEnd() const {
    return !sv || !sv->CanScroll() || sv->Progress() >= kEndProgress;
}

void DynamicFlexibleSizeScrollView::AutoDragUIPanelByData(const DFSLine& line) {
    SetPanelClipOff({0, GetOffsetHeight(line) + dragOffset});
}

float DynamicFlexibleSizeScrollView::GetOffsetHeight(const DFSLine& line) {
    if (itemList.empty() || !sv) return 0;
    const DFSItemCtrl& first = *itemList.front();
    const float nearness = first.GetNode().LocalPosition().y + sv->GetNode().LocalPosition().y - maxHeight;
    const auto worldHeight = [](const DFSItemCtrl& cell) {
        const std::optional<Rect> bounds = BoundsOf(cell);
        return bounds ? bounds->height * cell.GetNode().WorldScale().y : 0.0f;
    };
    // When the first cell lies within tmpVal of maxHeight, its own height is used: 300 + 50 - 200
    // is 150, within 200. Otherwise the line is filled into measureItem, which is outside
    // itemList, and measured there.
    if (std::abs(nearness) <= tmpVal) return worldHeight(first);
    if (!measureItem || !onInitItem) return 0;
    measureItem->GetNode().SetActive(true);
    // The 0 is not the line's place in the list.
    onInitItem(*measureItem, line, 0);
    const float height = worldHeight(*measureItem);
    measureItem->GetNode().SetActive(false);
    return height;
}

void DynamicFlexibleSizeScrollView::SetPanelClipOff(Vec2 shift) {
    if (!currUIPanel) return;
    const Vec2 clip = currUIPanel->ClipOffset() - shift;
    currUIPanel->SetClipOffset(clip);
    Node& panelNode = currUIPanel->GetNode();
    // Clip offset and node move in opposite directions, so the window stays put while the content
    // slides: from 0, a shift of 30 gives a clip of -30 and a node height of 30.
    panelNode.SetLocalPosition({panelNode.LocalPosition().x, -clip.y, 0});
}

Handle<DFSItemCtrl> DynamicFlexibleSizeScrollView::TakeCell() {
    return getItemCtrl ? getItemCtrl() : Handle<DFSItemCtrl>{};
}

bool DynamicFlexibleSizeScrollView::IsShown(const DFSItemCtrl& cell) const {
    // Without a panel or a running widget a cell counts as out of view, which keeps the lock on if
    // it is the last one.
    return cell.widget && cell.widget->IsRunning() && currUIPanel && currUIPanel->Shows(*cell.widget);
}

std::optional<int> DynamicFlexibleSizeScrollView::IndexOf(const DFSLine& line) const {
    // The search starts at the oldest line, so a record listed twice yields its earlier place.
    const auto found = std::ranges::find(itemDataList, line);
    if (found == itemDataList.end()) return std::nullopt;
    return static_cast<int>(found - itemDataList.begin());
}

std::optional<int> DynamicFlexibleSizeScrollView::LineIndexOf(const DFSItemCtrl& cell) const {
    return IndexOf(cell.Data());
}

}  // namespace Common
