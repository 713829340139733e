/// Components that place their node's children in lines: once in their first frame, and again when asked.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The node's children in their order, or in that of their names.
std::vector<Node*> ChildrenToPlace(const Node& parent, bool skipInactive, bool sortByName);

class Arranger : public Component {
    REFLECTED(Arranger, Component)

    std::vector<Node*> ChildList() const { return ChildrenToPlace(GetNode(), hideInactive, sortByName); }
    void Reposition();
    /// After this frame's updates, once however often it is asked.
    void RepositionLater() { m_due = true; }

    bool hideInactive = true;  ///< Inactive children take no place.
    bool sortByName = false;
    /// The point of the whole that lies on the node, from (0, 0) at its bottom left to (1, 1).
    Vec2 pivot{0, 1};
    FIELDS(hideInactive, sortByName, pivot)

private:
    void OnFirstFrame() override { Reposition(); }
    void OnLateUpdate() override;
    virtual void Place(const std::vector<Node*>& children) = 0;

    bool m_due = false;
};

/// Equal cells. The whole spans the cells' centres, so by default the first child lies on the node.
class Grid : public Arranger {
    REFLECTED(Grid, Arranger)

    NAMED_MEMBER_ENUM(Flow, int, Rows, Columns);

    Flow flow = Flow::Rows;
    int maxPerLine = 0;  ///< Below 1, one line takes all.
    float cellWidth = 200;
    float cellHeight = 200;
    FIELDS(flow, maxPerLine, cellWidth, cellHeight)

private:
    void Place(const std::vector<Node*>& children) override;
};

/// Rows and columns that are as large as the visible widgets of their children, which sit at their cells' top left.
class LayoutTable : public Arranger {
    REFLECTED(LayoutTable, Arranger)

    int columns = 1;      ///< Below 1, one row takes all.
    bool upward = false;  ///< The first row is the lowest.
    Vec2 spacing{0};
    FIELDS(columns, upward, spacing)

private:
    void Place(const std::vector<Node*>& children) override;
};

}  // namespace Engine
