/*
 * Runs a tab bar in which each tab has a key: its position, or its cell's customIndex. Connect
 * writes the key into the name of the node that takes the click, and OnChoose reads it back, turns
 * it into an index, selects the tab and then tells the listeners. Since the name is written only
 * on connecting, isCustomIndex and the custom indices must be set before that.
 */
#include "ui/widgets/UI_TagManager.h"

#include "core/utility/Strings.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"

namespace Common {

REFLECT(UI_Tag_Cell);

void UI_Tag_Cell::SetSelected(bool selected) {
    m_Selected->SetActive(selected);
    m_Unselected->SetActive(!selected);
}

REFLECT(UI_TagManager);

void UI_TagManager::AddTabSet(const TagSet& tab) {
    m_TagArray.push_back(tab);
    Connect(static_cast<int>(m_TagArray.size()) - 1);
}

void UI_TagManager::SetSelectedIndex(int index) {
    m_hasSelected = true;
    // Counted from 1, index 3 becomes key 2. Index 0 would become -1 and is raised to 0.
    const int key = std::max(index - IndexShift(), 0);
    for (int i = 0; i < std::ssize(m_TagArray); ++i) {
        // A copy, so it stays valid even if switching a cell or page changes m_TagArray.
        const TagSet tab = m_TagArray[i];
        const bool selected = KeyOf(i) == key;
        tab.m_Cell->SetSelected(selected);
        if (m_IsShowPanel && tab.m_Panel) tab.m_Panel->SetActive(selected);
    }
}

void UI_TagManager::SetAllUnSelected() {
    for (const TagSet& tab : m_TagArray) tab.m_Cell->SetSelected(false);
}

void UI_TagManager::SetTagStatus(int index, bool active) {
    if (m_cellPlaces.size() != m_TagArray.size()) {
        m_cellPlaces.clear();
        for (const TagSet& tab : m_TagArray) m_cellPlaces.push_back(tab.m_Cell->GetNode().LocalPosition());
    }
    for (int i = 0; i < std::ssize(m_TagArray); ++i) {
        if (KeyOf(i) == index - IndexShift()) m_TagArray[i].m_Cell->GetNode().SetActive(active);
    }
    CloseUpCells();
}

void UI_TagManager::CloseUpCells() {
    // A hidden tab leaves no gap in the bar.
    size_t place = 0;
    // The place advances only for shown cells: with the second of three hidden, the third moves to
    // the second place.
    for (const TagSet& tab : m_TagArray) {
        Node& cell = tab.m_Cell->GetNode();
        if (cell.IsActiveSelf()) cell.SetLocalPosition(m_cellPlaces[place++]);
    }
}

void UI_TagManager::OnCreate() {
    for (int i = 0; i < std::ssize(m_TagArray); ++i) Connect(i);
    // A window may have chosen a tab while the bar was still hidden.
    if (m_IsAwakeRun && !m_hasSelected) SetSelectedIndex(m_InitIndex);
}

void UI_TagManager::Connect(int position) {
    Node& clickable = *m_TagArray[position].m_Cell->m_Unselected;
    clickable.SetName(std::to_string(KeyOf(position)));
    Listener::Of(clickable).onClick.Add(Bind(this, &UI_TagManager::OnChoose));
}

void UI_TagManager::OnChoose(Node& clicked) {
    const int index = ParseOrZero<int>(clicked.Name()) + IndexShift();
    SetSelectedIndex(index);
    onChooseHandle(index);
}

int UI_TagManager::KeyOf(int position) const {
    return isCustomIndex ? m_TagArray[position].m_Cell->customIndex : position;
}

}  // namespace Common
