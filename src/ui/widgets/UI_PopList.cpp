/*
 * Shows texts on a pool of labels that grows when needed and is reused for each new set.
 * ShowEntries fills and places the labels, Show opens the list and marks one, and OnItemClick
 * turns a clicked label back into an index. That index travels in the node's name, so the name
 * must stay the entry's position. Fill the list before Show, since Mark checks its index against
 * the current entries.
 */
#include "ui/widgets/UI_PopList.h"

#include "core/utility/Strings.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"

namespace Common {
namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

REFLECT(UI_PopList);

void UI_PopList::Show(int index) {
    root->SetActive(true);
    if (spSelect) Mark(index);
    // The tween is made once; later openings replay the same fade from 0 to 1.
    if (!ta) {
        ta = AlphaTween::Begin(GetNode(), kFadeSeconds, 1);
        ta->from = 0;
    }
    ta->Replay();
}

void UI_PopList::Hide() {
    root->SetActive(false);
}

void UI_PopList::OnCreate() {
    WhenClicked(hideBG, Bind(this, &UI_PopList::Hide));
}

void UI_PopList::ShowEntries(std::vector<std::string> entries) {
    items = std::move(entries);
    while (lblList.size() < items.size()) AddLabel();

    const float step = direction == Direction::Up ? cellHeight : -cellHeight;
    for (size_t i = 0; i < lblList.size(); ++i) {
        Node& node = lblList[i]->GetNode();
        node.SetActive(i < items.size());
        if (i >= items.size()) continue;
        lblList[i]->SetText(items[i]);
        node.SetLocalPosition({0, step * i, 0});
        node.SetName(std::to_string(i));
    }
    // Three entries of height 30 with an offset of 6 give a frame 96 high.
    spBG->SetHeight(offsetY + cellHeight * items.size());
}

void UI_PopList::AddLabel() {
    Label& label = Instantiate(*prefabObj, lblRoot);
    WhenClicked(label, Bind(this, &UI_PopList::OnItemClick));
    lblList.emplace_back(label);
}

void UI_PopList::Mark(int index) {
    Node& mark = spSelect->GetNode();
    const bool exists = index >= 0 && index < std::ssize(items);
    mark.SetActive(exists);
    if (!exists) return;
    mark.SetParent(lblList[index]->GetNode());
    mark.SetLocalPosition(Vec3(0));
}

void UI_PopList::OnItemClick(Node& clicked) {
    Hide();
    const int index = ParseOrZero<int>(clicked.Name());
    // A copy, since the handler may refill the list.
    handler(index, std::string(items.at(index)));
}

}  // namespace Common
