/// Small components for the authors of layouts.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace PelloroUISystem {

/// Makes an effect or a model draw above or below all the widgets of the interface, whose sorting order is 0.
class SortingOrderSetter final : public Engine::Component {
    REFLECTED(SortingOrderSetter, Engine::Component)

    Engine::Handle<Engine::Node> target;
    int sortOrder = 0;
    FIELDS(target, sortOrder)

private:
    void OnCreate() override;
};

/// A note from one author to the next.
class UIDescription final : public Engine::Component {
    REFLECTED(UIDescription, Engine::Component)

    std::string description;
    FIELDS(description)
};

/// Marks which components of a node authors may edit.
class NotEditable final : public Engine::Component {
    REFLECTED(NotEditable, Engine::Component)

    /// Makes all of them editable again.
    void Clear();

    std::vector<Engine::Handle<Engine::Component>> ComponentList;
    std::deque<bool> EditableFlagList;
    FIELDS(ComponentList, EditableFlagList)
};

}  // namespace PelloroUISystem
