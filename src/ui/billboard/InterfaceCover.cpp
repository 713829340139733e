#include "ui/billboard/InterfaceCover.h"

#include <algorithm>
#include <iterator>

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

/// From the world to pixels from the screen's bottom left corner, as the interface's root lays them.
struct ToPixels {
    Mat4 toRoot{1};
    float pixelsPerUnit = 1;
    Vec2 middle{0};

    Vec2 operator()(const Vec4& world) const { return Vec2(toRoot * world) * pixelsPerUnit + middle; }
};

Rect OnScreen(const Node& node, const Rect& local, const ToPixels& toPixels) {
    const Mat4& toWorld = node.WorldMatrix();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec2 corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
        const Vec2 pixel = toPixels(toWorld * Vec4(corner, 0, 1));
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

/// What the frames round a node leave of the interface's drawing below it.
struct Around {
    const ToPixels* toPixels = nullptr;
    Rect screen;
    /// Of the clipping panels round it, and the screen.
    Rect clip;
    float alpha = 1;
};

void Take(const Rect& rect, const Around& around, std::vector<Rect>& rects) {
    // A shade that dims the whole screen behind a box holds nothing at any place: the plates dim with the scene.
    if (Intersection(around.screen, rect) == around.screen) return;
    if (ShareMoreThanAnEdge(rect, around.clip)) rects.push_back(Intersection(rect, around.clip));
}

void GatherBelow(const Node& node, Around around, std::vector<Rect>& rects) {
    if (!node.IsActiveSelf()) return;
    const Widget* widget = nullptr;
    for (const std::unique_ptr<Component>& component : node.Components()) {
        if (const auto* panel = ClassCast<Panel>(*component)) {
            // A window under a full-screen one has its panels switched off, and draws nothing.
            if (!panel->IsEnabled() || panel->IsInWorld()) return;
            around.alpha *= panel->Alpha();
            if (panel->Clips()) {
                around.clip = Intersection(around.clip, OnScreen(node, panel->LocalRect(), *around.toPixels));
            }
        } else if (const auto* found = ClassCast<Widget>(*component); found && found->IsEnabled()) {
            widget = found;
        }
    }
    if (widget) {
        // Its alpha passes to everything inside it.
        around.alpha *= widget->Alpha();
        if (around.alpha <= kFaintest) return;
        if (Covers(*widget)) Take(OnScreen(node, Drawn(*widget), *around.toPixels), around, rects);
    }
    for (int child = 0; child < node.ChildCount(); ++child) GatherBelow(node.Child(child), around, rects);
}

/// The rectangles are looked at in runs of this many, each within the bounds of its run: a window's widgets come one
/// after another, so a run mostly lies in one corner of the screen, and the plates of a crowd, each of which looks at
/// what lies within its reach, pass most runs whole.
constexpr size_t kRun = 8;

std::span<const Rect> RunOf(std::span<const Rect> rects, size_t run) {
    return rects.subspan(run * kRun, std::min(kRun, rects.size() - run * kRun));
}

// Whatever shares more than an edge with one of a run's rectangles shares more with the run's bounds, which hold its
// corners as they are, not rounded through a size.
bool MeetsBounds(Vec2 low, Vec2 high, const Rect& rect) {
    const Vec2 from = glm::max(rect.Min(), low);
    const Vec2 to = glm::min(rect.Max(), high);
    return to.x - from.x > kTouching && to.y - from.y > kTouching;
}

}  // namespace

REFLECT(InterfaceCover);

InterfaceCover::InterfaceCover() {
    PATCHABLE_CONSTRUCTOR(InterfaceCover);
    m_rects.reserve(kRoomForRects);
    m_before.reserve(kRoomForRects);
    m_runBounds.reserve(kRoomForRects / kRun);
}

void InterfaceCover::Gather(const Node& root) {
    PATCHABLE(InterfaceCover::Gather, root);
    m_before.swap(m_rects);
    m_rects.clear();
    const Handle<UiRoot> ui = UiRoot::Current();
    if (!ui) {
        m_runBounds.clear();
        if (!m_before.empty()) ++m_changes;
        return;
    }
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    const ToPixels toPixels{glm::inverse(ui->GetNode().WorldMatrix()), UiRoot::PixelsPerUnit(), screen.Center()};
    GatherBelow(root, {.toPixels = &toPixels, .screen = screen, .clip = screen}, m_rects);
    m_runBounds.clear();
    for (size_t run = 0; run * kRun < m_rects.size(); ++run) {
        Bounds bounds{.low = Vec2(std::numeric_limits<float>::max()),
                      .high = Vec2(std::numeric_limits<float>::lowest())};
        for (const Rect& rect : RunOf(m_rects, run)) {
            bounds.low = glm::min(bounds.low, rect.Min());
            bounds.high = glm::max(bounds.high, rect.Max());
        }
        m_runBounds.push_back(bounds);
    }
    if (m_rects != m_before) ++m_changes;
}

uint64_t InterfaceCover::Changes() const {
    PATCHABLE(InterfaceCover::Changes);
    return m_changes;
}

bool InterfaceCover::Meets(const Rect& rect) const {
    PATCHABLE(InterfaceCover::Meets, rect);
    for (size_t run = 0; run < m_runBounds.size(); ++run) {
        const Bounds& bounds = m_runBounds[run];
        if (MeetsBounds(bounds.low, bounds.high, rect) &&
            std::ranges::any_of(RunOf(m_rects, run),
                                [&rect](const Rect& covered) { return ShareMoreThanAnEdge(rect, covered); }))
            return true;
    }
    return false;
}

void InterfaceCover::TakeWithin(const Rect& area, std::vector<Rect>& into) const {
    PATCHABLE(InterfaceCover::TakeWithin, area, into);
    for (size_t run = 0; run < m_runBounds.size(); ++run) {
        const Bounds& bounds = m_runBounds[run];
        if (!MeetsBounds(bounds.low, bounds.high, area)) continue;
        std::ranges::copy_if(RunOf(m_rects, run), std::back_inserter(into),
                             [&area](const Rect& covered) { return ShareMoreThanAnEdge(area, covered); });
    }
}

bool InterfaceCover::Meet(const Rect& one, const Rect& other) {
    PATCHABLE_STATIC(InterfaceCover::Meet, one, other);
    return ShareMoreThanAnEdge(one, other);
}

}  // namespace Modules::UI
