/*
 * Folds the sub-items of a table's entries in and out on taps. Setting up hooks a click handler to
 * each child that the table has at that moment, so an entry added later needs another setup to
 * respond.
 */
#include "ui/widgets/TableMenu.h"

#include "engine/reflect/Class.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"

namespace Common {
namespace {

constexpr std::string_view kSubItems = "HideItem";

}  // namespace

REFLECT(TableMenu);

void TableMenu::InitTable() {
    const std::vector<Node*> items = _table->ChildList();
    for (Node* entry : items) WhenClicked(*entry, Bind(this, &TableMenu::OnItemClick));
    _table->Reposition();
}

void TableMenu::ToggleItem(Node& entry) {
    if (const Handle<Node> subItems = entry.Find(kSubItems)) ShowSubItems(entry, !subItems->IsActiveSelf());
}

void TableMenu::ShowSubItems(Node& entry, bool show) {
    if (const Handle<Node> subItems = entry.Find(kSubItems)) subItems->SetActive(show);
}

void TableMenu::OnItemClick(Node& entry) {
    ToggleItem(entry);
    // Showing or hiding sub-items does not move the other entries; this does.
    _table->Reposition();
}

}  // namespace Common
