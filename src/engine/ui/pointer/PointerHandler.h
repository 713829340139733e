/// What a component derives from, beside `Component`, to hear the pointers on its node.
#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// The node needs a `HitArea`. During each call, `PointerRouter::Get().Current()` is the pointer that caused it.
/// The end of whatever began (a press, a drag, a selection) is told even when the node has become inactive meanwhile.
class PointerHandler {
public:
    virtual void OnPress(bool /*pressed*/) {}
    /// After the release, unless the pointer was dragged away.
    virtual void OnClick() {}
    /// After the second `OnClick`.
    virtual void OnDoubleClick() {}

    virtual void OnDragStart() {}
    /// In screen pixels.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    /// A dragged pointer, wherever it was pressed, entered or left this node.
    virtual void OnDragOver() {}
    virtual void OnDragOut() {}

    virtual void OnSelect(bool /*selected*/) {}

    // These three go to the node that was hit and then to its ancestors.

    virtual void OnPressInside() {}
    /// The first to claim a drag that moves this way gets its events too, and the pointer will not click.
    virtual bool ClaimsDrag(Vec2 /*direction*/) const { return false; }
    /// A notch of the wheel is `kScrollPerNotch`, positive away from the player. True stops it going further up.
    virtual bool OnScroll(float /*amount*/) { return false; }

    static constexpr float kScrollPerNotch = 0.1f;

protected:
    ~PointerHandler() = default;
};

}  // namespace Engine
