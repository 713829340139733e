/// A fold-out menu: a tap on an entry of the table shows or hides the entry's child "HideItem".
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Engine {
class LayoutTable;
}

namespace Common {

class TableMenu : public Component {
    REFLECTED(TableMenu, Component)

    /// Takes the table's present children as the entries.
    void InitTable();

    // An entry without sub-items stays as it is.
    void OpenItem(Node& entry) { ShowSubItems(entry, true); }
    void CloseItem(Node& entry) { ShowSubItems(entry, false); }
    void ToggleItem(Node& entry);

    Bound<LayoutTable> _table;
    FIELDS(_table)

private:
    static void ShowSubItems(Node& entry, bool show);
    void OnItemClick(Node& entry);
};

}  // namespace Common
