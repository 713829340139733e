/*
 * Moves its node by the pointer's step in the node's own plane, which ToWorld turns into the new
 * position.
 */
#include "engine/ui/controls/Draggable.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Engine {

REFLECT(Draggable);

void Draggable::OnCreate() {
    GetNode().GetOrAddComponent<HitArea>();
}

void Draggable::OnDrag(Vec2 delta) {
    GetNode().SetPosition(GetNode().ToWorld({DragStepIn(GetNode(), delta), 0}));
}

}  // namespace Engine
