#include "ui/window/UICoroutine.h"

#include "engine/scene/Node.h"

namespace Modules::UI {

UICoroutine& UICoroutine::uiCoroutine() {
    if (!s_instance) {
        Node& node = Node::Create("_UICoroutine");
        node.SetPersistent(true);
        s_instance = node.AddComponent<UICoroutine>();
    }
    return *s_instance;
}

}  // namespace Modules::UI
