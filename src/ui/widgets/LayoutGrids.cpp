/*
 * Places child nodes by their index. The row and the circle gather their children anew when asked
 * to lay them out, while the grid appends one item at a time and takes its index from the size of
 * its list. All positions are local, so the parent node is the origin.
 */
#include "ui/widgets/LayoutGrids.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Grid.h"

namespace Common {
namespace {

constexpr float kFullTurn = 360;

// Sine for x and cosine for y put 0 degrees at the top and 90 at the right.
Vec3 OnEllipse(float degrees, Vec2 halfAxes) {
    const float radians = glm::radians(degrees);
    return {halfAxes.x * std::sin(radians), halfAxes.y * std::cos(radians), 0};
}

}  // namespace

REFLECT(UICenterGrid);

void UICenterGrid::Reposition() {
    ResetPosition(GetChildList());
}

void UICenterGrid::ResetPosition(const std::vector<Node*>& children) {
    // At a width of 50, three children land at -50, 0 and 50, four at -75, -25, 25 and 75.
    const float middle = (std::ssize(children) - 1) / 2.0f;
    for (int i = 0; i < std::ssize(children); ++i) children[i]->SetLocalPosition({(i - middle) * cellWidth, 0, 0});
}

std::vector<Node*> UICenterGrid::GetChildList() const {
    return ChildrenToPlace(GetNode(), hideInactive, isSortByName);
}

void UICenterGrid::OnFirstFrame() {
    Reposition();
    SetEnabled(false);
}

REFLECT(UICircleTable);

void UICircleTable::Refresh() {
    Gather("");
    for (size_t i = 0; i < childTrans.size(); ++i) {
        const float degrees = i * (baseOnChildCnt ? kFullTurn / childTrans.size() : angle);
        childTrans[i]->SetLocalPosition(OnEllipse(degrees, Vec2(radius)));
        childTrans[i]->SetLocalEuler({0, 0, syncAngle ? -degrees : 0});
    }
}

void UICircleTable::ExecuteSetPos() {
    Gather(childName);
    const size_t count = childTrans.size();
    // From a start angle of 0, three children stand at 60, 180 and 300 degrees, four at 0, 90, 180
    // and 270.
    const float lead = count % 2 == 1 ? 0.5f : 0;
    const Vec2 halfAxes(radius, radius_B > 0 ? radius_B : radius);
    for (size_t i = 0; i < count; ++i) {
        childTrans[i]->SetLocalPosition(OnEllipse(startAngle + (i + lead) * kFullTurn / count, halfAxes));
    }
}

void UICircleTable::Gather(std::string_view prefix) {
    childTrans.clear();
    for (Node* child : ChildrenToPlace(GetNode(), hideInactive, false)) {
        if (child->Name().starts_with(prefix)) childTrans.emplace_back(child);
    }
}

REFLECT(UISimpleGrid);

void UISimpleGrid::AddItemToGrid(Node& item, float x, float y, float z) {
    const int index = static_cast<int>(m_GridItems.size());
    const int line = m_MaxPerLine >= 1 ? index / m_MaxPerLine : 0;
    const int place = m_MaxPerLine >= 1 ? index % m_MaxPerLine : index;
    const Vec2 cell = m_Arrangement == Arrangement::Horizontal ? Vec2(place, line) : Vec2(line, place);

    item.SetParent(GetNode());
    item.SetLocalPosition({cell.x * m_CellWidth + x, -cell.y * m_CellHeight + y, z});
    item.SetActive(true);
    m_GridItems.emplace_back(item);
}

void UISimpleGrid::DestoryItems() {
    // Emptying the list makes the next item start at index 0. Until then an item destroyed
    // elsewhere still takes up its place.
    for (const Handle<Node>& item : std::exchange(m_GridItems, {})) {
        if (item) item->Destroy();
    }
}

}  // namespace Common
