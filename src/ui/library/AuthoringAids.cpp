/*
 * Registers three authoring components, of which one acts by itself, when it is created.
 */
#include "ui/library/AuthoringAids.h"

#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace PelloroUISystem {

REFLECT(SortingOrderSetter);
REFLECT(UIDescription);
REFLECT(NotEditable);

void SortingOrderSetter::OnCreate() {
    const auto renderer = target ? target->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer) return Engine::Log::Error("SortingOrderSetter, {} has no renderer to sort", GetNode().Path());
    // Copied once, at creation, so a later change to `sortOrder` does not reach the renderer by
    // itself.
    renderer->sortingOrder = sortOrder;
}

void NotEditable::Clear() {
    ComponentList.clear();
    EditableFlagList.clear();
}

}  // namespace PelloroUISystem
