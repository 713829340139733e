/*
 * Shifts the depths of a window's panels and undoes the shift from a record that the caller keeps
 * between the two calls.
 */
#include "features/chat/ui/ChatWindowDepth.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/DynamicFlexibleSizeScrollView.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"

#include "engine/scene/Node.h"

namespace Modules::UI {

RaisedPanels RaisePanels(Node& window, int32_t offset, bool inactiveToo) {
    RaisedPanels raised;
    for (Panel* panel :
         window.GetComponentsInTree<Panel>(inactiveToo ? Node::Inactive::Include : Node::Inactive::Skip)) {
        panel->SetDepth(panel->Depth() + offset);
        raised.emplace_back(*panel, offset);
    }
    return raised;
}

void LowerPanels(RaisedPanels& raised) {
    for (const auto& [panel, offset] : raised) {
        // The offset is taken off the present depth, so later changes survive: 10 raised by 100,
        // then moved to 115, ends at 15. Empty handles are skipped.
        if (panel) panel->SetDepth(panel->Depth() - offset);
    }
    // Once emptied, the record makes a second call do nothing.
    raised.clear();
}

}  // namespace Modules::UI
