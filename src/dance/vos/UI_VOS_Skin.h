/// The row of four keys of the key-channel mode, in one note skin. It turns touches on the keys into the note
/// controller's input, and lays the keys out by the player's key spacing.
#pragma once

#include "engine/ui/Sprite.h"
#include "ui/widgets/LayoutGrids.h"

namespace Modules {
class VOSNoteController;
}

namespace Modules::UI {

class UI_VOS_Skin final : public Component {
    REFLECTED(UI_VOS_Skin, Component)

    /// Once, after the row is made: takes the controller, the atlas and the key spacing, and hides the row.
    void Show();
    void Open(bool bOpen);

    /// Left to right. Each key is named by its channel, "1" to "4".
    const std::vector<Handle<Node>>& Buttons() const;

    Bound<Node> btnsRoot;
    Bound<UICenterGrid> btnGrid;
    uint16_t skinID = 0;
    FIELDS(btnsRoot, btnGrid, skinID)

    std::shared_ptr<Atlas> skinAtlas;

private:
    void BindButtons();
    static int ChannelOf(const Node& key);
    Handle<VOSNoteController> Controller() const;
    void OnPressBtns(Node& key, bool isPress);
    void OnDragOutBtns(Node& key);
    void OnDragOverBtns(Node& key);
    void OnDragStartBtns(Node& key);
    void OnDragBtns(Node& key, Vec2 delta);

    std::vector<Handle<Node>> btnsArr;
};

}  // namespace Modules::UI
