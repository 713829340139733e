/// Orders nodes among their siblings by one coordinate, which decides what is drawn over what at equal depths.
#pragma once

#include <vector>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace PelloroUISystem {

class UISortContainer final : public Engine::Component {
    REFLECTED(UISortContainer, Engine::Component)

    NAMED_MEMBER_ENUM(SortAxisType, int, X, Y, Z);
    NAMED_MEMBER_ENUM(OrderType, int, Ascending, Descending);

    /// Equal coordinates keep the order of the list, and the list itself does not change.
    void Sort() const;

    SortAxisType sortAxis = SortAxisType::Z;
    OrderType order = OrderType::Ascending;
    std::vector<Engine::Handle<Engine::Node>> rectTransformList;
    FIELDS(sortAxis, order, rectTransformList)
};

}  // namespace PelloroUISystem
