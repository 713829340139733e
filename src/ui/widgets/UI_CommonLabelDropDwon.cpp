/*
 * Fills a grid with pooled labels, one for each entry, and maps each key to its label's node. Show
 * rebuilds the list on every call, places the marker and makes root visible. A click on a label
 * leads to OnChoose, which reads the key, moves the marker, fires the event with the flag from
 * Show, and closes.
 */
#include "ui/widgets/UI_CommonLabelDropDwon.h"

#include "core/event/IEventModule.h"
#include "core/utility/Strings.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweener.h"

namespace Common {

REFLECT(UI_CommonLabelDropDwon);

void UI_CommonLabelDropDwon::Show(const OrderedMap<int, std::string>& entries, int markedKey,
                                  Modules::UI::UIFlag flag) {
    if (!m_poolItems) m_poolItems.emplace(labCellDropDwon, cellGrid->GetNode());
    m_poolItems->FreeAll();
    dicCellObj.clear();
    _CurrFlag = flag;

    for (const auto& [key, text] : entries) AddEntry(key, text);
    // Has to come before Mark, which copies the position of the entry's node.
    cellGrid->Reposition();
    Mark(markedKey);

    const std::vector<Tweener*> found = tweenRoot->GetComponentsInTree<Tweener>();
    tweens.assign(found.begin(), found.end());
    // Switched off before root is shown, so that they do not run on it.
    for (const Handle<Tweener>& tween : tweens) tween->SetEnabled(false);
    root->SetActive(true);
}

void UI_CommonLabelDropDwon::OnCreate() {
    WhenClicked(btnClose, Bind(this, &UI_CommonLabelDropDwon::Close));
}

void UI_CommonLabelDropDwon::AddEntry(int key, const std::string& text) {
    Label& label = m_poolItems->GetOne();
    label.SetText(text);
    // The name carries the key to OnChoose: key 12 is named "12" and parsed back from it.
    label.GetNode().SetName(std::to_string(key));
    // The pool hands its labels out in any order, and the grid goes by theirs.
    label.GetNode().SetSiblingIndex(static_cast<int>(dicCellObj.size()));
    dicCellObj[key] = label.GetNode();
    WhenClicked(label, Bind(this, &UI_CommonLabelDropDwon::OnChoose));
}

// A key that is not among the entries hides the marker.
void UI_CommonLabelDropDwon::Mark(int key) {
    const auto entry = dicCellObj.find(key);
    chooseSp->SetActive(entry != dicCellObj.end());
    if (entry != dicCellObj.end()) chooseSp->SetPosition(entry->second->Position());
}

void UI_CommonLabelDropDwon::OnChoose(Node& clicked) {
    const int key = ParseOrZero<int>(clicked.Name());
    Mark(key);
    Modules::Events().FireNow(this, Modules::UIDropDwonSelectEventArgs::Create(key, static_cast<uint8_t>(_CurrFlag)));
    Close();
}

void UI_CommonLabelDropDwon::Close() {
    if (root) root->SetActive(false);
}

}  // namespace Common
