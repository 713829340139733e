/*
 * Passes touches on the key row to the note controller. Show hooks the pointer events of each
 * child of the row, takes the atlas from the first key and spaces the row; it leaves the row
 * hidden until Open is called with true. Each handler looks the controller up at the moment of the
 * event, drops the event if there is none, and otherwise sends the channel number read from the
 * key's name.
 */
#include "dance/vos/UI_VOS_Skin.h"

#include <charconv>

#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "dance/vos/UI_VOS_Notes.h"
#include "dance/vos/VOSNoteController.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Modules::UI {

REFLECT(UI_VOS_Skin);

void UI_VOS_Skin::BindButtons() {
    PATCHABLE(UI_VOS_Skin::BindButtons);
    // Keeps a second Show from adding the handlers again, which would report each touch twice.
    if (!btnsArr.empty()) return;
    for (Node* child : btnsRoot->Children()) {
        btnsArr.emplace_back(*child);
        Listener& listener = Listener::Of(*child);
        listener.onPress.Add(Bind(this, &UI_VOS_Skin::OnPressBtns));
        listener.onDragOut.Add(Bind(this, &UI_VOS_Skin::OnDragOutBtns));
        listener.onDragOver.Add(Bind(this, &UI_VOS_Skin::OnDragOverBtns));
        listener.onDragStart.Add(Bind(this, &UI_VOS_Skin::OnDragStartBtns));
        listener.onDrag.Add(Bind(this, &UI_VOS_Skin::OnDragBtns));
    }
}

const std::vector<Handle<Node>>& UI_VOS_Skin::Buttons() const {
    SCRIPT_CALLABLE(UI_VOS_Skin::Buttons);
    return btnsArr;
}

void UI_VOS_Skin::Show() {
    PATCHABLE(UI_VOS_Skin::Show);
    BindButtons();
    if (!btnsArr.empty()) {
        if (const auto face = btnsArr.front()->GetComponentInTree<Sprite>()) skinAtlas = face->GetAtlas();
    }
    // The spacing goes into the shared VOSDef first and the grid reads it back from there, so both
    // hold the same number. Reposition comes last because it has to see the new cell width.
    VOSDef::SetBtnDistance(SettingManager::Instance().GetVosKeySpace(VOSDef::BtnDistance()));
    btnGrid->cellWidth = VOSDef::BtnDistance();
    btnGrid->Reposition();
    Open(false);
}

void UI_VOS_Skin::Open(bool bOpen) {
    PATCHABLE(UI_VOS_Skin::Open, bOpen);
    btnsRoot->SetActive(bOpen);
}

int UI_VOS_Skin::ChannelOf(const Node& key) {
    PATCHABLE_STATIC(UI_VOS_Skin::ChannelOf, key);
    int channel = 0;
    const std::string& name = key.Name();
    // Only leading digits count, and a failed parse leaves 0: "3" gives 3, "key3" gives 0.
    std::from_chars(name.data(), name.data() + name.size(), channel);
    return channel;
}

Handle<VOSNoteController> UI_VOS_Skin::Controller() const {
    PATCHABLE(UI_VOS_Skin::Controller);
    return VOSNoteController::Instance();
}

void UI_VOS_Skin::OnPressBtns(Node& key, bool isPress) {
    PATCHABLE(UI_VOS_Skin::OnPressBtns, key, isPress);
    if (const auto controller = Controller()) controller->CheckPress(ChannelOf(key), isPress);
}

void UI_VOS_Skin::OnDragOutBtns(Node& key) {
    PATCHABLE(UI_VOS_Skin::OnDragOutBtns, key);
    if (const auto controller = Controller()) controller->CheckDragOut(ChannelOf(key));
}

void UI_VOS_Skin::OnDragOverBtns(Node& key) {
    PATCHABLE(UI_VOS_Skin::OnDragOverBtns, key);
    if (const auto controller = Controller()) controller->CheckDragOver(ChannelOf(key));
}

void UI_VOS_Skin::OnDragStartBtns(Node& key) {
    PATCHABLE(UI_VOS_Skin::OnDragStartBtns, key);
    if (const auto controller = Controller()) controller->CheckOnDragStart(ChannelOf(key));
}

void UI_VOS_Skin::OnDragBtns(Node& key, Vec2 delta) {
    PATCHABLE(UI_VOS_Skin::OnDragBtns, key, delta);
    if (const auto controller = Controller()) controller->CheckOnDrag(ChannelOf(key), DragStepIn(key, delta));
}

}  // namespace Modules::UI
