/*
 * Passes pointer events on to callbacks, creating the listener and its area when missing.
 */
#include "engine/ui/pointer/Listener.h"

#include "engine/reflect/Class.h"
#include "engine/ui/pointer/HitArea.h"

namespace Engine {

REFLECT(Listener);

Listener& Listener::Of(NodeRef node) {
    return node->GetOrAddComponent<Listener>();
}

void Listener::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
}

bool Listener::OnScroll(float amount) {
    // Without callbacks the wheel goes on to the ancestors.
    if (onScroll.IsEmpty()) return false;
    onScroll(GetNode(), amount);
    return true;
}

}  // namespace Engine
