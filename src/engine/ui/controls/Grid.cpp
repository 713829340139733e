/*
 * Places the children of a node in lines. Arranger gathers the children and hands a list that is
 * not empty to Place, at once through Reposition or in the late update after RepositionLater. Grid
 * steps by a fixed cell size, while LayoutTable measures the children first and then aligns their
 * boxes. Both shift the whole by its pivot.
 */
#include "engine/ui/controls/Grid.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "engine/ui/scrolling/ScrollView.h"

namespace Engine {
namespace {

void MoveTo(Node& node, Vec2 position) {
    node.SetLocalPosition({position, node.LocalPosition().z});
}

/// From the node to the top left corner of a whole of that size.
Vec2 TopLeft(Vec2 size, Vec2 pivot) {
    // With pivot (0, 1) this is zero; with (0.5, 0.5) and size (200, 100) it is (-100, 50).
    return size * Vec2(-pivot.x, 1 - pivot.y);
}

/// Where each of the lengths begins when they are laid end to end, and lastly where they all end.
std::vector<float> Offsets(const std::vector<float>& lengths, float spacing) {
    std::vector<float> offsets{0};
    for (const float length : lengths) offsets.push_back(offsets.back() + length + spacing);
    // No spacing follows the last length: 10 and 20 with spacing 5 give 0, 15 and 35.
    offsets.back() -= spacing;
    return offsets;
}

}  // namespace

std::vector<Node*> ChildrenToPlace(const Node& parent, bool skipInactive, bool sortByName) {
    std::vector<Node*> children = parent.Children();
    if (skipInactive) std::erase_if(children, [](const Node* child) { return !child->IsActiveSelf(); });
    if (sortByName) std::ranges::stable_sort(children, {}, &Node::Name);
    return children;
}

REFLECT(Arranger);

void Arranger::Reposition() {
    // Cleared before placing, so that a request made meanwhile still stands.
    m_due = false;
    const std::vector<Node*> children = ChildList();
    if (!children.empty()) Place(children);
    if (const Handle<ScrollView> view = GetNode().GetComponentInParents<ScrollView>()) view->NoteContentChanged();
}

void Arranger::OnLateUpdate() {
    if (m_due) Reposition();
}

REFLECT(Grid);

void Grid::Place(const std::vector<Node*>& children) {
    const int count = static_cast<int>(children.size());
    const int perLine = maxPerLine < 1 ? count : std::min(maxPerLine, count);
    const auto distanceTo = [&](int place, int line) {
        return Vec2(cellWidth, cellHeight) * (flow == Flow::Rows ? Vec2(place, line) : Vec2(line, place));
    };
    // Counts steps between centres, not cells: 7 children at 3 per line span 2 steps along and 2
    // across.
    const Vec2 first = TopLeft(distanceTo(perLine - 1, (count - 1) / perLine), pivot);
    for (int i = 0; i < count; ++i) MoveTo(*children[i], first + distanceTo(i % perLine, i / perLine) * Vec2(1, -1));
}

REFLECT(LayoutTable);

void LayoutTable::Place(const std::vector<Node*>& children) {
    const size_t count = children.size();
    const size_t perRow = columns < 1 ? count : std::min<size_t>(columns, count);
    // Rounds up: 7 children in rows of 3 need 3 rows.
    const size_t rowCount = (count + perRow - 1) / perRow;
    const auto rowOf = [&](size_t i) { return upward ? rowCount - 1 - i / perRow : i / perRow; };

    std::vector<Rect> boxes;
    std::vector<float> widths(perRow), heights(rowCount);
    for (size_t i = 0; i < count; ++i) {
        // A child for which no bounds are found counts as a point at its own position and adds no
        // size.
        const Rect atChild = Rect::FromCorners(children[i]->LocalPosition(), children[i]->LocalPosition());
        const Rect& box = boxes.emplace_back(BoundsOfWidgets(*children[i], GetNode()).value_or(atChild));
        widths[i % perRow] = std::max(widths[i % perRow], box.width);
        heights[rowOf(i)] = std::max(heights[rowOf(i)], box.height);
    }

    const std::vector<float> lefts = Offsets(widths, spacing.x);
    const std::vector<float> tops = Offsets(heights, spacing.y);
    const Vec2 origin = TopLeft({lefts.back(), tops.back()}, pivot);
    for (size_t i = 0; i < count; ++i) {
        const Vec2 wanted = origin + Vec2(lefts[i % perRow], -tops[rowOf(i)]);
        const Vec2 present(boxes[i].x, boxes[i].Max().y);
        // Moves by the gap between the box's present and wanted top left, as a box need not begin
        // at its node's origin.
        MoveTo(*children[i], Vec2(children[i]->LocalPosition()) + wanted - present);
    }
}

}  // namespace Engine
