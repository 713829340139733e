#include "tests/journeys/harness/Overlaps.h"

#include <fmt/format.h>

#include "commons/items/ui/GoodsItemCtrl.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/tweens/Tweens.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIPanelBase.h"

namespace Testing {

using namespace Engine;

namespace {

/// The screen's height in the interface's units.
constexpr float kDesignHeight = 720;
/// The largest icon, in those units: a face on a profile, or an item's picture on a large tile.
constexpr float kLargestIcon = 160;
/// Rectangles that share less than this, in pixels across and along, only touch.
constexpr float kTouching = 2;
/// The plate of a tag.
constexpr std::string_view kBadgeSprite = "pill";
/// Fainter than this, a widget is not seen.
constexpr float kFaintest = 0.05f;

struct Drawn {
    const Widget* widget = nullptr;
    Rect rect;
    bool isText = false;
    std::string what;
};

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 max = glm::min(a.Max(), b.Max());
    return Rect::FromCorners(min, glm::max(min, max));
}

bool IsEmpty(const Rect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

/// What of the rectangle the clipping panels around the widget, and the screen, let show.
Rect Visible(const Widget& widget, Rect rect) {
    rect = Intersection(rect, Rect::FromCorners({0, 0}, Screen::Size()));
    for (const Node* at = &widget.GetNode(); at && !IsEmpty(rect); at = at->Parent().Get()) {
        const Handle<Panel> panel = at->GetComponent<Panel>();
        if (panel && panel->Clips()) rect = Intersection(rect, ScreenRect(*panel));
    }
    return rect;
}

/// On its way somewhere, as a panel that slides aside: it is judged where it comes to rest.
bool IsMoving(const Widget& widget) {
    for (const Node* at = &widget.GetNode(); at; at = at->Parent().Get()) {
        const Handle<PositionTween> slide = at->GetComponent<PositionTween>();
        if (slide && slide->IsEnabled()) return true;
    }
    return false;
}

bool IsSeen(const Widget& widget) {
    const Handle<Panel> panel = widget.GetPanel();
    return widget.GetNode().IsActiveInWorld() && widget.IsVisible() && widget.FinalAlpha() > kFaintest && panel &&
           panel->IsEnabled() && !panel->IsInWorld() && !IsMoving(widget);
}

/// The rectangle that a label's characters fill, and whether they are words rather than an icon's glyph.
std::optional<Drawn> TextOf(const Label& label) {
    const std::optional<Rect> filled = TextRect(label);
    if (!filled) return std::nullopt;
    const bool words = ShowsWords(label);
    return Drawn{.widget = &label,
                 .rect = Visible(label, *filled),
                 .isText = words,
                 .what = words ? fmt::format("'{}'", label.PlainText()) : "an icon"};
}

bool IsIconSized(const Rect& rect) {
    const float largest = kLargestIcon * Screen::Size().y / kDesignHeight;
    return rect.width <= largest && rect.height <= largest;
}

/// A picture, or a sprite without a frame's border, no larger than an icon.
std::optional<Drawn> IconOf(const Widget& widget) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) {
        const AtlasSprite* found = sprite->FindSprite();
        if (!found || found->border.low != Vec2(0) || found->border.high != Vec2(0)) return std::nullopt;
    } else if (const auto* picture = dynamic_cast<const Picture*>(&widget)) {
        if (!picture->GetTexture()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    const Rect rect = ScreenRect(widget);
    if (!IsIconSized(rect)) return std::nullopt;
    return Drawn{.widget = &widget, .rect = Visible(widget, rect), .what = "an icon"};
}

bool Holds(const Drawn& outer, const Drawn& inner) {
    return inner.widget->GetNode().IsInside(outer.widget->GetNode());
}

bool Contains(const Rect& outer, const Rect& inner) {
    return Intersection(outer, inner) == inner;
}

bool IsFramed(const Widget& widget) {
    if (dynamic_cast<const Swatch*>(&widget)) return true;
    const auto* sprite = dynamic_cast<const Sprite*>(&widget);
    const AtlasSprite* found = sprite ? sprite->FindSprite() : nullptr;
    return found && (found->border.low != Vec2(0) || found->border.high != Vec2(0));
}

/// The later drawn of the two stands on a plate of its own, a framed sprite that holds it and covers where they meet:
/// a badge's pill over an item's picture, or a menu's button over the pictures of the row that it unfolded from. What
/// lies beneath is hidden there, not run into.
bool IsCoveredByThePlateOf(const Drawn& above, const Drawn& below) {
    const Rect shared = Intersection(above.rect, below.rect);
    for (const Node* at = above.widget->GetNode().Parent().Get(); at; at = at->Parent().Get()) {
        if (below.widget->GetNode().IsInside(*at)) return false;
        const Handle<Widget> plate = at->GetComponent<Widget>();
        if (plate && IsFramed(*plate) && Contains(ScreenRect(*plate), shared)) return true;
    }
    return false;
}

/// On a badge: a tag, whose word stands on the theme's pill, as "New" on an item's picture. A button or a panel is no
/// badge.
bool IsOnABadge(const Drawn& drawn) {
    for (const Node* at = drawn.widget->GetNode().Parent().Get(); at; at = at->Parent().Get()) {
        const Handle<Widget> plate = at->GetComponent<Widget>();
        if (!plate || !IsFramed(*plate)) continue;
        const auto* sprite = dynamic_cast<const Sprite*>(plate.Get());
        return sprite && sprite->SpriteName() == kBadgeSprite;
    }
    return false;
}

/// An item's tile stands its days above the picture, which makes room for them: written over the picture, in whatever
/// style, they hide it.
bool IsTilesDaysOnItsPicture(const Drawn& text, const Drawn& icon) {
    const Node& days = text.widget->GetNode();
    if (days.Name() != "labDay") return false;
    for (const Node* at = days.Parent().Get(); at; at = at->Parent().Get()) {
        if (at->GetComponent<Modules::UI::GoodsItemCtrl>()) return icon.widget->GetNode().IsInside(*at);
    }
    return false;
}

/// Whether the layout means the two to lie over each other.
bool IsMeant(const Drawn& a, const Drawn& b) {
    const bool aIsLater = a.widget->DrawOrder() > b.widget->DrawOrder();
    const Drawn& above = aIsLater ? a : b;
    const Drawn& below = aIsLater ? b : a;
    // A badge's plate may hide a picture, never a text.
    if ((!below.isText || !IsOnABadge(above)) && IsCoveredByThePlateOf(above, below)) return true;
    if (a.isText && b.isText) return false;
    const Drawn& text = a.isText ? a : b;
    const Drawn& icon = a.isText ? b : a;
    if (Holds(icon, text) || Holds(text, icon)) return true;
    if (text.widget->GetNode().GetComponent<Overlay>()) return !IsTilesDaysOnItsPicture(text, icon);
    // A sprite of the interface's own beneath the text, larger than it and round its middle, is the text's plate, as a
    // stamp's ring holds its discount; an item's picture, a face or a glyph never is.
    const bool isPlate =
        dynamic_cast<const Sprite*>(icon.widget) && icon.widget->DrawOrder() < text.widget->DrawOrder();
    return isPlate && icon.rect.Contains(text.rect.Center()) && icon.rect.width >= text.rect.width &&
           icon.rect.height >= text.rect.height;
}

bool Covers(const Drawn& a, const Drawn& b) {
    const Rect shared = Intersection(a.rect, b.rect);
    return shared.width > kTouching && shared.height > kTouching;
}

/// Where on the screen the particles may be drawn: the emitter's shape, grown by half their largest size. Its particles
/// do not fly: an effect that throws them about reaches everywhere.
Rect ReachOf(const ParticleSystem& particles) {
    if (particles.speed != Vec2(0) || particles.gravity != Vec3(0)) return Rect::FromCorners({0, 0}, Screen::Size());
    const float grown = particles.sizeOverLife.empty() ? 1 : std::ranges::max(particles.sizeOverLife);
    const Vec2 half = Vec2(particles.extent) + particles.size.y * grown / 2;
    const Mat4& toWorld = particles.GetNode().WorldMatrix();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec3 local = particles.offset + Vec3(half * corner, 0);
        const Vec2 pixel = UiRoot::Current()->WorldToScreen(Vec3(toWorld * Vec4(local, 1)));
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromCorners(min, max);
}

/// The last queue that the effect draws at, after which its panel's widgets draw over it.
int LastQueueOf(const ParticleSystem& particles) {
    int last = std::numeric_limits<int>::min();
    for (const std::shared_ptr<Material>& material : particles.materials) {
        if (material) last = std::max(last, material->Queue());
    }
    return last;
}

}  // namespace

std::vector<std::string> TextsUnderEffectsIn(Modules::UI::UIFlag window) {
    std::vector<std::string> found;
    for (const Node* root : FindNodes(EnumName(window))) {
        for (const ParticleSystem* particles : root->GetComponentsInTree<ParticleSystem>(Node::Inactive::Skip)) {
            const Handle<Panel> panel = particles->GetNode().GetComponentInParents<Panel>();
            if (!particles->IsEnabled() || !particles->IsPlaying() || !panel) continue;
            const Drawn reach{.rect = ReachOf(*particles)};
            for (const Label* label : panel->GetNode().GetComponentsInTree<Label>(Node::Inactive::Skip)) {
                if (label->GetPanel() != panel || !IsSeen(*label)) continue;
                const std::optional<Drawn> text = TextOf(*label);
                const std::optional<int> queue = panel->QueueOf(*label);
                if (!text || !text->isText || !queue || !Covers(*text, reach)) continue;
                if (*queue > LastQueueOf(*particles)) continue;
                found.push_back(fmt::format("{} ({}) under the effect ({})", text->what, label->GetNode().Path(),
                                            particles->GetNode().Path()));
            }
        }
    }
    return found;
}

std::vector<std::string> OverlapsIn(Modules::UI::UIFlag window) {
    std::vector<std::string> found;
    for (const Node* root : FindNodes(EnumName(window))) {
        const Handle<Modules::UI::UIPanelBase> panelBase = root->GetComponent<Modules::UI::UIPanelBase>();
        if (panelBase && panelBase->IsCoveredByFullScreen()) continue;
        // What each panel draws, one panel at a time.
        std::map<const Panel*, std::vector<Drawn>> drawn;
        for (const Widget* widget : root->GetComponentsInTree<Widget>(Node::Inactive::Skip)) {
            if (!IsSeen(*widget)) continue;
            const auto* label = dynamic_cast<const Label*>(widget);
            std::optional<Drawn> item = label ? TextOf(*label) : IconOf(*widget);
            if (!item || IsEmpty(item->rect)) continue;
            drawn[widget->GetPanel().Get()].push_back(std::move(*item));
        }
        for (const auto& [panel, items] : drawn) {
            for (size_t i = 0; i < items.size(); ++i) {
                for (size_t j = i + 1; j < items.size(); ++j) {
                    const Drawn& a = items[i];
                    const Drawn& b = items[j];
                    if (!(a.isText || b.isText) || !Covers(a, b) || IsMeant(a, b)) continue;
                    found.push_back(fmt::format("{} ({}) runs into {} ({})", a.what, a.widget->GetNode().Path(), b.what,
                                                b.widget->GetNode().Path()));
                }
            }
        }
    }
    return found;
}

void OverlapWatch::Look(Modules::UI::UIFlag window, const std::string& where) {
    for (std::string& overlap : OverlapsIn(window)) m_found.emplace(std::move(overlap), where);
}

std::vector<std::string> OverlapWatch::Found() const {
    std::vector<std::string> lines;
    for (const auto& [overlap, where] : m_found) lines.push_back(fmt::format("{}, by {}", overlap, where));
    return lines;
}

}  // namespace Testing
