#include "ui/billboard/InterfaceCover.h"

#include <algorithm>

#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace Modules::UI {
namespace {

/// Fainter than this, a widget hides nothing.
constexpr float kFaintest = 0.05f;
/// The largest icon, in units of the interface: a face on a profile, or an item's picture on a large tile.
constexpr float kLargestIcon = 160;
/// Rectangles that share less than this, in pixels across and along, only touch.
constexpr float kTouching = 2;

bool IsFramed(const Sprite& sprite) {
    const AtlasSprite* found = sprite.FindSprite();
    return found && (found->border.low != Vec2(0) || found->border.high != Vec2(0));
}

/// Texts, backings of any size, and pictures or unframed sprites no larger than an icon.
bool Covers(const Widget& widget) {
    if (const auto* label = ClassCast<Label>(widget)) return !label->Text().empty();
    if (ClassCast<Swatch>(widget)) return true;
    const Vec2 size = widget.Size();
    const bool isIconSized = size.x <= kLargestIcon && size.y <= kLargestIcon;
    if (const auto* sprite = ClassCast<Sprite>(widget)) return isIconSized || IsFramed(*sprite);
    if (const auto* picture = ClassCast<Picture>(widget)) return picture->GetTexture() && isIconSized;
    return false;
}

Rect OnScreen(const Node& node, const Rect& local, const UiRoot& ui) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec2 corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
        const Vec2 pixel = ui.WorldToScreen(node.ToWorld(Vec3(corner, 0)));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return Rect::FromCorners(low, high);
}

/// A label's text, where it is printed; any other widget's rectangle.
Rect Drawn(const Widget& widget) {
    const auto* label = ClassCast<Label>(widget);
    return label ? label->PrintedRect() : widget.LocalRect();
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(low, glm::max(low, glm::min(a.Max(), b.Max())));
}

}  // namespace

REFLECT(InterfaceCover);

InterfaceCover::InterfaceCover() {
    PATCHABLE_CONSTRUCTOR(InterfaceCover);
    m_rects.reserve(kRoomForRects);
}

void InterfaceCover::Gather(const Node& root) {
    PATCHABLE(InterfaceCover::Gather, root);
    m_rects.clear();
    const Handle<UiRoot> ui = UiRoot::Current();
    if (!ui) return;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    root.ForEachComponentInTree<Widget>(Node::Inactive::Skip, [&](const Widget& widget) {
        // What draws nothing is passed over first, before its panel is looked for.
        if (!widget.IsVisible() || !Covers(widget)) return;
        const Handle<Panel> panel = widget.GetPanel();
        if (!panel || !panel->IsEnabled() || panel->IsInWorld() || widget.FinalAlpha() <= kFaintest) return;
        Rect rect = OnScreen(widget.GetNode(), Drawn(widget), *ui);
        // A shade that dims the whole screen behind a box holds nothing at any place: the plates dim with the scene.
        if (Intersection(screen, rect) == screen) return;
        if (panel->Clips()) rect = Intersection(rect, OnScreen(panel->GetNode(), panel->LocalRect(), *ui));
        if (rect.width > kTouching && rect.height > kTouching) m_rects.push_back(rect);
    });
}

bool InterfaceCover::Meets(const Rect& rect) const {
    PATCHABLE(InterfaceCover::Meets, rect);
    return std::ranges::any_of(m_rects, [&rect](const Rect& covered) { return Meet(rect, covered); });
}

bool InterfaceCover::Meet(const Rect& one, const Rect& other) {
    PATCHABLE_STATIC(InterfaceCover::Meet, one, other);
    const Rect shared = Intersection(one, other);
    return shared.width > kTouching && shared.height > kTouching;
}

}  // namespace Modules::UI
