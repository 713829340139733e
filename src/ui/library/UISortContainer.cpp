/*
 * Orders a copy of the listed nodes by one local coordinate and numbers them from 0 as siblings.
 */
#include "ui/library/UISortContainer.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"

namespace PelloroUISystem {

REFLECT(UISortContainer);

void UISortContainer::Sort() const {
    std::vector sorted = rectTransformList;
    // Empty handles go first, since the projection below dereferences each one.
    std::erase(sorted, nullptr);
    std::ranges::stable_sort(sorted, {}, [this](const Engine::Handle<Engine::Node>& node) {
        const float coordinate = node->LocalPosition()[static_cast<int>(sortAxis)];
        // Negating keeps nodes with equal coordinates in list order when descending too; reversing
        // the result would not.
        return order == OrderType::Ascending ? coordinate : -coordinate;
    });
    int siblingIndex = 0;
    for (const Engine::Handle<Engine::Node>& node : sorted) node->SetSiblingIndex(siblingIndex++);
}

}  // namespace PelloroUISystem
