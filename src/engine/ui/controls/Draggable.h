/// A node that follows the pointer that drags it, and stays where it is dropped.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Engine {

class Draggable : public Component, public PointerHandler {
    REFLECTED(Draggable, Component)

    bool ClaimsDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 delta) override;

protected:
    void OnCreate() override;
};

}  // namespace Engine
