/// Where the interface shows something on the screen: its backings (the cards, glass and pills that hold its texts),
/// its texts and its icons.
///
/// The scene's name plates are drawn with the scene, beneath the interface, and the interface's backings are
/// translucent so that the scene shows through them; a plate's bright text would show through as well and run into
/// what they hold, and a bare text or icon of the interface would be drawn over a plate's text. So a plate gives way
/// wherever it meets what this gathers. Large pictures and unframed sprites that are not icons (a page's artwork, a
/// round's lanes and the picture of its notes) belong with the scene, and so does a shade that dims the whole screen
/// behind a box: they count for nothing here.
#pragma once

#include <span>
#include <vector>

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"

namespace Engine {
class Node;
}

namespace Modules::UI {

/// Pixels across and along that two rectangles on the screen must share to meet; those that share less only touch.
constexpr float kTouching = 2;
/// Whether two rectangles on the screen share more than an edge. Laying a crowd's plates asks it for every place that
/// each plate looks at against everything in its way, so it is inline.
inline bool ShareMoreThanAnEdge(const Rect& one, const Rect& other) {
    const Vec2 low = glm::max(one.Min(), other.Min());
    const Vec2 high = glm::min(one.Max(), other.Max());
    return high.x - low.x > kTouching && high.y - low.y > kTouching;
}

class InterfaceCover final : public Object {
    REFLECTED(InterfaceCover, Object)

    InterfaceCover();

    /// Gathers it as the interface below `root` stands now, in pixels from the screen's bottom left corner.
    void Gather(const Node& root);
    /// Whether the rectangle, in the same pixels, shares more than an edge with it.
    bool Meets(const Rect& rect) const;
    /// Adds its rectangles that share more than an edge with `area` to `into`.
    void TakeWithin(const Rect& area, std::vector<Rect>& into) const;
    /// Whether two rectangles share more than an edge.
    static bool Meet(const Rect& one, const Rect& other);
    /// How often it has been gathered other than it stood before.
    uint64_t Changes() const;

private:
    /// Room for every rectangle of a busy screen, so that a window opening in a round takes no memory in its frame.
    static constexpr size_t kRoomForRects = 512;

    std::vector<Rect> m_rects;
    std::vector<Rect> m_before;
    uint64_t m_changes = 0;
    /// The least and the greatest corner of each run of the rectangles, in the order they were gathered.
    struct Bounds {
        Vec2 low{0};
        Vec2 high{0};
    };
    std::vector<Bounds> m_runBounds;
};

}  // namespace Modules::UI
