/// A tab bar. Each tab has a selected and an unselected look, and may have a page that shows while it is selected.
#pragma once

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Common {

class UI_Tag_Cell : public Component {
    REFLECTED(UI_Tag_Cell, Component)

    void SetSelected(bool selected);

    Bound<Node> m_Selected;
    Bound<Node> m_Unselected;  ///< Takes the click, so a selected tab takes none. The bar names it by the tab's key.
    int customIndex = 0;
    std::vector<Handle<Node>> ExpandObjectArray;  ///< For windows to show and hide, such as a red dot.
    FIELDS(m_Selected, m_Unselected, customIndex, ExpandObjectArray)
};

/// An index is a tab's `customIndex` with `isCustomIndex`, and otherwise its position, counted from 0 or from 1.
class UI_TagManager : public Component {
    REFLECTED(UI_TagManager, Component)

    struct TagSet {
        Handle<UI_Tag_Cell> m_Cell;
        Handle<Node> m_Panel;
        FIELDS(m_Cell, m_Panel)
    };

    const std::vector<TagSet>& TagArray() const { return m_TagArray; }
    void AddTabSet(const TagSet& tab);
    /// Forgets the tabs and leaves their cells as they are.
    void ClearAllTagArray() { m_TagArray.clear(); }

    /// Does not tell `onChooseHandle`.
    void SetSelectedIndex(int index);
    /// Leaves the pages as they are.
    void SetAllUnSelected();
    /// Shows or hides a tab's whole cell. The shown cells close up, in their order, from the first cell's place on.
    void SetTagStatus(int index, bool active);

    bool m_IsShowPanel = true;
    bool m_IsAwakeRun = true;
    int m_InitIndex = 0;
    bool m_BeginZeroIndex = true;
    bool isCustomIndex = false;
    /// The player chose a tab.
    CallbackList<int> onChooseHandle;

private:
    void OnCreate() override;
    void Connect(int position);
    void OnChoose(Node& clicked);

    int KeyOf(int position) const;
    /// What an index is above its key.
    int IndexShift() const { return !m_BeginZeroIndex && !isCustomIndex ? 1 : 0; }

    void CloseUpCells();

    std::vector<TagSet> m_TagArray;
    bool m_hasSelected = false;
    /// Where the cells were laid out, taken before the first is hidden.
    std::vector<Vec3> m_cellPlaces;

    FIELDS(m_IsShowPanel, m_IsAwakeRun, m_InitIndex, m_BeginZeroIndex, isCustomIndex, m_TagArray, onChooseHandle)
};

}  // namespace Common
