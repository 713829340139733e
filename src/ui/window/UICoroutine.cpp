/*
 * Creates the persistent host node when the stored handle is empty, and otherwise returns the
 * component that it already holds.
 */
#include "ui/window/UICoroutine.h"

#include "core/script/Patchable.h"
#include "engine/scene/Node.h"

namespace Modules::UI {

UICoroutine& UICoroutine::uiCoroutine() {
    PATCHABLE_STATIC(UICoroutine::uiCoroutine);
    if (!s_instance) {
        Node& node = Node::Create("_UICoroutine");
        node.SetPersistent(true);
        s_instance = node.AddComponent<UICoroutine>();
    }
    return *s_instance;
}

}  // namespace Modules::UI
