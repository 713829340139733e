/// Components that place their node's children: in a centred row, on a circle, or in a grid as they are added.
#pragma once

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Common {

/// Places its children in its first frame, and after that only when asked.
class UICenterGrid : public Component {
    REFLECTED(UICenterGrid, Component)

    virtual void Reposition();
    virtual void ResetPosition(const std::vector<Node*>& children);
    std::vector<Node*> GetChildList() const;

    float cellWidth = 50;
    bool hideInactive = false;
    bool isSortByName = false;
    FIELDS(cellWidth, hideInactive, isSortByName)

protected:
    void OnFirstFrame() override;
};

/// Angles run clockwise from the top.
class UICircleTable : public Component {
    REFLECTED(UICircleTable, Component)

    /// From the top on, `angle` apart or with `baseOnChildCnt` evenly spread.
    void Refresh();
    /// Spreads the children whose names begin with `childName` evenly from `startAngle` on, an odd number of them half
    /// a step later.
    void ExecuteSetPos();

    float angle = 0;
    float radius = 100;
    bool syncAngle = false;  ///< `Refresh` also turns each child by its angle.
    bool baseOnChildCnt = false;
    bool hideInactive = true;
    std::string childName;
    float startAngle = 0;
    float radius_B = 0;                    ///< Above 0, `ExecuteSetPos` lays an ellipse with this vertical half-axis.
    std::vector<Handle<Node>> childTrans;  ///< The children that were placed last.
    FIELDS(angle, radius, syncAngle, baseOnChildCnt, hideInactive, childName, startAngle, radius_B)

private:
    void Gather(std::string_view prefix);
};

class UISimpleGrid : public Component {
    REFLECTED(UISimpleGrid, Component)

    NAMED_MEMBER_ENUM(Arrangement, int, Horizontal, Vertical);

    /// Makes the item a child, at the scale that it had under its old parent, and activates it.
    void AddItemToGrid(Node& item, float x = 0, float y = 0, float z = 0);
    void DestoryItems();

    int MaxPerLine() const { return m_MaxPerLine; }
    float CellWidth() const { return m_CellWidth; }
    float CellHeight() const { return m_CellHeight; }
    const std::vector<Handle<Node>>& GridItems() const { return m_GridItems; }

private:
    Arrangement m_Arrangement = Arrangement::Horizontal;
    int m_MaxPerLine = 0;  // below 1, one line takes all
    float m_CellWidth = 200;
    float m_CellHeight = 200;
    std::vector<Handle<Node>> m_GridItems;

    FIELDS(m_Arrangement, m_MaxPerLine, m_CellWidth, m_CellHeight)
};

}  // namespace Common
