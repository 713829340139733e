/*
 * Builds a persistent node with the component on it whenever the stored handle is empty, then
 * returns that instance.
 */
#include "core/module/AppCoroutine.h"

#include "engine/scene/Node.h"

namespace Common {

AppCoroutine& AppCoroutine::Coroutine() {
    if (!mInstance) {
        Node& node = Node::Create("_AppCoroutine");
        node.SetPersistent(true);
        mInstance = node.AddComponent<AppCoroutine>();
    }
    return *mInstance;
}

}  // namespace Common
